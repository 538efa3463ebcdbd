// The control window as designed: its controls at their places, the pressed look of its
// buttons, and its language texts while a medium is open.
#include <QRect>
#include <QWidget>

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

TEST_F(ControlWindow, ControlsStandAtTheirPlaces)
{
    const QRect buttons[13] = {
        {99, 91, 50, 25}, {159, 91, 50, 25}, {219, 91, 50, 25}, {279, 91, 50, 25}, {389, 55, 32, 60},
        {431, 55, 30, 26}, {473, 55, 30, 26}, {513, 55, 31, 26}, {553, 55, 28, 31}, {553, 85, 28, 30},
        {513, 89, 31, 26}, {473, 89, 30, 26}, {431, 89, 30, 26},
    };
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(rectOf(player->Img_Btn(i)), buttons[i]) << "Img_Btn(" << i << ")";
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(rectOf(player->Img_Vol(i)), QRect(350, 16, 47, 50)) << "Img_Vol(" << i << ")";

    const struct {
        const forms::Control& control;
        QRect place;
    } others[] = {
        {player->Lbl_Quitter, {568, 8, 17, 25}},
        {player->Lbl_Avancement, {36, 56, 310, 9}},
        {player->Img_Avancement, {35, 58, 1, 5}},
        {player->Image1, {30, 58, 7, 5}},
        {player->Lbl_Affichage_Temps, {26, 28, 97, 25}},
        {player->Lbl_Indic_Type_Temps, {30, 20, 89, 13}},
        {player->Lbl_Affichage_Fichier, {128, 17, 217, 17}},
        {player->Label1, {296, 35, 41, 17}},
        {player->Lbl_Affichage_Rang, {320, 32, 25, 17}},
        {player->Img_Temoin_ST(0), {126, 32, 12, 10}},
        {player->Img_Temoin_ST(1), {126, 32, 12, 10}},
        {player->Lbl_Affichage_Sub, {144, 32, 145, 17}},
        {player->Img_Temoin_ML, {126, 43, 12, 10}},
        {player->Lbl_Affichage_ML, {144, 43, 145, 17}},
    };
    for (const auto& o : others)
        EXPECT_EQ(rectOf(o.control), o.place) << o.control.Name().toStdString();
    for (const forms::Control* hidden : {static_cast<forms::Control*>(&player->Img_Temoin_ST(0)),
                                         static_cast<forms::Control*>(&player->Img_Temoin_ST(1)),
                                         static_cast<forms::Control*>(&player->Img_Temoin_ML)})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().toStdString();

    // Arial, in the window's text colour.
    const struct {
        const forms::Label& label;
        float points;
        bool bold;
    } fonts[] = {
        {player->Lbl_Affichage_Temps, 18, false}, {player->Lbl_Indic_Type_Temps, 6.75f, false},
        {player->Lbl_Affichage_Fichier, 8.25f, false}, {player->Label1, 9, false},
        {player->Lbl_Affichage_Rang, 12, true}, {player->Lbl_Affichage_Sub, 6.75f, false},
        {player->Lbl_Affichage_ML, 6.75f, false},
    };
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.label.Name().toStdString());
        EXPECT_EQ(f.label.FontName(), "Arial");
        EXPECT_EQ(f.label.FontSize(), f.points);
        EXPECT_EQ(f.label.FontBold(), f.bold);
        EXPECT_EQ(f.label.ForeColor(), forms::RGB(0, 51, 51));
    }
    EXPECT_EQ(player->Lbl_Affichage_Temps.Caption(), "00:00:00");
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
