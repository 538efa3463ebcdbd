// What a listener hears of the real program: a sound server of the test's own (a null sink on a
// private runtime folder), its monitor recorded while the program plays a playlist of three
// files of tone steps (300, 600, 1000 Hz, a second each). Every step of every entry is heard
// whole, whatever the user did before Play; gst-play-1.0 over the same files in the same run
// shows that the recording hears a whole file as whole.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "harness.h"
#include "support/sound_server.h"

namespace {

using namespace e2e;

// A key pressed after a pause of `after` ms; an empty key only waits.
struct Step {
    int after;
    QString key;
};

struct Case {
    const char* name;
    bool play;                 // --play on the command line
    std::vector<Step> steps;   // after the control window is mapped
    int entriesWhole;          // the last entries, whose every step is heard at least 0.9 s
    bool secondStepSkipped;    // a seek in the first entry jumps over its second step
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }


class HeardProgram : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        if (!ToolsPresent())
            GTEST_SKIP() << "Xvfb, xdotool or import is not installed";
        if (!server.ok())
            GTEST_SKIP() << server.why().toStdString();
        ASSERT_TRUE(QFile::exists(Media("steps.wav"))) << "run tools/make-media <build>/media";
        display = std::make_unique<Display>();
        if (!display->ok())
            GTEST_SKIP() << "Xvfb did not start";
        QByteArray list = "#EXTM3U\r\n";
        for (const char* name : {"a", "b", "c"}) {
            const QString copy = folder.path(QStringLiteral("%1.wav").arg(name));
            QFile::copy(Media("steps.wav"), copy);
            list += "#EXTINF:3," + QByteArray(name) + "\r\n" + copy.toUtf8() + "\r\n";
            files << copy;
        }
        folder.write("steps.m3u", list);
    }

    std::string heardText(const std::vector<std::array<double, 3>>& heard) const
    {
        std::string text;
        for (const auto& e : heard)
            text += QStringLiteral("[%1 %2 %3] ").arg(e[0], 0, 'f', 2).arg(e[1], 0, 'f', 2).arg(e[2], 0, 'f', 2).toStdString();
        return text;
    }

    sound_test::SoundServer server;
    std::unique_ptr<Display> display;
    ProgramFolder folder;
    QStringList files;
};

TEST_P(HeardProgram, EveryStepOfEveryEntryIsHeardWhole)
{
    const Case& c = GetParam();
    // The measurement itself: gst-play-1.0 plays the same three files through the same server.
    {
        auto recording = server.record();
        QProcess reference;
        reference.start("gst-play-1.0", QStringList{"-q"} + files);
        ASSERT_TRUE(reference.waitForFinished(30000));
        QThread::msleep(300);
        const auto heard = sound_test::stepsHeard(recording->stop());
        SCOPED_TRACE("gst-play-1.0 heard " + heardText(heard));
        ASSERT_EQ(heard.size(), 3u);
        for (const auto& entry : heard)
            for (double step : entry)
                ASSERT_GE(step, 0.9) << "the recording does not hear a whole file as whole";
    }

    auto recording = server.record();
    QStringList arguments{folder.path("steps.m3u")};
    if (c.play)
        arguments << "--play";
    Program program(folder, *display, arguments);
    const auto player = display->waitForAnyWindow("Lunavex");
    ASSERT_TRUE(player);
    for (const Step& s : c.steps) {
        QThread::msleep(s.after);
        if (!s.key.isEmpty())
            display->key(*player, s.key);
    }
    // The three entries play to their end.
    QThread::msleep(11000);
    const auto heard = sound_test::stepsHeard(recording->stop());
    SCOPED_TRACE("the program heard " + heardText(heard));
    if (c.secondStepSkipped) {
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_LT(heard[0][1], 0.3) << "the seek did not jump over the second step";
    }
    ASSERT_GE(int(heard.size()), c.entriesWhole);
    for (int e = int(heard.size()) - c.entriesWhole; e < int(heard.size()); ++e)
        for (double step : heard[std::size_t(e)])
            EXPECT_GE(step, 0.9) << "entry " << e + 1 << " lost part of a step";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeardProgram,
    ::testing::Values(
        Case{"PlayedFromTheCommandLine", true, {}, 3, false},
        Case{"PlayedAfterWaitingStopped", false, {{4000, "5"}}, 3, false},
        Case{"PausedAndPlayedAgain", true, {{1000, "3"}, {3000, "5"}}, 3, false},
        // "B", two seconds forward, in the first entry; the next two are heard whole.
        Case{"AfterASeekForward", true, {{900, "B"}}, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
