// The playlist window: its tabs, picture buttons and caption labels, hiding and showing, and
// its list events, driven by mouse input at the window's own pixel positions.
#include <vector>

#include "player/Module_Player.h"
#include "playlist_window.h"

using namespace Module_PlayList;
using forms::ControlArray;
using forms::Image;
using forms::PictureBox;
using W = Frm_PlayList_Window;

namespace {

// Pointers to members bind a tab to its controls without needing a window, so the table can be a
// constant. Each test applies them to window(), as in (w.*t.tab)(0).
struct TabCase {
    const char* name;
    // Element 0 is the tab picture that takes the click and sinks; element 1 is the highlight,
    // visible while its tab is current.
    ControlArray<Image> W::*tab;
    ControlArray<PictureBox> W::*panels;
    ControlArray<PictureBox> W::*buttons;
};

// The tests rely on this order: tabs[0] is the playlist tab, tabs[1] audio, tabs[2] subtitles.
// buttonsEnabled() joins its flags in the same order, so moving a row changes what the expected
// lists mean.
const TabCase tabs[] = {
    {"playlist", &W::Img_Onglet_Playlist, &W::Pic_Playlist, &W::Img_Btn_Vidéo},
    {"audio", &W::Img_Onglet_Audio, &W::Pic_Audio_Asso, &W::Img_Btn_Audio},
    {"subtitles", &W::Img_Onglet_ST, &W::Pic_Sub, &W::Img_Btn_Sub},
};

} // namespace

class PlaylistWindowTabs : public PlaylistWindowTest {
protected:
    // The tab whose panels, highlight and buttons show now; nullptr when they disagree.
    const TabCase* currentTab()
    {
        W& w = window();
        const TabCase* current = nullptr;
        for (const TabCase& t : tabs) {
            // Asks which widget lies on top at a point of each panel. Both panels must be in
            // front, so a tab brought forward by half does not count.
            const bool front = frontAt(at((w.*t.panels)(0))) == (w.*t.panels)(0).widget()
                && frontAt(at((w.*t.panels)(1))) == (w.*t.panels)(1).widget();
            const bool lit = (w.*t.tab)(1).Visible();
            bool shown = true;
            (w.*t.buttons).forEach([&](int, PictureBox& b) { shown = shown && b.Visible(); });
            // The first tab that passes the three checks becomes current. A tab that is in front
            // or lit without passing them, or a second one that passes, ends the search with
            // nullptr. If tabs 0 and 2 were both lit, tab 0 could be accepted, but tab 2 would
            // then return nullptr. Visible buttons alone on another tab are not counted as a
            // disagreement.
            if (front && lit && shown && !current)
                current = &t;
            else if (front || lit)
                return nullptr;
        }
        return current;
    }

    static std::vector<bool> buttonsEnabled()
    {
        std::vector<bool> enabled;
        // Gives one flat list: the four playlist buttons at positions 0 to 3, the two audio
        // buttons at 4 and 5, the two subtitle buttons at 6 and 7.
        for (const TabCase& t : tabs)
            (window().*t.buttons).forEach([&](int, PictureBox& b) { enabled.push_back(b.Enabled()); });
        return enabled;
    }

    // A selected video entry: its audio tab is enabled, as the model enables the subtitle tab.
    static void enableTabs()
    {
        addEntry(video("a.avi"));
        // Selecting the row is what enables the audio tab, so the entry has to be added first. The
        // subtitle tab is switched on by hand on the next line.
        window().Lst_Playlist.setListIndex(0);
        window().Img_Onglet_ST(0).setEnabled(true);
    }

    static void clickTab(const TabCase& t) { clickAt(at((window().*t.tab)(0))); }
};

TEST_F(PlaylistWindowTabs, LoadsOnThePlaylistTabWithTheOtherTabsDisabled)
{
    W& w = window();
    EXPECT_EQ(w.ScaleWidth(), 434);
    EXPECT_EQ(w.ScaleHeight(), 348);
    EXPECT_EQ(w.Caption(), "Lunavex - Commandes");
    EXPECT_EQ(currentTab(), &tabs[0]);
    EXPECT_TRUE(w.Img_Onglet_Playlist(0).Enabled());
    EXPECT_FALSE(w.Img_Onglet_Audio(0).Enabled());
    EXPECT_FALSE(w.Img_Onglet_ST(0).Enabled());
    // Open and add work on an empty list; save, remove and dissociate wait for entries.
    EXPECT_EQ(buttonsEnabled(), (std::vector<bool>{true, true, false, false, true, false, true, false}));
    EXPECT_FALSE(w.Img_Option(0).Enabled());
    EXPECT_FALSE(w.Img_Option(1).Visible());
    EXPECT_FALSE(w.Lbl_Var_Delai(0).Enabled());
    EXPECT_FALSE(w.Lbl_Var_Delai(1).Enabled());
    // The three information panels share one picture.
    for (auto* pair : {&w.Pic_Audio_Asso, &w.Pic_Sub}) {
        // Two empty pictures could also compare equal, so the picture must exist before the keys
        // are compared. Equal cache keys mean the same shared pixmap, not just the same pixels.
        ASSERT_FALSE((*pair)(1).Picture().isNull());
        EXPECT_EQ((*pair)(1).Picture().pixmap().cacheKey(), w.Pic_Playlist(1).Picture().pixmap().cacheKey());
    }
    // Cut to a rounded rectangle: the corners are outside the window.
    EXPECT_FALSE(w.mask().contains(QPoint(0, 0)));
    // The window is 434 by 348, so (433, 347) is its last pixel and (217, 174) its centre.
    EXPECT_FALSE(w.mask().contains(QPoint(433, 347)));
    EXPECT_TRUE(w.mask().contains(QPoint(217, 174)));
}

TEST_F(PlaylistWindowTabs, EachTabBringsItsPanelsHighlightAndButtonsAndKeepsWhichAreEnabled)
{
    enableTabs();
    W& w = window();
    // Enables a playlist and a subtitle button by hand before the snapshot, while the audio
    // dissociate button stays disabled. A tab change that reset the buttons to fixed states would
    // then show up as a difference.
    w.Img_Btn_Vidéo(2).setEnabled(true);
    w.Img_Btn_Sub(1).setEnabled(true);
    const std::vector<bool> enabled = buttonsEnabled();
    // Starting from the playlist tab, every step goes to a tab other than the current one. That
    // matters because the highlight over the current tab would take the click.
    for (const TabCase* t : {&tabs[1], &tabs[2], &tabs[0], &tabs[2], &tabs[1]}) {
        SCOPED_TRACE(t->name);
        ControlArray<Image>& tab = w.*t->tab;
        // Press and release are sent apart, unlike in clickTab, so that the sunk position can be
        // read between them: 37 at rest, 38 while held.
        forms::input::Press(&w, at(tab(0)));
        EXPECT_EQ(tab(0).Top(), 38) << "a pressed tab sinks by one pixel";
        forms::input::Release(&w, at(tab(0)));
        EXPECT_EQ(tab(0).Top(), 37);
        EXPECT_EQ(currentTab(), t);
        EXPECT_EQ(buttonsEnabled(), enabled);
    }
    // The audio tab with no associated file shows its dissociate button disabled.
    EXPECT_TRUE(w.Img_Btn_Audio(1).Visible());
    EXPECT_FALSE(w.Img_Btn_Audio(1).Enabled());
}

TEST_F(PlaylistWindowTabs, AClickOnTheCurrentTabOrOnADisabledTabChangesNothing)
{
    W& w = window();
    Entree_Playlist soundOnly = video("a.wav");
    // Selecting an ordinary video entry enables the audio tab. Clearing this flag keeps the tab
    // disabled although a row is selected.
    soundOnly.Asso_Audio = false;
    addEntry(soundOnly);
    w.Lst_Playlist.setListIndex(0);
    // A marker text: the playlist tab's release rewrites this label, so finding the text intact
    // shows that the release did not run. It is set after the selection, which writes the label
    // too.
    w.Lbl_Fich_Video.setCaption("unchanged");
    // The highlight lies over the current tab and takes the click.
    clickTab(tabs[0]);
    EXPECT_EQ(w.Lbl_Fich_Video.Caption(), "unchanged");
    EXPECT_EQ(w.Img_Onglet_Playlist(0).Top(), 37);
    EXPECT_EQ(currentTab(), &tabs[0]);
    // The audio and subtitle tabs are disabled while nothing enables them.
    for (const TabCase* t : {&tabs[1], &tabs[2]}) {
        SCOPED_TRACE(t->name);
        forms::input::Press(&w, at((w.*t->tab)(0)));
        EXPECT_EQ((w.*t->tab)(0).Top(), 37);
        forms::input::Release(&w, at((w.*t->tab)(0)));
        EXPECT_EQ(currentTab(), &tabs[0]);
    }
}

TEST_F(PlaylistWindowTabs, ThePlaylistTabWithNoRowSelectedShowsTheEmptyElement)
{
    enableTabs();
    W& w = window();
    // The playlist tab has to be left first, since a click on the current tab is ignored.
    clickTab(tabs[2]);
    w.Lst_Playlist.setListIndex(-1);
    for (forms::Label* l : {&w.Lbl_Fich_Video, &w.Lbl_Info_Vidéo_Durée, &w.Lbl_Info_Vidéo_Taille,
                            &w.Lbl_Info_Stream_Audio, &w.Lbl_Type_Media})
        l->setCaption("stale");
    // The stale texts were written after the row was deselected, so the empty captions checked
    // below come from this click and not from the change of selection.
    clickTab(tabs[0]);
    EXPECT_EQ(currentTab(), &tabs[0]);
    for (forms::Label* l : {&w.Lbl_Fich_Video, &w.Lbl_Info_Vidéo_Durée, &w.Lbl_Info_Vidéo_Taille,
                            &w.Lbl_Info_Stream_Audio, &w.Lbl_Type_Media})
        EXPECT_EQ(l->Caption(), "") << l->Name().toStdString();
    // Playback start calls the tab's release with Index 0: it brings the playlist tab back.
    clickTab(tabs[2]);
    // Without this check the last expectation could pass with the playlist tab never having been
    // left.
    ASSERT_EQ(currentTab(), &tabs[2]);
    w.Img_Onglet_Playlist_MouseUp(0, 0, 0, 0, 0);
    EXPECT_EQ(currentTab(), &tabs[0]);
}

TEST_F(PlaylistWindowTabs, CaptionLabelsPressAndReleaseTheirButtons)
{
    struct Case {
        forms::Label W::*label;
        // Refers to an element of the constant table above, whose panels and buttons the label
        // belongs to; index picks the button within that tab.
        const TabCase& tab;
        int index;
    };
    const Case cases[] = {
        {&W::Lbl_Btn_Ouvrir, tabs[0], 1}, {&W::Lbl_Btn_Sauver, tabs[0], 2},
        {&W::Lbl_Btn_asso_Audio, tabs[1], 0}, {&W::Lbl_Btn_Disso_Audio, tabs[1], 1},
        {&W::Lbl_Btn_Asso_Sub, tabs[2], 0}, {&W::Lbl_Btn_Disso_Sub, tabs[2], 1},
    };
    enableTabs();
    W& w = window();
    for (const Case& c : cases) {
        forms::Label& label = w.*c.label;
        SCOPED_TRACE(label.Name().toStdString());
        // The label can be reached by the mouse once its tab's panels are in front.
        clickTab(c.tab);
        PictureBox& button = (w.*c.tab.buttons)(c.index);
        // Some of these buttons are disabled in the present state, such as audio dissociate with
        // no associated file, and a disabled button would not sink.
        button.setEnabled(true);
        ASSERT_EQ(frontAt(at(label)), button.widget());
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            forms::input::Press(&w, at(label), b);
            EXPECT_EQ(button.Top(), 313);
            forms::input::Release(&w, at(label), b);
            EXPECT_EQ(button.Top(), 312);
        }
        // A disabled button takes its label with it.
        button.setEnabled(false);
        forms::input::Press(&w, at(label));
        EXPECT_EQ(button.Top(), 312);
        // Ends the press, so that the next case does not start with a mouse button still held.
        forms::input::Release(&w, at(label));
    }
}

TEST_F(PlaylistWindowTabs, HidingAndShowingKeepsTabRowsSelectionAndPanels)
{
    enableTabs();
    W& w = window();
    Entree_Playlist withSubtitles = video("b.avi");
    withSubtitles.Sous_Titre.Fichier = "/media/films/b.sub";
    withSubtitles.Sous_Titre.Titre = "B";
    addEntry(withSubtitles);
    // List rows count from 0, so row 1 is the entry just added and row 0 the one from
    // enableTabs().
    w.Lst_Playlist.setListIndex(1);
    clickTab(tabs[2]);
    clickAt(QPoint(412, 20)); // the close mark
    EXPECT_FALSE(w.isVisible());
    w.Show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(currentTab(), &tabs[2]);
    EXPECT_EQ(w.Lst_Playlist.ListCount(), 2);
    EXPECT_EQ(w.Lst_Playlist.ListIndex(), 1);
    EXPECT_EQ(w.Lbl_Fich_ST.Caption(), "/media/films/b.sub");
    EXPECT_EQ(w.Lbl_Titre.Caption(), "B");
    EXPECT_EQ(w.Lbl_Fich_Video.Caption(), "/media/films/b.avi");
}

class PlaylistWindowLists : public PlaylistWindowTest {};

TEST_F(PlaylistWindowLists, SelectingARowShowsItsEntryAndItsSubtitles)
{
    W& w = window();
    Entree_Playlist b = video("b.avi", "0:02:00");
    b.Sous_Titre.Fichier = "/media/films/b.sub";
    addEntry(video("a.avi"));
    addEntry(b);
    clickAt(at(w.Lst_Playlist, w.Lst_Playlist.visualItemRect(w.Lst_Playlist.item(1)).center()));
    EXPECT_EQ(w.Lst_Playlist.ListIndex(), 1);
    EXPECT_EQ(w.Lbl_Fich_Video.Caption(), "/media/films/b.avi");
    EXPECT_EQ(w.Lbl_Info_Vidéo_Durée.Caption(), "0:02:00");
    EXPECT_EQ(w.Lbl_Fich_ST.Caption(), "/media/films/b.sub");
    w.Lst_Playlist.setListIndex(0); // a selection made by code counts as a click
    EXPECT_EQ(w.Lbl_Fich_Video.Caption(), "/media/films/a.avi");
    EXPECT_EQ(w.Lbl_Fich_ST.Caption(), "No subtitle file associated");
}

TEST_F(PlaylistWindowLists, AReleaseOnTheAudioListShowsTheFileUnderItAndAnEmptyListIsIgnored)
{
    W& w = window();
    Entree_Playlist e = video("a.avi");
    e.Nb_Audios = 2;
    // Associated files are numbered from 1 and element 0 is left unused, so two files need three
    // elements.
    e.Audios.resize(3);
    e.Audios[1] = {"/media/fr.mp3", "fr", "0:01:30", "MPEG"};
    e.Audios[2] = {"/media/en.wav", "en", "0:01:29", "WAV"};
    addEntry(e);
    addEntry(video("b.avi"));
    w.Lst_Playlist.setListIndex(0);
    // Brings the audio panels to the front; the click below could not reach the list otherwise.
    w.Img_Onglet_Audio_MouseUp(0, 0, 0, 0, 0);
    ASSERT_EQ(w.Lst_Audio_Asso.ListCount(), 2);
    // Row 1 of the list stands for Audios[2], hence the captions of en.wav below.
    clickAt(at(w.Lst_Audio_Asso, w.Lst_Audio_Asso.visualItemRect(w.Lst_Audio_Asso.item(1)).center()));
    EXPECT_EQ(w.Lbl_Audio_Asso.Caption(), "/media/en.wav");
    EXPECT_EQ(w.Lbl_Durée_audio.Caption(), "0:01:29");
    EXPECT_EQ(w.Lbl_Type_Audio.Caption(), "WAV");
    // The second entry has no associated file: a release on its empty list shows nothing new.
    w.Lst_Playlist.setListIndex(1);
    ASSERT_EQ(w.Lst_Audio_Asso.ListCount(), 0);
    // The handler is called directly. With no row under it the labels keep the last file shown,
    // en.wav from the first entry.
    w.Lst_Audio_Asso_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(w.Lbl_Audio_Asso.Caption(), "/media/en.wav");
}

TEST_F(PlaylistWindowLists, ADoubleClickWithNoRowSelectedIsIgnored)
{
    W& w = window();
    addEntry(video("a.avi"));
    // A known number to compare with after the double-click, which would otherwise set the entry
    // in play.
    Module_Player::Piste_Courante = 1;
    w.Lst_Playlist_DblClick();
    EXPECT_EQ(Module_Player::Piste_Courante, 1);
}
