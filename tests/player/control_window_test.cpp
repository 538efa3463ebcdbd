// The control window as designed: its controls at their places, the pressed look of its
// buttons, and its language texts while a medium is open.
#include <QRect>
#include <QWidget>
#include <vector>

#include "localisation/Module_Language.h"
#include "platform/forms/units.h"
#include "platform/graph/automation.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "support/program_folder.h"

namespace {

class ControlWindow : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        ASSERT_TRUE(startUp());
        player = Frm_Player.ifLoaded();
    }
    // An open medium, as far as the buttons can tell: a graph, a current entry and its row.
    void openMedium(const Module_PlayList::Entree_Playlist& entry)
    {
        Module_PlayList::Playlist.assign(1, {});
        Module_PlayList::Playlist.push_back(entry);
        Frm_PlayList->Lst_Playlist.Clear();
        Frm_PlayList->Lst_Playlist.AddItem(entry.Titre);
        Module_Player::Piste_Courante = 1;
        Module_Player::Media_Control = graph::FilgraphManager();
    }
    static QRect rectOf(const forms::Control& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

    Frm_Player_Window* player = nullptr;
};

// Where each control stands is the window's own layout (and the end-to-end tests look at the
// pixels); what the layout must keep is checked here: every control inside the window, a click
// at the centre of a button reaching that button alone, the pictures that take turns sharing one
// place, and the indicators hidden until a medium needs them.
TEST_F(ControlWindow, ControlsLieInsideTheWindowAndEachButtonTakesItsOwnClicks)
{
    std::vector<const forms::Control*> controls = {
        &player->Lbl_Quitter, &player->Lbl_Avancement, &player->Img_Avancement, &player->Image1,
        &player->Lbl_Affichage_Temps, &player->Lbl_Indic_Type_Temps, &player->Lbl_Affichage_Fichier,
        &player->Label1, &player->Lbl_Affichage_Rang, &player->Img_Temoin_ST(0), &player->Img_Temoin_ST(1),
        &player->Lbl_Affichage_Sub, &player->Img_Temoin_ML, &player->Lbl_Affichage_ML,
    };
    for (int i = 0; i < 13; ++i)
        controls.push_back(&player->Img_Btn(i));
    for (int i = 0; i <= 6; ++i)
        controls.push_back(&player->Img_Vol(i));
    const QRect window(QPoint(0, 0), player->size());
    for (const forms::Control* c : controls)
        EXPECT_TRUE(window.contains(rectOf(*c))) << c->Name().toStdString() << " " << c->Index();

    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 13; ++j) {
            if (j != i) {
                EXPECT_FALSE(rectOf(player->Img_Btn(j)).contains(rectOf(player->Img_Btn(i)).center()))
                    << "the centre of Img_Btn(" << i << ") is on Img_Btn(" << j << ")";
            }
        }
    }

    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(rectOf(player->Img_Vol(i)), rectOf(player->Img_Vol(0))) << "Img_Vol(" << i << ")";
    EXPECT_EQ(rectOf(player->Img_Temoin_ST(1)), rectOf(player->Img_Temoin_ST(0)));
    for (const forms::Control* hidden : {static_cast<forms::Control*>(&player->Img_Temoin_ST(0)),
                                         static_cast<forms::Control*>(&player->Img_Temoin_ST(1)),
                                         static_cast<forms::Control*>(&player->Img_Temoin_ML)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();
}

// Without a medium only Open, Settings and Playlist sink while pressed; every button is back at
// rest after its release.
TEST_F(ControlWindow, WithoutAMediumOnlyThreeButtonsSink)
{
    for (int16_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const int rest = player->Haut_Btn[i];
        player->Img_Btn_MouseDown(i, forms::vbLeftButton, 0, 0, 0);
        const bool sinks = i == 0 || i == 6 || i == 7;
        EXPECT_EQ(player->Img_Btn(i).Top(), sinks ? rest + 1 : rest);
        player->Img_Btn_MouseUp(i, forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(player->Img_Btn(i).Top(), rest);
    }
}

TEST_F(ControlWindow, ThePlaylistButtonShowsAndHidesThePlaylistWindow)
{
    Frm_PlayList_Window& playlist = *Frm_PlayList.ifLoaded();
    ASSERT_FALSE(playlist.Visible());
    player->Img_Btn_MouseUp(7, forms::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(playlist.Visible());
    player->Img_Btn_MouseUp(7, forms::vbLeftButton, 0, 0, 0);
    EXPECT_FALSE(playlist.Visible());
}

// With a medium open every button sinks, except the sound choice when the entry offers no
// choice: a video with at least two sounds, its own streams and associated files together. Its
// release pops the sound menu up exactly when it sank.
TEST_F(ControlWindow, TheSoundButtonSinksOnlyWhenThereIsAChoice)
{
    const struct {
        bool video;
        int16_t streams, associated;
        bool sinks;
    } cases[] = {
        {true, 1, 1, true}, {true, 2, 0, true}, {true, 1, 0, false}, {false, 2, 1, false}, {true, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.video << " " << c.streams << "+" << c.associated);
        Module_PlayList::Entree_Playlist entry;
        entry.Video_Presente = c.video;
        entry.Nb_Streams = c.streams;
        entry.Nb_Audios = c.associated;
        entry.Audios.resize(c.associated + 1);
        openMedium(entry);
        const size_t popups = boxes->popups.size();
        player->Img_Btn_MouseDown(11, forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(player->Img_Btn(11).Top(), c.sinks ? 90 : 89);
        player->Img_Btn_MouseUp(11, forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(boxes->popups.size(), popups + (c.sinks ? 1 : 0));
        player->Img_Btn_MouseDown(1, forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(player->Img_Btn(1).Top(), 92) << "play sinks with a medium";
        player->Img_Btn_MouseUp(1, forms::vbLeftButton, 0, 0, 0);
    }
}

// Putting the texts on the window again (after a change of language) keeps the name of an open
// medium; the other texts follow the language.
TEST_F(ControlWindow, TheLanguageTextsKeepTheNameOfAnOpenMedium)
{
    openMedium({});
    player->Lbl_Affichage_Fichier.setCaption("Film");
    player->Label1.setCaption("");
    Module_Language::Traduire_Frm_Player();
    EXPECT_EQ(player->Lbl_Affichage_Fichier.Caption(), "Film");
    EXPECT_EQ(player->Label1.Caption(), "Track");
    Module_Player::Media_Control.reset();
    Module_Language::Traduire_Frm_Player();
    EXPECT_EQ(player->Lbl_Affichage_Fichier.Caption(), "No file open");
}

} // namespace
