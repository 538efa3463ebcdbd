// The control window of the real program while it plays (Xvfb, 1024 x 768, no window manager):
// the clock moves, a click on the track seeks, the keypad keys change the volume, another key
// brings the control window back over the full-screen video, and quitting keeps the volume.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QElapsedTimer>
#include <QSet>
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

const QString Title = "Lunavex";

class PlayingProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ToolsPresent())
            GTEST_SKIP() << "Xvfb, xdotool or import is not installed";
        ASSERT_TRUE(QFile::exists(Media("two_audio.avi"))) << "run tools/make-media <build>/media";
        display = std::make_unique<Display>();
        if (!display->ok())
            GTEST_SKIP() << "Xvfb did not start";
        // The playlist repeats, so the two seconds of the film play on for the whole test.
        QList<QByteArray> settings = folder.read("lunav.ini").split('\n');
        ASSERT_EQ(settings[20], "0\r");
        settings[20] = "1\r";
        folder.write("lunav.ini", settings.join('\n'));
        folder.write("films.m3u", "#EXTM3U\r\n#EXTINF:2,Film\r\n" + Media("two_audio.avi").toUtf8() + "\r\n");
    }

    // A part of the screen, `area` given in the control window's pixels.
    QImage Area(QRect area) const { return display->screenshot().copy(area.translated(player.geometry.topLeft())); }
    static constexpr QRect TrackRow{35, 60, 311, 1};
    // The area once it has stayed the same through two ticks of the control window's clock
    // (500 ms each), waiting 6 s at most: a tick that would move it has moved it.
    QImage Settled(QRect area) const
    {
        QImage last = Area(area);
        QElapsedTimer unchanged;
        unchanged.start();
        EXPECT_TRUE(waitUntil([&] {
            const QImage now = Area(area);
            if (now != last) {
                last = now;
                unchanged.restart();
            }
            return unchanged.elapsed() > 1100;
        }, 6000)) << "the picture keeps changing";
        return last;
    }
    // The upper part of the volume picture, with the bars of every level (the lower right
    // corner, transparent, shows what lies under it).
    QImage VolumePicture() const { return Area({350, 16, 47, 27}); }
    void Press(const QString& key) const { display->key(player, key); }

    std::unique_ptr<Display> display;
    ProgramFolder folder;
    Display::Window player;
};

TEST_F(PlayingProgram, TheControlWindowFollowsAndDrivesPlayback)
{
    Program program(folder, *display, {"films.m3u", "--play"});
    const auto found = display->waitForWindow(Title, {600, 133});
    ASSERT_TRUE(found) << program.errors().toStdString();
    player = *found;
    ASSERT_TRUE(display->waitForWindow(Title, {160, 140})) << "the video window sized to the film";

    // The time text changes while the film plays.
    QSet<QByteArray> times;
    waitUntil([&] {
        const QImage time = Area({26, 28, 97, 25});
        times.insert(QByteArray(reinterpret_cast<const char*>(time.constBits()), time.sizeInBytes()));
        return times.size() >= 2;
    }, 4000);
    EXPECT_GE(times.size(), 2) << "the clock moves";
    display->screenshot(ScreenshotFile("control_playing.png"));
    Area({0, 0, 600, 133}).save(ScreenshotFile("control_window.png"));

    // Paused, the fill stays where a click on the track put it, ticks included.
    Press("3");
    display->click(player.geometry.topLeft() + QPoint(36 + 31, 60));
    const QImage short_fill = Settled(TrackRow);
    display->click(player.geometry.topLeft() + QPoint(36 + 279, 60));
    const QImage long_fill = Settled(TrackRow);
    EXPECT_EQ(short_fill.copy(0, 0, 25, 1), long_fill.copy(0, 0, 25, 1)) << "filled in both";
    int moved = 0;
    for (int x = 40; x < 270; ++x)
        moved += short_fill.pixel(x, 0) != long_fill.pixel(x, 0);
    EXPECT_GT(moved, 220) << "filled up to the second click";

    // "8" raises the volume, "2" lowers it: the picture of the level shows.
    const QImage level4 = VolumePicture();
    Press("8");
    EXPECT_TRUE(waitUntil([&] { return VolumePicture() != level4; }, 2000));
    Press("2");
    EXPECT_TRUE(waitUntil([&] { return VolumePicture() == level4; }, 2000));
    Press("8");
    Press("8");
    EXPECT_TRUE(waitUntil([&] { return VolumePicture() != level4; }, 2000));
    const QImage level6 = VolumePicture();

    // Full screen, the video window raised over everything; any other key brings the control
    // window back in front.
    Press("f");
    const auto full = display->waitForWindow(Title, {1024, 768});
    ASSERT_TRUE(full) << "the video fills the screen";
    display->tool("xdotool", {"windowraise", full->id});
    EXPECT_TRUE(waitUntil([&] { return VolumePicture() != level6; }, 2000)) << "covered by the video";
    display->key(*full, "9");
    EXPECT_TRUE(waitUntil([&] { return VolumePicture() == level6; }, 2000)) << "in front again";
    Press("f");
    EXPECT_TRUE(display->waitForWindow(Title, {160, 140}, 3000)) << "full screen left";

    display->click(player.geometry.topLeft() + QPoint(568 + 8, 8 + 12));
    ASSERT_TRUE(program.waitForExit(5000));
    EXPECT_EQ(program.exitCode(), 0);
    const QList<QByteArray> written = folder.read("lunav.ini").split('\n');
    const qsizetype volume = written.indexOf("[VOLUME]\r") + 1;
    ASSERT_GT(volume, 0);
    ASSERT_LT(volume, written.size());
    EXPECT_EQ(written[volume], " 6 \r") << "the volume level in use";
}

} // namespace
