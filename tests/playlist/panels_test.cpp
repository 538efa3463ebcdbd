// The information panels: what an entry's fields become in the window's labels and lists.
#include <optional>

#include "playlist_window.h"

using namespace Module_PlayList;
using W = Frm_PlayList_Window;

// Adds nothing to the fixture except a suite name. Each test gets a new window and an empty
// playlist from PlaylistWindowTest, so the first entry a test appends has number 1.
class InformationPanels : public PlaylistWindowTest {};

// Each round appends one entry and shows it by the number addEntry returned, so the caption has to
// be rewritten from the previous round's text.
TEST_F(InformationPanels, TheStreamCaptionFollowsTheStreamCount)
{
    // A count of -3 is what SetUp puts in element 0, and it gives an empty caption. 0 and 1 have
    // texts of their own (1205 and 1206), while 3 is the number followed by text 506.
    struct Case {
        int16_t streams;
        QString caption;
    } const cases[] = {
        {-3, ""}, {0, "No audio stream"}, {1, "1 audio stream"}, {3, "3 audio streams"},
    };
    for (const Case& c : cases) {
        Entree_Playlist e = video("a.avi");
        e.Nb_Streams = c.streams;
        const int n = addEntry(e);
        Afficher_Infos_Entree(n);
        EXPECT_EQ(window().Lbl_Info_Stream_Audio.Caption(), c.caption) << c.streams;
    }
    // The reset element shows no stream caption and blank media details.
    Afficher_Infos_Entree(0);
    // Element 0 is shown right after "3 audio streams", so an empty caption proves that the old
    // text was cleared.
    EXPECT_EQ(window().Lbl_Info_Stream_Audio.Caption(), "");
    EXPECT_EQ(window().Lbl_Fich_Video.Caption(), "");
}

// Asso_Audio separates "Not possible" from "None" when the entry has no files. With files the
// caption is the bare number, and the first file is selected without a click.
TEST_F(InformationPanels, TheAssociatedAudioCountListAndAudioTab)
{
    // The cases run in this order for a reason: the checks after the loop use the two-file entry
    // still on show, and then go back to entry 1, the first case.
    struct Case {
        const char* what;
        bool mayAssociate;
        int files;
        QString count;
    } const cases[] = {
        {"sound only, no files", false, 0, "Not possible"},
        {"video, no files", true, 0, "None"},
        {"two files", true, 2, "2"},
    };
    W& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entree_Playlist e = video("a.avi");
        e.Asso_Audio = c.mayAssociate;
        e.Video_Presente = c.mayAssociate;
        // The count and the vector are separate fields of an entry, so both are filled to agree: 2
        // here goes with two records pushed below.
        e.Nb_Audios = static_cast<int16_t>(c.files);
        for (int i = 1; i <= c.files; ++i)
            e.Audios.push_back({QString("/media/a%1.mp3").arg(i), QString("a%1").arg(i), "0:01:30", "MPEG"});
        Afficher_Infos_Entree(addEntry(e));
        EXPECT_EQ(w.Lbl_NB_Audio_associé.Caption(), c.count);
        EXPECT_EQ(w.Img_Onglet_Audio(0).Enabled(), c.mayAssociate);
        EXPECT_EQ(w.Lst_Audio_Asso.ListCount(), c.files);
        EXPECT_EQ(w.Img_Btn_Audio(1).Enabled(), c.files > 0);
        EXPECT_EQ(w.Lbl_Type_Media.Caption(), "AVI");
    }
    // The last case lists both names, selects the first and shows its details.
    EXPECT_EQ(w.Lst_Audio_Asso.List(0), "a1");
    EXPECT_EQ(w.Lst_Audio_Asso.List(1), "a2");
    EXPECT_EQ(w.Lst_Audio_Asso.ListIndex(), 0);
    // Nothing clicked the list, so the path can only come from the selection made while the panel
    // was filled.
    EXPECT_EQ(w.Lbl_Audio_Asso.Caption(), "/media/a1.mp3");
    // An entry without files empties the list but keeps the file details shown before.
    Afficher_Infos_Entree(1);
    EXPECT_EQ(w.Lst_Audio_Asso.ListCount(), 0);
    EXPECT_EQ(w.Lbl_Audio_Asso.Caption(), "/media/a1.mp3");
}

// The captions come from the entry's fields whether or not a file is associated. Only the enabled
// state of the box and the two delay controls depends on the file name being non-empty.
TEST_F(InformationPanels, TheSubtitlePanelAndItsDelayControls)
{
    // A delay is padded to two digits, so 7 becomes "07". An unset delay adds no digits, which
    // leaves two spaces: one ends text 606 and one begins text 607.
    struct Case {
        const char* what;
        QString file;
        std::optional<int> delay;
        bool delayOn;
        QString fileCaption;
        QString delayCaption;
    } const cases[] = {
        {"file, 7 s, on", "/media/a.sub", 7, true, "/media/a.sub", "Subtitle delay: 07 seconds"},
        {"file, never set", "/media/a.sub", std::nullopt, false, "/media/a.sub", "Subtitle delay:  seconds"},
        {"no file, flag set", "", 0, true, "No subtitle file associated", "Subtitle delay: 00 seconds"},
        {"no file, flag off", "", 42, false, "No subtitle file associated", "Subtitle delay: 42 seconds"},
    };
    W& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entree_Playlist e = video("a.avi");
        e.Sous_Titre = {c.file, "Title", "Source", "Author", c.delay, c.delayOn};
        Afficher_Info_ST(addEntry(e));
        const bool hasFile = !c.file.isEmpty();
        EXPECT_EQ(w.Lbl_Fich_ST.Caption(), c.fileCaption);
        EXPECT_EQ(w.Lbl_Decallage.Caption(), c.delayCaption);
        EXPECT_EQ(w.Lbl_Titre.Caption(), "Title");
        EXPECT_EQ(w.Lbl_Source.Caption(), "Source");
        EXPECT_EQ(w.Lbl_Auteur.Caption(), "Author");
        // The mark follows the entry's flag, even beside a disabled box.
        EXPECT_EQ(w.Img_Option(1).Visible(), c.delayOn);
        EXPECT_EQ(w.Img_Option(0).Enabled(), hasFile);
        EXPECT_EQ(w.Lbl_Var_Delai(0).Enabled(), hasFile);
        EXPECT_EQ(w.Lbl_Var_Delai(1).Enabled(), hasFile);
    }
}

// The total adds the duration texts of the listed entries: three times 90 seconds is 270 seconds,
// shown as 0:04:30. Hours run on past 24, so twice 12:30:00 is 25:00:00.
TEST_F(InformationPanels, ThePlaylistTotalAddsTheShownDurations)
{
    struct Case {
        const char* what;
        std::vector<QString> durations;
        QString caption;
    } const cases[] = {
        {"empty", {}, "Tracks: 0 - Duration: 0:00:00"},
        {"three of 1:30", {"0:01:30", "0:01:30", "0:01:30"}, "Tracks: 3 - Duration: 0:04:30"},
        {"a day or more", {"12:30:00", "12:30:00"}, "Tracks: 2 - Duration: 25:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window().Lst_Playlist.Clear();
        // Element 0 is kept because entries are numbered from 1. Cutting back to it also drops the
        // stale record of the previous round.
        Playlist.resize(1);
        for (const QString& d : c.durations)
            addEntry(video("a.avi", d));
        // A record past the rows is no entry.
        Playlist.push_back(video("stale.avi", "1:00:00"));
        // The stale record would add a track and one hour if the total followed the vector's size;
        // in the empty case that would show 1 track and 1:00:00.
        Afficher_Duree_Playlist();
        EXPECT_EQ(window().Lbl_Durée_Playlist.Caption(), c.caption);
    }
}

// Entry 1 is shown first, so that an ignored call can be told from one that blanks the panels. The
// bad numbers are 2 (one past the end), -1, and audio file 2 of an entry that has one.
TEST_F(InformationPanels, NumbersOutsideThePlaylistShowNothing)
{
    W& w = window();
    Entree_Playlist e = video("a.avi");
    e.Nb_Audios = 1;
    e.Audios.push_back({"/media/a1.mp3", "a1", "0:01:30", "MPEG"});
    Afficher_Infos_Entree(addEntry(e));
    Afficher_Info_ST(1);
    Afficher_Infos_Entree(2);
    Afficher_Info_ST(-1);
    Afficher_Infos_Audio(1, 2);
    // The three captions still belong to entry 1, so the calls with bad numbers changed none of
    // them.
    EXPECT_EQ(w.Lbl_Fich_Video.Caption(), "/media/films/a.avi");
    EXPECT_EQ(w.Lbl_Fich_ST.Caption(), "No subtitle file associated");
    EXPECT_EQ(w.Lbl_Audio_Asso.Caption(), "/media/a1.mp3");
}
