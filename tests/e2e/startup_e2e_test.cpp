// The real program's start-up and shut-down under Xvfb (1024 x 768, no window manager).
#include <functional>
#include <memory>

#include <QColor>
#include <QFile>
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

const QString Title = "Lunavex";

class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ToolsPresent())
            GTEST_SKIP() << "Xvfb, xdotool or import is not installed";
        display = std::make_unique<Display>();
        if (!display->ok())
            GTEST_SKIP() << "Xvfb did not start";
    }

    std::unique_ptr<Display> display;
    ProgramFolder folder;
};

// The control window at the bottom centre, cut to its rounded region; the video window grown to
// 350 x 260 pixels at the centre; the body drags the control window; the close label ends the
// program, which writes the settings file back in its exact layout.
TEST_F(RealProgram, ShowsTheWindowsAndEndsThroughTheCloseLabel)
{
    const QByteArray settings = folder.read("lunav.ini");
    Program program(folder, *display);

    const auto player = display->waitForWindow(Title, {600, 133});
    ASSERT_TRUE(player) << program.errors().toStdString();
    EXPECT_EQ(player->geometry.topLeft(), QPoint((1024 - 600) / 2, 768 - 150));
    const auto video = display->waitForWindow(Title, {350, 260});
    ASSERT_TRUE(video) << "the video window grows to 350 x 260";
    EXPECT_EQ(video->geometry.topLeft(), QPoint((1024 - 350) / 2, (768 - 260) / 2));

    const QImage screen = display->screenshot(ScreenshotFile("startup.png"));
    ASSERT_FALSE(screen.isNull());
    const QPoint p = player->geometry.topLeft();
    const QRgb root = screen.pixel(1023, 767);
    EXPECT_EQ(QColor(root), QColor(Qt::black)) << "the root window is black";
    // The corners are cut away: the root shows there; inside, the skin.
    for (QPoint corner : {QPoint(2, 2), QPoint(597, 2), QPoint(2, 130), QPoint(597, 130)})
        EXPECT_EQ(screen.pixel(p + corner), root) << corner.x() << "," << corner.y();
    int skin = 0;
    for (QPoint inside : {QPoint(14, 14), QPoint(585, 14), QPoint(14, 118), QPoint(585, 118), QPoint(300, 66)})
        skin += screen.pixel(p + inside) != root;
    EXPECT_EQ(skin, 5) << "the skin shows inside the corners";

    // A drag by the body moves the window.
    const QPoint body = p + QPoint(10, 66);
    display->tool("xdotool", {"mousemove", "--sync", QString::number(body.x()), QString::number(body.y()),
                              "mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
        display->tool("xdotool", {"mousemove", "--sync", QString::number(body.x() + 10 * step),
                                  QString::number(body.y() - 8 * step)});
    display->tool("xdotool", {"mouseup", "1"});
    const auto moved = display->waitForWindow(Title, {600, 133}, 2000);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(waitUntil([&] {
        const auto w = display->waitForWindow(Title, {600, 133}, 0);
        return w && w->geometry.topLeft() == p + QPoint(50, -40);
    }, 3000)) << "the control window follows the mouse";

    display->click(p + QPoint(50, -40) + QPoint(568 + 8, 8 + 12));
    ASSERT_TRUE(program.waitForExit(5000)) << "the close label ends the program";
    EXPECT_FALSE(program.crashed());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(folder.read("lunav.ini"), settings) << "the 32 lines written back as they were read";
}

// A start-up that cannot read its files shows the reader's box and, once it is answered, ends
// with failure, showing no window of its own and writing nothing.
TEST_F(RealProgram, EndsAfterTheReadersBoxWhenAFileCannotBeRead)
{
    const QByteArray settings = folder.read("lunav.ini");
    const QByteArray lang = folder.read("Lang.ini");
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"no settings file", [&] { QFile::remove(folder.path("lunav.ini")); }},
        {"a language file of another release", [&] {
             QByteArray broken = lang;
             broken.replace(0, 4, "0.5B");
             folder.write("Lang.ini", broken);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("lunav.ini", settings);
        folder.write("Lang.ini", lang);
        c.spoil();
        const QByteArray before = folder.read("lunav.ini");
        Program program(folder, *display);

        // A loaded machine can take a while to start the program: wait generously.
        const auto box = display->waitForAnyWindow(Title, 20000);
        ASSERT_TRUE(box) << "a box titled Lunavex; the program "
                         << (program.waitForExit(0) ? "had ended: " : "was running: ")
                         << program.errors().toStdString();
        EXPECT_FALSE(display->waitForWindow(Title, {600, 133}, 0)) << "no control window";
        EXPECT_FALSE(program.waitForExit(300)) << "the program waits for the answer";
        display->key(*box, "Return");
        ASSERT_TRUE(program.waitForExit(5000)) << "answered, the program ends";
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(folder.read("lunav.ini"), before);
        EXPECT_EQ(QFile::exists(folder.path("lunav.ini")), !before.isEmpty());
    }
}

} // namespace
