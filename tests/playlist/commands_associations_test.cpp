// The audio and subtitle tabs' commands, and the subtitle delay controls of the entry in play.
#include "commands_fixture.h"

#include <QFile>

#include "dialogs/Module_Interface.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"
#include "support/simulated_input.h"

using namespace Module_PlayList;
using Module_Player::Audio_Courant;
using Module_Player::Piste_Courante;

namespace {

using AssociationCommands = CommandsTest;

// The whole prompt as it must reach the dialog handler; tests compare it exactly, so a change of
// wording in the language texts has to be made here too.
const QString playingRefused = "This audio file is playing now and cannot be dissociated.";

// Reads the texts from the list control itself, in row order, so that comparing them with names()
// shows a list that no longer agrees with the entry.
QStringList audioRows()
{
    QStringList out;
    const auto& list = Frm_PlayList->Lst_Audio_Asso;
    for (int i = 0; i < list.ListCount(); ++i)
        out += list.List(i);
    return out;
}

// Files are numbered from 1 to Nb_Audios. Element 0 of Audios is a filler, which is why the tests
// expect a vector one longer than the count.
QStringList names(const Entree_Playlist& e)
{
    QStringList out;
    for (int k = 1; k <= e.Nb_Audios; ++k)
        out += e.Audios[static_cast<size_t>(k)].Nom;
    return out;
}

// Rows count from 0 and entries from 1, so row 1 is Playlist[2]; Playlist[1] is there to show that
// the files do not land on the wrong entry.
TEST_F(AssociationCommands, AssociatesTheChosenSoundFilesWithTheSelectedEntry)
{
    addMedia({"video_only.avi", "two_audio.avi"});
    // One name with two dots and one without any: the first tests where the display name is cut,
    // the second that an MP3 is still typed "MPEG" when its name gives no hint.
    QFile::copy(media("tone.wav"), path("Piste.02.wav"));
    QFile::copy(media("tone.mp3"), path("plain"));
    QFile::copy(media("video_only.avi"), path("video_only.avi")); // one folder, as the dialog gives
    selectRow(1);
    Frm_PlayList->Img_Btn_Audio_MouseDown(0, 1, 0, 0, 0);
    // Kept to compare after the association: an entry that is not in play must not cause the graph
    // to be replaced.
    const graph::IMediaControl graph = Module_Player::Media_Control;

    // The refused video stands between two accepted files, so the refusal must neither end the
    // loop nor leave a gap in the numbering: "plain" has to become file 2, not 3.
    associateAudio({path("Piste.02.wav"), path("video_only.avi"), path("plain")});
    EXPECT_TRUE(boxes->fileDialogs.back().multiSelect);
    EXPECT_EQ(boxes->fileDialogs.back().nameFilters, commdlg::NameFiltersOf(Module_Interface::Filtre_Audio));
    EXPECT_EQ(takeBoxes(), QStringList{videoRefused()});
    // The display name ends at the first "."; a name without one is kept whole.
    EXPECT_EQ(names(Playlist[2]), (QStringList{"Piste", "plain"}));
    EXPECT_EQ(Playlist[2].Audios[1].Fichier, path("Piste.02.wav"));
    EXPECT_EQ(Playlist[2].Audios[2].Type_Media, "MPEG");
    EXPECT_EQ(audioRows(), (QStringList{"Piste", "plain"}));
    // The selection ends on the file added last, row 1 of two.
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListIndex(), 1);
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    EXPECT_EQ(Module_Player::Media_Control, graph) << "not the entry in play";
    EXPECT_TRUE(Frm_PlayList->Img_Btn_Audio(1).Enabled());
    EXPECT_EQ(Frm_PlayList->Img_Btn_Audio(0).Top(), 312);

    // A cancelled dialog only lifts the button.
    boxes->fileAnswers.push_back(std::nullopt);
    // Lowered by hand first; otherwise the 312 read below would prove nothing about the release.
    Frm_PlayList->Img_Btn_Audio(0).setTop(313);
    releaseAudio(0);
    EXPECT_EQ(Playlist[2].Nb_Audios, 2);
    EXPECT_EQ(Frm_PlayList->Img_Btn_Audio(0).Top(), 312);
}

// Every chosen file refused: the dissociate button is enabled all the same, and with no
// associated file selected it does nothing.
TEST_F(AssociationCommands, DissociatingWithNoFileSelectedDoesNothing)
{
    addMedia({"two_audio.avi"});
    associateAudio({media("video_only.avi")});
    ASSERT_TRUE(Frm_PlayList->Img_Btn_Audio(1).Enabled());
    ASSERT_EQ(audioRows(), QStringList());
    // Takes the refusal of the video out of the way, so that the next takeBoxes() reports only
    // what the dissociation shows.
    takeBoxes();
    releaseAudio(1);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    EXPECT_EQ(Frm_PlayList->Img_Btn_Audio(1).Top(), 312);
}

// two_audio.avi has two streams of its own; its third associated file plays (Audio_Courant 5).
TEST_F(AssociationCommands, DissociatingAFileBeforeTheOnePlayingKeepsTheSound)
{
    addMedia({"two_audio.avi"});
    associateAudio({media("tone.wav"), media("tone.mp2"), media("tone.mp3")});
    ASSERT_EQ(Playlist[1].Nb_Audios, 3);
    // Sounds are numbered through the entry's own streams first, then its associated files: 2
    // streams + file 3 = 5. It is set before play(1) so that the entry starts with that sound.
    Audio_Courant = 5;
    play(1);
    ASSERT_TRUE(Module_Player::Lecture_En_Cours);
    // The pitch tells which file is really sounding, whatever Audio_Courant claims.
    EXPECT_NEAR(heard(), 550, 25) << "tone.mp3";
    // A graph built anew would bring another renderer, so an unchanged count, with the same graph,
    // shows that playback was not restarted.
    const auto renderers = capture->audio().size();
    const graph::IMediaControl graph = Module_Player::Media_Control;
    // Copies, not references: the removal moves the elements, and a reference would then be
    // compared with itself or with the wrong file.
    const Audio_Asso second = Playlist[1].Audios[2], third = Playlist[1].Audios[3];

    // Row 0 is file 1, sound 2 + 1 = 3, which lies before sound 5. The files behind it move up by
    // one, so Audio_Courant must drop to 4; left at 5 it would name a third file that is gone.
    Frm_PlayList->Lst_Audio_Asso.setListIndex(0);
    releaseAudio(1);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(Audio_Courant, 4) << "still tone.mp3, now file 2";
    const Entree_Playlist& e = Playlist[1];
    ASSERT_EQ(e.Nb_Audios, 2);
    ASSERT_EQ(e.Audios.size(), 3u);
    // Compared field by field, since a move that forgot one would pair a file with the name,
    // duration or type of its neighbour.
    for (const auto& [moved, was] : {std::pair{e.Audios[1], second}, std::pair{e.Audios[2], third}}) {
        EXPECT_EQ(moved.Fichier, was.Fichier);
        EXPECT_EQ(moved.Nom, was.Nom);
        EXPECT_EQ(moved.Duree_Texte, was.Duree_Texte);
        EXPECT_EQ(moved.Type_Media, was.Type_Media);
    }
    // Both files are named "tone", so the rows only prove the count; which files remain is settled
    // by the paths compared above.
    EXPECT_EQ(audioRows(), (QStringList{"tone", "tone"}));
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListIndex(), 0);
    EXPECT_EQ(visibleItems(Frm_Player->Mnu_Audio_Secondaire), (QStringList{"tone", "tone"}));
    // The mark follows the playing file: sound 4 less the 2 own streams is item 2.
    EXPECT_TRUE(Frm_Player->Mnu_Audio_Secondaire(2).Checked());
    EXPECT_EQ(visibleItems(Frm_Player->Mnu_Num_Stream).size(), 2);
    // The graph is not touched: the same renderer goes on with the same tone.
    EXPECT_EQ(Module_Player::Media_Control, graph);
    EXPECT_TRUE(Module_Player::Lecture_En_Cours);
    EXPECT_EQ(capture->audio().size(), renderers);
    EXPECT_NEAR(heard(), 550, 25);

    // The file now playing is refused, with its stop box; nothing changes.
    Frm_PlayList->Lst_Audio_Asso.setListIndex(1);
    releaseAudio(1);
    EXPECT_EQ(takeBoxes(), QStringList{playingRefused});
    EXPECT_EQ(boxes->boxes.back().icon, forms::vbCritical);
    EXPECT_EQ(boxes->boxes.back().buttons, forms::vbOKOnly);
    EXPECT_EQ(Playlist[1].Nb_Audios, 2);
    EXPECT_EQ(audioRows().size(), 2);
    EXPECT_EQ(Audio_Courant, 4);
    EXPECT_EQ(Frm_PlayList->Img_Btn_Audio(1).Top(), 312);
}

// The removed file is sound 2 + 1 = 3, behind the stream playing as sound 2. Nothing before the
// playing sound disappears, so Audio_Courant stays as it is.
TEST_F(AssociationCommands, DissociatingTheOnlyFileOfTheEntryInPlay)
{
    addMedia({"two_audio.avi"});
    associateAudio({media("tone.wav")});
    Audio_Courant = 2; // its own second stream
    play(1);
    ASSERT_EQ(visibleItems(Frm_Player->Mnu_Audio_Secondaire), QStringList{"tone"});

    Frm_PlayList->Lst_Audio_Asso.setListIndex(0);
    releaseAudio(1);
    EXPECT_EQ(takeBoxes(), QStringList());
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    // Only the filler at index 0 is left.
    EXPECT_EQ(Playlist[1].Audios.size(), 1u);
    EXPECT_EQ(audioRows(), QStringList());
    EXPECT_FALSE(Frm_PlayList->Img_Btn_Audio(1).Enabled());
    EXPECT_EQ(visibleItems(Frm_Player->Mnu_Audio_Secondaire), QStringList());
    EXPECT_EQ(visibleItems(Frm_Player->Mnu_Num_Stream).size(), 2);
    EXPECT_EQ(Audio_Courant, 2);
}

// For an entry that is not in play, Audio_Courant belongs to another entry: a file whose number
// plus the playing entry's stream count equals it is removed all the same.
TEST_F(AssociationCommands, DissociatingFromAnEntryNotInPlay)
{
    addMedia({"two_audio.avi", "video_only.avi"});
    selectRow(1);
    associateAudio({media("tone.wav"), media("tone.mp2"), media("tone.mp3")});
    // The three files would all be named "tone". Distinct names, written to the entry and to the
    // list alike, let the steps below tell which file was removed.
    Playlist[2].Audios[2].Nom = "middle";
    Playlist[2].Audios[3].Nom = "third";
    Frm_PlayList->Lst_Audio_Asso.setList(1, "middle");
    Frm_PlayList->Lst_Audio_Asso.setList(2, "third");
    Audio_Courant = 4; // two_audio.avi's 2 streams + file 2

    // The steps work on the same entry, each starting from the files the previous one left. The
    // first removes file 2, whose number 2 + 2 = 4 equals Audio_Courant, so a check that forgot to
    // ask which entry is in play would refuse it. A selectedAfter of -1 means that no row is
    // selected.
    struct Step {
        int selected;
        QStringList left;
        int selectedAfter;
        bool buttonEnabled;
    } const steps[] = {
        {1, {"tone", "third"}, 1, true}, // the middle: the next file takes its row
        {1, {"tone"}, 0, true},          // the last: the new last row
        {0, {}, -1, false},              // the only one
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.left.join(",").toStdString());
        Frm_PlayList->Lst_Audio_Asso.setListIndex(s.selected);
        releaseAudio(1);
        EXPECT_EQ(takeBoxes(), QStringList());
        EXPECT_EQ(names(Playlist[2]), s.left);
        EXPECT_EQ(Playlist[2].Audios.size(), static_cast<size_t>(s.left.size() + 1));
        EXPECT_EQ(audioRows(), s.left);
        EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListIndex(), s.selectedAfter);
        EXPECT_EQ(Frm_PlayList->Img_Btn_Audio(1).Enabled(), s.buttonEnabled);
        // The number belongs to the playing entry, so removals here must not shift it.
        EXPECT_EQ(Audio_Courant, 4);
        if (s.left.size() == 2) {
            // The third file, whole, is now file 2, and a saved playlist lists two files.
            EXPECT_EQ(Playlist[2].Audios[2].Fichier, media("tone.mp3"));
            // Saving goes through the count and the paths together: a wrong count or an incomplete
            // move would show in the "Audio=" line, where the paths are joined by ";".
            Sauver_Playlist(path("saved.lvx"));
            EXPECT_TRUE(read("saved.lvx").contains(
                "Audio=" + (media("tone.wav") + ";" + media("tone.mp3")).toUtf8() + "\r\n"));
        }
    }
}

TEST_F(AssociationCommands, AssociatesASubtitleFileWithTheSelectedEntry)
{
    addMedia({"two_audio.avi", "video_only.avi"});
    write("film.fr.sub", subtitleFile("Hello"));
    selectRow(1);
    choose({path("film.fr.sub")});
    releaseSubtitle(0);
    EXPECT_FALSE(boxes->fileDialogs.back().multiSelect);
    EXPECT_EQ(boxes->fileDialogs.back().nameFilters, commdlg::NameFiltersOf(Module_Interface::Filtre_Sous_Titre));
    EXPECT_EQ(Module_Player::Dialogue->flags(), 0x280000);
    EXPECT_EQ(Playlist[2].Sous_Titre.Fichier, path("film.fr.sub"));
    // The title, like the names of sound files, stops at the first ".": "film.fr.sub" gives
    // "film", not "film.fr".
    EXPECT_EQ(Playlist[2].Sous_Titre.Titre, "film");
    EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, "");
    EXPECT_EQ(Frm_PlayList->Img_Btn_Sub(0).Top(), 312);

    // Cancelled: the button rises, nothing else.
    cancelNextDialog();
    Frm_PlayList->Img_Btn_Sub(0).setTop(313);
    releaseSubtitle(0);
    EXPECT_EQ(Frm_PlayList->Img_Btn_Sub(0).Top(), 312);
    EXPECT_EQ(Playlist[2].Sous_Titre.Fichier, path("film.fr.sub"));
}

TEST_F(AssociationCommands, DissociatesTheSubtitleFileOnceTheUserAgrees)
{
    addMedia({"two_audio.avi", "video_only.avi"});
    write("film.sub", subtitleFile("Hello", "Film"));
    selectRow(1);
    Associer_Sous_Titre(path("film.sub"), "film.sub");
    // Written straight into the entry, behind the panel's back; leaving the row and coming back
    // lets the panel take it up.
    Playlist[2].Sous_Titre.Option_Decallage = true;
    selectRow(0); // the panel shows another entry
    selectRow(1);

    // No comes first because it must leave the association whole for Yes to remove.
    for (int16_t answer : {forms::vbNo, forms::vbYes}) {
        SCOPED_TRACE(answer);
        // Set again for each answer, as if subtitles were on show, so that the refusal is seen to
        // keep both the switch and the window and the agreement to drop both.
        Module_Subtitle::Affichage_ST = true;
        Frm_Subtitle.Load();
        // Queued before the release, because the question is asked and answered while the release
        // is being handled.
        boxes->boxAnswers.push_back(answer);
        releaseSubtitle(1);
        ASSERT_EQ(takeBoxes(), QStringList{"Dissociate the subtitle file from this track?"});
        EXPECT_EQ(boxes->boxes.back().icon, forms::vbQuestion);
        EXPECT_EQ(boxes->boxes.back().buttons, forms::vbYesNo);
        EXPECT_EQ(Frm_PlayList->Img_Btn_Sub(1).Top(), 312);
        const Infos_ST& st = Playlist[2].Sous_Titre;
        if (answer == forms::vbNo) {
            EXPECT_EQ(st.Fichier, path("film.sub"));
            EXPECT_TRUE(Module_Subtitle::Affichage_ST);
            EXPECT_TRUE(Frm_Subtitle.Loaded());
            continue;
        }
        EXPECT_EQ(st.Fichier, "");
        EXPECT_EQ(st.Titre, "");
        EXPECT_EQ(st.Source, "");
        EXPECT_EQ(st.Auteur, "");
        // Decallage is an optional, so this asks for a stored 0; an empty one would fail.
        EXPECT_EQ(st.Decallage, 0);
        EXPECT_FALSE(st.Option_Decallage);
        EXPECT_EQ(Frm_PlayList->Lbl_Fich_ST.Caption(), "No subtitle file associated");
        EXPECT_FALSE(Frm_PlayList->Img_Option(0).Enabled());
        EXPECT_FALSE(Module_Subtitle::Affichage_ST);
        EXPECT_FALSE(Frm_Subtitle.Loaded());
    }
}

// The delay controls act on the entry in play, whichever row is selected.
TEST_F(AssociationCommands, TheDelayStepsWithinZeroAndFiftyNineSeconds)
{
    addMedia({"two_audio.avi", "video_only.avi"});
    write("film.sub", subtitleFile("Hello"));
    selectRow(0);
    Associer_Sous_Titre(path("film.sub"), "film.sub");
    selectRow(1);

    // Both limits are tried from either side: "-" at 0 and "+" at 59 must do nothing, while the
    // steps from 58 to 59 and back must work.
    struct Case {
        int start;
        int16_t control; // 0 "+", 1 "-"
        int expected;
        bool changes;
    } const cases[] = {
        {0, 1, 0, false}, {0, 0, 1, true}, {58, 0, 59, true}, {59, 0, 59, false}, {59, 1, 58, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.control == 0 ? " +" : " -"));
        Module_Subtitle::ST_Delai = c.start;
        // No case expects 7 or "stale", so finding them afterwards proves that nothing was
        // written, not merely that the same value was written again.
        Playlist[1].Sous_Titre.Decallage = 7;
        Frm_PlayList->Lbl_Decallage.setCaption("stale");
        Frm_PlayList->Lbl_Var_Delai_Click(c.control);
        EXPECT_EQ(Module_Subtitle::ST_Delai, c.expected);
        if (!c.changes) {
            EXPECT_EQ(Playlist[1].Sous_Titre.Decallage, 7);
            EXPECT_EQ(Frm_PlayList->Lbl_Decallage.Caption(), "stale");
            continue;
        }
        EXPECT_EQ(Playlist[1].Sous_Titre.Decallage, c.expected);
        // The seconds take two digits: 1 reads "Subtitle delay: 01 seconds".
        EXPECT_EQ(Frm_PlayList->Lbl_Decallage.Caption(),
                  "Subtitle delay: " + QString::number(c.expected).rightJustified(2, '0') + " seconds");
        EXPECT_EQ(Frm_PlayList->Lbl_Fich_ST.Caption(), path("film.sub")) << "the panel shows the entry in play";
    }
    EXPECT_FALSE(Playlist[2].Sous_Titre.Decallage.has_value());
}

// A click on the box shows the mark over it; a click on the mark hides it. The switch of the
// entry in play follows.
TEST_F(AssociationCommands, TheDelayCheckBoxSwitchesTheEntryInPlay)
{
    addMedia({"two_audio.avi"});
    write("film.sub", subtitleFile("Hello"));
    Associer_Sous_Titre(path("film.sub"), "film.sub");
    auto& f = *Frm_PlayList;
    // The clicks below go to a point of the window, so the window must be shown with its subtitle
    // tab in front for the box to be there to receive them.
    f.Show();
    f.Img_Onglet_ST_MouseUp(0, 1, 0, 0, 0);
    ASSERT_TRUE(f.Img_Option(0).Enabled());
    // Worked out once, in window coordinates: the mark lies over the box, so the same point hits
    // the box while the mark is hidden and the mark once it shows.
    const QPoint box = f.Img_Option(0).widget()->mapTo(&f, QPoint(10, 10));

    // The order matters: the second click can reach the mark only because the first made it
    // visible.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        forms::input::Click(&f, box);
        EXPECT_EQ(f.Img_Option(1).Visible(), on);
        EXPECT_EQ(Playlist[1].Sous_Titre.Option_Decallage, on);
    }
}

} // namespace
