// The video window around the video: sized to the video, the audio layout, full screen entered
// and left on a 1024 x 768 pixel screen, entries reopened in full screen, the focus toggle, and
// the picture itself.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <array>
#include <utility>

#include "engine_support.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"

using namespace engine_test;
using namespace Module_Player;

namespace {

const Media Film{"two_audio.avi", "AVI", true, true, 2};
const Media Wav{"tone.wav", "WAV", false, true, 1};

using Video = Engine;

Frm_display_Window& Display() { return *Frm_display; }

QRect Video_Rect() { return {Video_Window.Left(), Video_Window.Top(), Video_Window.Width(), Video_Window.Height()}; }

// The window's place and size in twips.
struct Twips {
    float left, top, width, height;
    bool operator==(const Twips&) const = default;
};
Twips Place(Frm_display_Window& w) { return {w.Left(), w.Top(), w.Width(), w.Height()}; }
void PrintTo(const Twips& t, std::ostream* os) { *os << t.left << "," << t.top << " " << t.width << "x" << t.height; }

bool Bar_Shown(Frm_display_Window& w)
{
    return w.Img_Haut_G.Visible() && w.Img_Haut_Centre.Visible() && w.Img_Haut_D.Visible();
}
bool Bar_Hidden(Frm_display_Window& w)
{
    return !w.Img_Haut_G.Visible() && !w.Img_Haut_Centre.Visible() && !w.Img_Haut_D.Visible();
}

QWidget* Surface() { return Display().findChild<QWidget*>(QStringLiteral("VideoSurface")); }

TEST_F(Video, TheWindowTakesTheVideosSize)
{
    SetPlaylist({Entry(Film)});
    Load(1);
    // 160 x 120 pixels below the 20-pixel bar, centred on the 15360 x 11520 twip screen.
    EXPECT_EQ(Place(Display()), (Twips{6480, 4710, 2400, 2100}));
    EXPECT_EQ(Video_Rect(), QRect(0, 20, 160, 120));
    EXPECT_EQ(Video_Window.Owner(), Display().hWnd());
    EXPECT_EQ(Video_Window.WindowStyle(), 0x6000000);
    ASSERT_TRUE(Surface());
    EXPECT_EQ(Surface()->geometry(), QRect(0, 20, 160, 120));

    // A 320 x 240 video.
    Video_Window.Width(320);
    Video_Window.Height(240);
    Display().Ajuster_Display_Video();
    EXPECT_EQ(Place(Display()), (Twips{5280, 3810, 4800, 3900}));
    EXPECT_EQ(Display().Img_Haut_D.Left(), 305);
    EXPECT_EQ(Display().Img_Haut_Centre.Width(), 290);
}

TEST_F(Video, AMediumWithoutVideoGetsTheAudioLayout)
{
    SetPlaylist({Entry(Wav)});
    Display().Img_Haut_D.setVisible(false);
    Load(1);
    EXPECT_EQ(Place(Display()), (Twips{5055, 3660, 5250, 4200}));
    EXPECT_TRUE(Bar_Shown(Display()));
    EXPECT_EQ(Display().Img_Splash.Left(), 31);
    EXPECT_EQ(Display().Img_Splash.Top(), 92);
}

TEST_F(Video, FullScreenKeepsTheAspectAndComesBackWhereItWas)
{
    SetPlaylist({Entry(Film)});
    Load(1);
    const struct {
        int width, height;
        QRect full;
    } cases[] = {
        {320, 240, {0, 2, 1024, 764}},
        {352, 198, {0, 98, 1024, 572}},
        {240, 240, {0, -126, 1024, 1020}},  // taller than the screen: still as wide as it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Video_Window.Width(c.width);
        Video_Window.Height(c.height);
        Display().Ajuster_Display_Video();
        Display().Move(1500, 1005);

        Display().Passer_Plein_Ecran();
        EXPECT_TRUE(Plein_Ecran);
        EXPECT_EQ(Place(Display()), (Twips{0, 0, 15360, 11520}));
        EXPECT_EQ(Display().geometry(), QRect(0, 0, 1024, 768));
        EXPECT_EQ(Video_Rect(), c.full);
        EXPECT_EQ(Surface()->geometry(), c.full);
        EXPECT_TRUE(Bar_Hidden(Display()));

        Display().Quitter_Plein_Ecran();
        EXPECT_FALSE(Plein_Ecran);
        EXPECT_EQ(Video_Rect(), QRect(0, 20, c.width, c.height));
        EXPECT_EQ(Place(Display()), (Twips{1500, 1005, float(c.width * 15), float(c.height * 15 + 300)}));
        EXPECT_TRUE(Bar_Shown(Display()));
    }
}

TEST_F(Video, EntriesOpenedInFullScreenComeBackInFullScreen)
{
    SetPlaylist({Entry(Film), Entry(Wav), Entry(Film)});
    Piste_Courante = 1;
    Lire_Entree_Courante();
    Display().Passer_Plein_Ecran();

    Lire_Suivant();  // no video: the audio layout, full screen stays on
    EXPECT_TRUE(Plein_Ecran);
    EXPECT_EQ(Place(Display()), (Twips{5055, 3660, 5250, 4200}));
    EXPECT_TRUE(Bar_Shown(Display()));

    Lire_Suivant();
    EXPECT_TRUE(Plein_Ecran);
    EXPECT_EQ(Display().geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(Video_Rect(), QRect(0, 2, 1024, 764));
    EXPECT_TRUE(Bar_Hidden(Display()));

    // Leaving shows the new video at its own size, centred.
    Display().Quitter_Plein_Ecran();
    EXPECT_EQ(Place(Display()), (Twips{6480, 4710, 2400, 2100}));
    EXPECT_EQ(Video_Rect(), QRect(0, 20, 160, 120));
}

TEST_F(Video, AFocusInFullScreenTogglesThePointer)
{
    SetPlaylist({Entry(Film)});
    Load(1);
    Display().Form_GotFocus();
    EXPECT_FALSE(Display().Curseur_Cache) << "not in full screen: nothing";

    Display().Passer_Plein_Ecran();
    Frm_PlayList->Show();
    Display().Form_GotFocus();
    EXPECT_TRUE(Display().Curseur_Cache);
    EXPECT_EQ(Surface()->cursor().shape(), Qt::BlankCursor);
    EXPECT_FALSE(Frm_PlayList->Visible());

    Display().Form_GotFocus();
    EXPECT_FALSE(Display().Curseur_Cache);
    EXPECT_NE(Surface()->cursor().shape(), Qt::BlankCursor);

    // Left after an odd number of focuses: the next full screen starts by showing the pointer.
    Display().Form_GotFocus();
    Display().Quitter_Plein_Ecran();
    Display().Passer_Plein_Ecran();
    Display().Form_GotFocus();
    EXPECT_FALSE(Display().Curseur_Cache);
    EXPECT_NE(Surface()->cursor().shape(), Qt::BlankCursor);

    // Full screen without a video on show: nothing to hide.
    SetPlaylist({Entry(Wav)});
    Load(1);
    Display().Form_GotFocus();
    EXPECT_FALSE(Display().Curseur_Cache);
}

// The test pattern's colour bars, below the top bar. With LUNAVEX_SCREENSHOT set the picture is
// also written there (a PNG); under a real X server it is taken from the screen.
TEST_F(Video, ThePlayingVideoIsShownBelowTheBar)
{
    SetPlaylist({Entry(Film)});
    Display().Show();
    Piste_Courante = 1;
    Lire_Entree_Courante();
    ASSERT_TRUE(waitUntil([&] { return capture.video().front()->frames() > 10; }, 3000));

    // The bars from the left: white, yellow, cyan, green, magenta, red, blue (seven, 160 / 7
    // pixels each), sampled in the middle of each bar a third of the way down the picture.
    const char* bars[] = {"rgb", "rg", "gb", "g", "rb", "r", "b"};
    const auto bar = [](const QImage& picture, int i) {
        return picture.pixelColor(int((i + 0.5) * 160 / 7), 20 + 40);
    };
    const auto channels = [](const QColor& c) {
        return std::array{std::pair{'r', c.red()}, std::pair{'g', c.green()}, std::pair{'b', c.blue()}};
    };
    // Which of red, green and blue are lit.
    const auto lit = [&](const QColor& seen) {
        QString on;
        for (const auto& [channel, value] : channels(seen))
            if (value > 150)
                on += channel;
        return on;
    };
    QImage shot;
    // The last frame reaches the window with a paint of its own.
    waitUntil([&] {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            shot = Display().screen()->grabWindow(0).toImage().copy(Display().geometry());
        else
            shot = Display().grab().toImage();
        for (int i = 0; i < 7; ++i)
            if (lit(bar(shot, i)) != bars[i])
                return false;
        return true;
    }, 3000);
    if (!qEnvironmentVariableIsEmpty("LUNAVEX_SCREENSHOT"))
        shot.save(qEnvironmentVariable("LUNAVEX_SCREENSHOT"));
    ASSERT_EQ(shot.size(), QSize(160, 140));

    for (int i = 0; i < 7; ++i) {
        const QColor seen = bar(shot, i);
        for (const auto& [channel, value] : channels(seen)) {
            if (value <= 150) {
                EXPECT_LT(value, 60) << "bar " << i << " " << channel;
            }
        }
        EXPECT_EQ(lit(seen), bars[i]) << "bar " << i;
    }
    // The bar above is the skin's, not the video.
    EXPECT_NE(shot.pixelColor(80, 10), shot.pixelColor(80, 60));
}

} // namespace
