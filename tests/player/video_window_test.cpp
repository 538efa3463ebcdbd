// The video window's opening animation, its top bar and splash layout, the command line handled
// when the animation ends, and the drags of the control and video windows.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/forms/app.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "playlist/Module_PlayList.h"
#include "support/program_folder.h"

namespace {

using VideoWindow = ProgramFolder;

TEST_F(VideoWindow, GrowsInTwelveStepsThenStops)
{
    ASSERT_TRUE(startUp());
    Frm_display_Window& display = *Frm_display.ifLoaded();
    const float top = display.Top();
    for (int tick = 1; tick <= 12; ++tick) {
        display.Timer_Display.Tick();
        EXPECT_EQ(display.Height(), 300 + 300 * tick) << "tick " << tick;
        EXPECT_EQ(display.Hauteur_Fenetre, 300 + 300 * tick);
        EXPECT_EQ(display.Top(), top) << "the top edge stays";
        EXPECT_TRUE(display.Timer_Display.Enabled()) << "tick " << tick;
    }
    display.Timer_Display.Tick();
    EXPECT_FALSE(display.Timer_Display.Enabled());
    EXPECT_EQ(display.Height(), 3900);
    EXPECT_EQ(display.geometry(), QRect((1024 - 350) / 2, (768 - 260) / 2, 350, 260));
    // The splash is centred in the whole window: (350 - 288) / 2, (260 - 95) / 2 = 82.5, to even.
    EXPECT_EQ(display.Img_Splash.Left(), 31);
    EXPECT_EQ(display.Img_Splash.Top(), 82);
}

// The top bar follows the width: its right end at width - 15 pixels, its middle picture
// width - 30 pixels wide; the splash stays centred.
TEST_F(VideoWindow, LaysOutTheTopBarAndTheSplashForEachSize)
{
    ASSERT_TRUE(startUp());
    Frm_display_Window& display = *Frm_display.ifLoaded();
    const struct {
        int width, height; // twips
        int right, middle, splashLeft, splashTop;
    } cases[] = {
        {4800, 3900, 305, 290, 16, 82},  // a 320 x 240 video
        {5250, 4200, 335, 320, 31, 92},  // the audio layout
        {15360, 11520, 1009, 994, 368, 336}, // the whole screen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        display.Move(0, 0, c.width, c.height);
        EXPECT_EQ(display.Img_Haut_D.Left(), c.right);
        EXPECT_EQ(display.Img_Haut_Centre.Left(), 15);
        EXPECT_EQ(display.Img_Haut_Centre.Width(), c.middle);
        EXPECT_EQ(display.Img_Haut_G.Left(), 0);
        EXPECT_EQ(display.Img_Splash.Left(), c.splashLeft);
        EXPECT_EQ(display.Img_Splash.Top(), c.splashTop);
    }
}

// lunavex [PLAYLIST] [--play]
TEST(CommandLine, NamesThePlaylistAndAsksForPlayback)
{
    const QString folder = "/opt/lunavex";
    const struct {
        QStringList arguments;
        QString playlist;
        bool play;
    } cases[] = {
        {{}, "", false},
        {{""}, "", false},
        {{"films.lvx"}, "/opt/lunavex/films.lvx", false},
        {{"films.lvx ", "--play"}, "/opt/lunavex/films.lvx ", true},
        {{"films.lvx", "/"}, "/opt/lunavex/films.lvx", true},
        {{"--play", "films.m3u"}, "/opt/lunavex/films.m3u", true},
        {{"/home/me/films.lvx"}, "/home/me/films.lvx", false},
        {{"lists/films.lvx", "--play"}, "lists/films.lvx", true},
        {{"./films.lvx"}, "./films.lvx", false},
        {{"--play"}, "", true},
        {{"a.lvx", "b.lvx"}, "/opt/lunavex/a.lvx", false},
        {{"--PLAY"}, "/opt/lunavex/--PLAY", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(" | ").toStdString());
        const Demande_Ligne_Commande d = Lire_Ligne_Commande(c.arguments, folder);
        EXPECT_EQ(d.Playlist, c.playlist);
        EXPECT_EQ(d.Lecture, c.play);
    }
}

// The playlist of the command line is read once, at the tick that ends the animation.
TEST_F(VideoWindow, ReadsTheCommandLinePlaylistAtTheThirteenthTick)
{
    // A playlist that cannot be opened is said so in a box: that box shows when it is read.
    Module_PlayList::Charger_Playlist(path("absent.lvx"));
    ASSERT_FALSE(boxes->boxes.empty());
    boxes->boxes.clear();

    forms::App::setArguments({"absent.lvx"});
    ASSERT_TRUE(startUp());
    Frm_display_Window& display = *Frm_display.ifLoaded();
    for (int tick = 1; tick <= 12; ++tick)
        display.Timer_Display.Tick();
    EXPECT_TRUE(boxes->boxes.empty());
    display.Timer_Display.Tick();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_TRUE(boxes->boxes[0].prompt.startsWith(path("absent.lvx") + " : ")) << boxes->boxes[0].prompt.toStdString();
    EXPECT_FALSE(display.Timer_Display.Enabled());
}

// A press held and moved past the drag distance moves the window with the mouse.
class Drag : public ProgramFolder {
protected:
    // Presses `button` at the centre of `target`, moves by `by` pixels, releases; returns how far
    // the window of `target` moved.
    static QPoint drag(QWidget* target, Qt::MouseButton button, QPoint by)
    {
        QWidget* window = target->window();
        const QPoint before = window->pos();
        const QPointF local = target->rect().center();
        const QPointF global = target->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        for (int step = 1; step <= 4; ++step) {
            const QPointF at = global + QPointF(by) * step / 4;
            QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(at), at, Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        const QPointF end = global + QPointF(by);
        QMouseEvent release(QEvent::MouseButtonRelease, target->mapFromGlobal(end), end, button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        return window->pos() - before;
    }
};

TEST_F(Drag, TheControlWindowIsDraggedByItsBody)
{
    ASSERT_TRUE(startUp());
    Frm_Player_Window& player = *Frm_Player.ifLoaded();
    player.Show();
    EXPECT_EQ(drag(&player, Qt::LeftButton, {40, -30}), QPoint(40, -30));
    EXPECT_EQ(drag(&player, Qt::RightButton, {-25, 12}), QPoint(-25, 12));
}

TEST_F(Drag, TheVideoWindowIsDraggedByTheMiddleOfItsTopBarOnly)
{
    ASSERT_TRUE(startUp());
    Frm_display_Window& display = *Frm_display.ifLoaded();
    EXPECT_EQ(drag(display.Img_Haut_Centre.widget(), Qt::LeftButton, {30, 20}), QPoint(30, 20));
    EXPECT_EQ(drag(display.Img_Haut_Centre.widget(), Qt::RightButton, {-30, 5}), QPoint(-30, 5));
    EXPECT_EQ(drag(display.Img_Haut_G.widget(), Qt::LeftButton, {30, 20}), QPoint(0, 0));
    EXPECT_EQ(drag(display.Img_Haut_D.widget(), Qt::LeftButton, {30, 20}), QPoint(0, 0));
}

} // namespace
