// The control window's picture buttons on real media: which need a medium, the volume steps,
// next and previous at the ends of the list, full screen, subtitles and the open button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "settings_window/Frm_Config.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"

#include "control_support.h"

namespace control_test {
namespace {

using namespace Module_Player;

using Buttons = Control;

// What a button could change; compared before and after a release.
struct Etat {
    int32_t volume;
    int front;
    bool fullScreen, subtitles, subtitleWindow, playing, timer;
    int16_t entry;
    QString cursor;
    size_t popups, dialogs;
    bool operator==(const Etat&) const = default;
};

TEST_F(Buttons, WithoutAMediumOnlyOpenSettingsAndPlaylistAct)
{
    Module_Subtitle::Heure_ST_Suivant = "12:00:00";
    const auto etat = [&] {
        return Etat{Volume, FrontVolume(), Plein_Ecran, Module_Subtitle::Affichage_ST,
                    Frm_Subtitle.ifLoaded() != nullptr, Lecture_En_Cours, player().Timer.Enabled(),
                    Piste_Courante, Module_Subtitle::Heure_ST_Suivant, boxes->popups.size(),
                    boxes->fileDialogs.size()};
    };
    const Etat avant = etat();
    for (int16_t i : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(i);
        player().Img_Btn_MouseDown(i, forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(player().Img_Btn(i).Top(), player().Haut_Btn[i]);
        Release(i);
        EXPECT_TRUE(etat() == avant);
    }
    EXPECT_TRUE(boxes->boxes.empty());

    Release(6);
    ASSERT_NE(Frm_Config.ifLoaded(), nullptr);
    EXPECT_TRUE(Frm_Config->Visible()) << "the settings window, modeless";
    Frm_Config.Unload();
    Release(0);
    ASSERT_EQ(boxes->fileDialogs.size(), 1u) << "the open dialog";
    EXPECT_TRUE(boxes->fileDialogs[0].multiSelect);
    EXPECT_FALSE(Media_Ouvert());
}

TEST_F(Buttons, TheVolumeStepsWithinItsSevenLevels)
{
    Play({Film});
    const struct {
        int32_t from;
        int16_t button;
        int32_t to;
    } cases[] = {{6, 8, 6}, {0, 9, 0}, {3, 8, 4}, {3, 9, 2}, {5, 8, 6}, {1, 9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " button " << c.button);
        Volume = c.from;
        player().Img_Vol(c.from).ZOrder(forms::vbBringToFront);
        Basic_Audio.Volume(Volume_Graphe(c.from));
        Release(c.button);
        EXPECT_EQ(Volume, c.to);
        EXPECT_EQ(FrontVolume(), c.to);
        EXPECT_EQ(Basic_Audio.Volume(), c.to * 500 - 3000);
    }
}

TEST_F(Buttons, AMediumWithoutSoundKeepsItsVolume)
{
    Play({Mute});
    for (int16_t button : {8, 9}) {
        Release(button);
        EXPECT_EQ(Volume, 4);
        EXPECT_EQ(FrontVolume(), 4);
    }
}

// Next at the last entry and previous at the first only send the subtitle cursor back.
TEST_F(Buttons, NextAndPreviousStopAtTheEndsOfTheList)
{
    Play({Film, Tone});
    const struct {
        int16_t button;
        int16_t from, to;
    } cases[] = {{12, 1, 1}, {10, 1, 2}, {10, 2, 2}, {12, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " at " << c.from);
        ASSERT_EQ(Piste_Courante, c.from);
        PausedAt(0.5);
        Module_Subtitle::Heure_ST_Suivant = "00:00:01";
        Release(c.button);
        EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");
        EXPECT_EQ(Piste_Courante, c.to);
        EXPECT_EQ(Lecture_En_Cours, c.from != c.to) << "a new entry plays; the same one stays paused";
        if (c.from == c.to) {
            EXPECT_NEAR(Media_Position.CurrentPosition(), 0.5, 0.05);
        }
    }
}

TEST_F(Buttons, PlayPauseAndStop)
{
    Play({Film});
    Frm_PlayList->Lst_Playlist.setListIndex(-1);
    Release(3);
    EXPECT_FALSE(Lecture_En_Cours);
    EXPECT_TRUE(player().Timer.Enabled());
    const double paused = Media_Position.CurrentPosition();
    pause(300);
    EXPECT_NEAR(Media_Position.CurrentPosition(), paused, 0.01);

    Release(1);
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_EQ(Frm_PlayList->Lst_Playlist.ListIndex(), 0) << "the row in play is selected";
    Release(2);
    EXPECT_FALSE(Lecture_En_Cours);
    EXPECT_FALSE(player().Timer.Enabled());
    EXPECT_EQ(Media_Position.CurrentPosition(), 0);
}

// Full screen and subtitles act only for an entry that has a video or a subtitle file.
TEST_F(Buttons, FullScreenAndSubtitlesNeedTheirMedium)
{
    Play({Tone});
    Release(4);
    EXPECT_FALSE(Plein_Ecran);
    Release(5);
    EXPECT_FALSE(Module_Subtitle::Affichage_ST);
    EXPECT_EQ(Frm_Subtitle.ifLoaded(), nullptr);

    Play({Film});
    Release(4);
    EXPECT_TRUE(Plein_Ecran);
    Release(4);
    EXPECT_FALSE(Plein_Ecran);
    EXPECT_EQ(Frm_display->Width(), 160 * 15) << "back at the video's size";
}

TEST_F(Buttons, TheSubtitleButtonShowsAndClosesTheBand)
{
    engine_test::Entree_Playlist film = Analysed(Film);
    film.Sous_Titre.Fichier = WriteSubtitles("[BEGIN]\r\n\r\n[00:00:01]\r\nOne\r\n[END]\r\n");
    SetPlaylist({film});
    Load(1);
    ASSERT_TRUE(player().Img_Temoin_ST(0).Visible());

    Release(5);
    EXPECT_TRUE(Module_Subtitle::Affichage_ST);
    ASSERT_NE(Frm_Subtitle.ifLoaded(), nullptr);
    EXPECT_TRUE(Frm_Subtitle.ifLoaded()->Visible());
    EXPECT_FALSE(player().Img_Temoin_ST(0).Visible());
    EXPECT_TRUE(player().Img_Temoin_ST(1).Visible());

    Release(5);
    EXPECT_FALSE(Module_Subtitle::Affichage_ST);
    EXPECT_TRUE(player().Img_Temoin_ST(0).Visible());
    EXPECT_FALSE(player().Img_Temoin_ST(1).Visible());
    // The unloaded window goes once the event is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Frm_Subtitle.ifLoaded(), nullptr);
}

// The open button ends full screen: with the dialog cancelled the video window goes back to
// its place and size with its top bar; a new medium brings its own size, with the top bar too.
TEST_F(Buttons, TheOpenButtonLeavesFullScreen)
{
    Play({Film});
    Frm_display_Window& display = *Frm_display;
    const QRect windowed = display.geometry();
    Release(4);
    ASSERT_TRUE(Plein_Ecran);
    ASSERT_FALSE(display.Img_Haut_Centre.Visible());
    Video_Window.HideCursor(true); // as a click on the full-screen picture leaves it

    Release(0); // cancelled
    EXPECT_FALSE(Plein_Ecran);
    for (const QWidget* w : display.findChildren<QWidget*>())
        EXPECT_NE(w->cursor().shape(), Qt::BlankCursor) << "the pointer shows again over the video";
    EXPECT_EQ(display.geometry(), windowed);
    EXPECT_TRUE(display.Img_Haut_Centre.Visible());
    EXPECT_EQ(Video_Window.Top(), 20);

    Release(4);
    ASSERT_TRUE(Plein_Ecran);
    boxes->fileAnswers.push_back(forms::FileDialogResult{{test_support::media("program.mpg")}});
    Release(0);
    EXPECT_FALSE(Plein_Ecran);
    ASSERT_TRUE(Media_Ouvert());
    EXPECT_EQ(Entree_Courante().Type_Media, "MPEG");
    EXPECT_TRUE(display.Img_Haut_G.Visible());
    EXPECT_TRUE(display.Img_Haut_Centre.Visible());
    EXPECT_TRUE(display.Img_Haut_D.Visible());
    EXPECT_LT(display.Width(), forms::Screen::Width());
}

} // namespace
} // namespace control_test
