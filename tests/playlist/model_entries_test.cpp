// The playlist model: appending, replacing, removing with the selection that follows, and what
// a new entry starts with.
#include "model_fixture.h"

#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"

using namespace Module_PlayList;
using Module_Player::Piste_Courante;

namespace {

using Entries = ModelTest;

// The controls that need entries: save, remove, associate audio, the subtitle tab and buttons.
struct EntryControls {
    // entryControls() fills these by position, so the order here has to follow the order of the
    // braces there.
    bool save, remove, associateAudio, subtitleTab, subtitleButtons;
    bool operator==(const EntryControls&) const = default;
};
EntryControls entryControls()
{
    auto& f = *Frm_PlayList;
    // The two subtitle buttons share the last value, which is true only while both are enabled.
    return {f.Img_Btn_Vidéo(2).Enabled(), f.Img_Btn_Vidéo(3).Enabled(), f.Img_Btn_Audio(0).Enabled(),
            f.Img_Onglet_ST(0).Enabled(), f.Img_Btn_Sub(0).Enabled() && f.Img_Btn_Sub(1).Enabled()};
}
constexpr EntryControls allOn{true, true, true, true, true};
constexpr EntryControls allOff{false, false, false, false, false};

// The number is the file's place in its batch, counted from 1. Modes 0 and 2 append; mode 1
// empties the list when number 1 is added. Without a title the last part of the path is used, so
// "/x/tone.wav" is listed as "tone.wav".
void add(const QString& file, int number, int mode, const QString& title = {})
{
    Ajouter_Media(file, Bloc_Lvx.Liste_Audio, 0, false, title.isEmpty() ? file.section('/', -1) : title, number, mode);
}

TEST_F(Entries, TheFirstFileIsOpenedAtTheStartAndNotPlayed)
{
    ASSERT_FALSE(entryControls().save || entryControls().remove);
    add(media("two_audio.avi"), 1, 0);
    EXPECT_EQ(rows(), QStringList{"two_audio.avi"});
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(selectedRow(), 0);
    ASSERT_TRUE(Module_Player::Media_Ouvert());
    EXPECT_EQ(Module_Player::Media_Position.CurrentPosition(), 0);
    EXPECT_FALSE(Module_Player::Lecture_En_Cours);
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_EQ(entryControls(), allOn);
    // The information panel shows the new entry.
    EXPECT_EQ(Frm_PlayList->Lbl_Fich_Video.Caption(), media("two_audio.avi"));
    EXPECT_EQ(Frm_PlayList->Lbl_Info_Vidéo_Taille.Caption(), "160x120");
}

TEST_F(Entries, AppendingOpensNothingAndSelectsTheLastRow)
{
    add(media("two_audio.avi"), 1, 0, "a");
    add(media("tone.wav"), 1, 0, "b");
    // Kept so that the comparison at the end can tell that the first medium is still the open one
    // after three more files were added.
    const graph::IMediaControl opened = Module_Player::Media_Control;
    for (int i = 1; i <= 3; ++i)
        add(media("tone.mp3"), i, 2, QString("new %1").arg(i)); // Ctrl: not the replacing mode
    EXPECT_EQ(rows(), (QStringList{"a", "b", "new 1", "new 2", "new 3"}));
    // Five rows make six places: entries count from 1 and place 0 belongs to no row. Row r is
    // therefore Playlist[r + 1], and Playlist[5] is "new 3" on row 4.
    EXPECT_EQ(Playlist.size(), 6u);
    EXPECT_EQ(Playlist[5].Type_Media, "MPEG");
    EXPECT_EQ(selectedRow(), 4);
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(Module_Player::Media_Control, opened);
}

TEST_F(Entries, AReplacingBatchEmptiesTheListAtItsFirstFile)
{
    add(media("two_audio.avi"), 1, 0, "old 1");
    add(media("tone.wav"), 1, 0, "old 2");
    // Playing starts the timer, which gives the replacement something to stop.
    Module_Player::Lancer_Lecture();
    ASSERT_TRUE(Frm_Player->Timer.Enabled());
    const graph::IMediaControl old = Module_Player::Media_Control;

    // Mode 1 together with number 1 is what empties the list. Number 2 of the same batch, added
    // further down, finds "new 1" and goes after it.
    add(media("tone.mp3"), 1, 1, "new 1");
    EXPECT_EQ(rows(), QStringList{"new 1"});
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_EQ(Playlist.size(), 2u);
    // The old medium was closed; the new first entry is open at 0.
    EXPECT_FALSE(Module_Player::Media_Control == old);
    ASSERT_TRUE(Module_Player::Media_Ouvert());
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_EQ(Module_Player::Media_Position.CurrentPosition(), 0);

    add(media("tone.wav"), 2, 1, "new 2");
    EXPECT_EQ(rows(), (QStringList{"new 1", "new 2"}));
}

TEST_F(Entries, AReplacingBatchWhoseFirstFileFailsAppendsTheRest)
{
    add(media("two_audio.avi"), 1, 0, "old");
    // The file is refused before the list is emptied, so "old" survives. Numbers 2 and 3 do not
    // empty it either, and the rest of the batch lands behind "old".
    add(media("not_media.avi"), 1, 1, "bad");
    EXPECT_EQ(takeBoxes(), QStringList{unreadable(media("not_media.avi"))});
    add(media("tone.wav"), 2, 1, "second");
    add(media("tone.mp3"), 3, 1, "third");
    EXPECT_EQ(rows(), (QStringList{"old", "second", "third"}));
    EXPECT_EQ(Piste_Courante, 1);
    EXPECT_TRUE(Module_Player::Media_Ouvert());
}

TEST_F(Entries, RemovingARowSelectsItsNeighbour)
{
    // Both removed and selected are rows counted from 0. The selection goes to the row before the
    // removed one, or stays on 0 when there is none: removing row 2 selects row 1, removing row 0
    // selects the new row 0.
    struct Case {
        int count;
        int removed;
        QStringList left;
        int selected;
    } const cases[] = {
        {5, 2, {"e1", "e2", "e4", "e5"}, 1},
        {5, 0, {"e2", "e3", "e4", "e5"}, 0},
        {3, 2, {"e1", "e2"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        Vider_Playlist();
        for (int i = 1; i <= c.count; ++i)
            addEntry(QString("e%1").arg(i));
        // The first argument is the number of entries before the removal, the second the row from
        // 0.
        Supprimer_Entree(c.count, c.removed);
        EXPECT_EQ(rows(), c.left);
        EXPECT_EQ(selectedRow(), c.selected);
        // Every entry after the removed one moved down one place, whole; the array keeps its size.
        for (int k = 1; k <= c.left.size(); ++k)
            EXPECT_EQ(Playlist[static_cast<size_t>(k)].Titre, c.left[k - 1]);
        // With 5 entries the array has 6 places, and still has 6 once 4 rows are left.
        EXPECT_EQ(Playlist.size(), static_cast<size_t>(c.count) + 1);
        // The panel shows the selected entry.
        EXPECT_EQ(Frm_PlayList->Lbl_Fich_Video.Caption(), "/films/" + c.left[c.selected]);
    }
}

TEST_F(Entries, RemovingTheOnlyRowEmptiesTheList)
{
    add(media("two_audio.avi"), 1, 0);
    ASSERT_TRUE(Module_Player::Media_Ouvert());
    // Switched on by hand, so that finding it off afterwards is the work of the removal.
    Frm_PlayList->Img_Btn_Audio(1).setEnabled(true);
    Supprimer_Entree(1, 0);
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(selectedRow(), -1);
    EXPECT_EQ(entryControls(), allOff);
    EXPECT_FALSE(Frm_PlayList->Img_Btn_Audio(1).Enabled());
    EXPECT_FALSE(Module_Player::Media_Ouvert());
    EXPECT_EQ(Playlist[0].Nb_Streams, -3);
    EXPECT_EQ(Frm_PlayList->Lbl_Info_Stream_Audio.Caption(), "");
    // Piste_Courante is the remove command's to change.
    EXPECT_EQ(Piste_Courante, 1);
}

TEST_F(Entries, ANewEntryStartsBlankInThePlaceOfARemovedOne)
{
    for (const char* t : {"a", "b", "c"})
        addEntry(t);
    // The third entry gets values that a new one must not have, so anything left over shows up in
    // the checks on "d".
    Entree_Playlist& c = Playlist[3];
    c.Nb_Audios = 1;
    c.Audios.push_back({"/sons/c.wav", "c", "0:00:02", "WAV"});
    c.Sous_Titre = {"/st/c.sub", "C", "DVD", "Someone", 4, true};
    c.Changer_CD = true;
    // Removing row 0 moves place 2 to 1 and place 3 to 2. Place 3 is not cleared, so the old
    // values are then in both 2 and 3.
    Supprimer_Entree(3, 0);
    ASSERT_EQ(Playlist.size(), 4u);
    EXPECT_EQ(Playlist[2].Sous_Titre.Fichier, "/st/c.sub") << "the moved entry keeps its files";
    EXPECT_EQ(Playlist[3].Sous_Titre.Fichier, "/st/c.sub") << "the place above the count is left as it was";

    // Two rows are left, so the new entry is number 3 and takes the place that still holds the old
    // values.
    addEntry("d");
    const Entree_Playlist& d = Playlist[3];
    EXPECT_EQ(d.Titre, "d");
    EXPECT_EQ(d.Nb_Audios, 0);
    // The one element is place 0: audio files count from 1, as entries do, so Nb_Audios is 0 here.
    EXPECT_EQ(d.Audios.size(), 1u);
    EXPECT_EQ(d.Sous_Titre.Fichier, "");
    EXPECT_EQ(d.Sous_Titre.Titre, "");
    EXPECT_FALSE(d.Sous_Titre.Decallage.has_value());
    EXPECT_FALSE(d.Sous_Titre.Option_Decallage);
    EXPECT_FALSE(d.Changer_CD);
}

TEST_F(Entries, EmptyingTheList)
{
    addEntry("a");
    addEntry("b");
    Piste_Courante = 2;
    Vider_Playlist();
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(Playlist.size(), 1u);
    EXPECT_EQ(Piste_Courante, 0);
    // Asking for 3 entries gives 4 places, place 0 included.
    Dimensionner_Playlist(3);
    EXPECT_EQ(Playlist.size(), 4u);
}

} // namespace
