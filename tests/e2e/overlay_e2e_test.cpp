// The video of the real program on the screen (Xvfb, 1024 x 768, no window manager): the test
// pattern of the film stands at the video window's place, windowed, after the next entry, in full
// screen and back, and the subtitle band stays above the full-screen video.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

const QString Title = "Lunavex";
const QSize Screen(1024, 768);
// The subtitle band's height along the bottom edge of the screen.
constexpr int BandHeight = 107;

// The upper bars of the test pattern, left to right.
const QRgb Bars[7] = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(0, 255, 0),
                      qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};

bool Near(int value, int wanted) { return wanted ? value >= 160 : value <= 90; }

// Where `video` (a place on the screen) does not show the pattern's bars: empty when it does.
QString PatternMisses(const QImage& screen, const QRect& video)
{
    QStringList misses;
    const int y = video.top() + video.height() * 3 / 10;
    for (int i = 0; i < 7; ++i) {
        const int x = video.left() + video.width() * (2 * i + 1) / 14;
        const QRgb seen = screen.pixel(x, y);
        if (!Near(qRed(seen), qRed(Bars[i])) || !Near(qGreen(seen), qGreen(Bars[i]))
            || !Near(qBlue(seen), qBlue(Bars[i])))
            misses << QStringLiteral("bar %1 at %2,%3 is #%4").arg(i).arg(x).arg(y).arg(seen & 0xffffff, 6, 16, QChar('0'));
    }
    return misses.join(", ");
}

// Pixels of the band that are neither its black nor its green letters.
int ForeignPixelsInTheBand(const QImage& screen)
{
    int foreign = 0;
    for (int y = Screen.height() - BandHeight; y < Screen.height(); ++y)
        for (int x = 0; x < Screen.width(); ++x) {
            const QRgb p = screen.pixel(x, y);
            foreign += qRed(p) > 100 || qBlue(p) > 100;
        }
    return foreign;
}

class VideoOnScreen : public DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(QFile::exists(Media("two_audio.avi"))) << "run tools/make-media <build>/media";
        // Repeat on; subtitles opaque (a black band) in green.
        QList<QByteArray> settings = folder.read("lunav.ini").split('\n');
        ASSERT_EQ(settings[15], " 16777215 \r");
        ASSERT_EQ(settings[17], "1\r");
        ASSERT_EQ(settings[20], "0\r");
        settings[15] = " 65280 \r";
        settings[17] = "0\r";
        settings[20] = "1\r";
        folder.write("lunav.ini", settings.join('\n'));
        folder.write("film.sub", "[BEGIN]\r\n\r\n[00:00:00]\r\nBAND\r\n[END]\r\n");
        QByteArray list = "#EXTLVX\r\n";
        for (const char* film : {"two_audio.avi", "program.mpg"})
            list += "#TRACK\r\nTitre=" + QByteArray(film) + "\r\nMedia=" + Media(film).toUtf8()
                    + "\r\nAudio=\r\nSousT=" + folder.path("film.sub").toUtf8() + "\r\n";
        folder.write("films.lvx", list);
    }

    // The pattern shows at `video`, a place on the screen, waiting for it.
    ::testing::AssertionResult PatternAt(const QRect& video) const
    {
        QString misses;
        if (waitUntil([&] { return (misses = PatternMisses(display->screenshot(), video)).isEmpty(); }, 5000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << misses.toStdString();
    }

    QImage ControlArea(const QRect& area) const
    {
        return display->screenshot().copy(area.translated(player.geometry.topLeft()));
    }

    Display::Window player;
};

TEST_F(VideoOnScreen, StandsAtTheVideoWindowsPlaceAndUnderTheSubtitleBand)
{
    Program program(folder, *display, {"films.lvx", "--play"});
    const auto found = display->waitForWindow(Title, {600, 133});
    ASSERT_TRUE(found) << program.errors().toStdString();
    player = *found;
    auto windowed = display->waitForWindow(Title, {160, 140});
    ASSERT_TRUE(windowed) << "the video window sized to the film";
    EXPECT_TRUE(PatternAt(windowed->geometry.adjusted(0, 20, 0, 0))) << "windowed";

    // The next entry: its title shows in the control window, its video in the video window.
    const QRect title(125, 12, 160, 22);
    const QImage before = ControlArea(title);
    display->key(player, "6");
    EXPECT_TRUE(waitUntil([&] { return ControlArea(title) != before; }, 4000)) << "the next entry";
    windowed = display->waitForWindow(Title, {160, 140});
    ASSERT_TRUE(windowed);
    EXPECT_TRUE(PatternAt(windowed->geometry.adjusted(0, 20, 0, 0))) << "after the next entry";

    // The subtitle band, then full screen: the video spans the screen's width at its aspect
    // ratio (764 pixels high, from 2), under the band.
    display->click(player.geometry.topLeft() + QPoint(431 + 15, 55 + 13));
    display->key(player, "f");
    ASSERT_TRUE(display->waitForWindow(Title, Screen)) << "full screen";
    EXPECT_TRUE(PatternAt({0, 2, 1024, 764})) << "in full screen";
    int foreign = -1;
    EXPECT_TRUE(waitUntil([&] { return (foreign = ForeignPixelsInTheBand(display->screenshot())) == 0; }, 3000))
        << foreign << " pixels of the band show something else than the band";

    display->key(player, "f");
    windowed = display->waitForWindow(Title, {160, 140});
    ASSERT_TRUE(windowed) << "full screen left";
    EXPECT_TRUE(PatternAt(windowed->geometry.adjusted(0, 20, 0, 0))) << "windowed again";
}

} // namespace
