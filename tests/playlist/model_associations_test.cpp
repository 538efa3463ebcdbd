// Associating audio files and subtitle files with entries, and the display name of a file.
#include "model_fixture.h"

#include "support/failure_number.h"

#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"

using namespace Module_PlayList;
using Module_Player::Audio_Courant;
using Module_Player::Piste_Courante;

namespace {

using Associations = ModelTest;


// Each filter whose name starts with "Default Direct" adds 1, because the bool converts to an int.
// Needs an open graph; a video without sound gives 0.
int soundRenderers()
{
    int n = 0;
    for (const auto& f : Module_Player::Media_Control.FilterCollection())
        n += f.Name().startsWith("Default Direct");
    return n;
}

// The name starts after the last slash and ends at the first dot that follows it: "Piste.02.mp3"
// gives "Piste", while the dot in "/films.old/" cuts nothing. A backslash is no separator, so the
// path with "C:" loses just its extension. A hidden file, a folder path and an empty path all give
// an empty name.
TEST(FileName, WithoutFolderAndExtension)
{
    struct Case {
        QString path, name;
    } const cases[] = {
        {"/Sons/Piste.02.mp3", "Piste"}, {"track.mp3", "track"}, {"/films.old/Film", "Film"},
        {"/a/.hidden", ""}, {"/a/b/", ""}, {"", ""}, {"C:\\Sons\\x.mp3", "C:\\Sons\\x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extraire_Nom_Fichier(c.path), c.name) << c.path.toStdString();
}

TEST_F(Associations, AnAudioListWithAVideoFileAssociatesTheOthers)
{
    // As an lvx block gives them: element 0 unused, one file with video, one that is no medium.
    // A tagged MP3 is a sound file as its untagged copy is.
    const QStringList list{"",
                           media("tone.wav"),
                           media("video_only.avi"),
                           media("tone.mp3"),
                           media("id3v1_v2.mp3"),
                           media("not_media.avi")};
    // The count 5 leaves out the unused element 0, so it is one less than the size of the list.
    Ajouter_Media(media("two_audio.avi"), list, 5, false, "film", 1, 1);
    // The boxes come in list order, and a refused file does not stop the ones after it.
    EXPECT_EQ(takeBoxes(), (QStringList{videoRefused(), unreadable(media("not_media.avi"))}));
    ASSERT_EQ(Nombre_Entrees(), 1);
    const Entree_Playlist& e = Playlist[1];
    // Five files less the two refused leave three, numbered without a gap: the tagged MP3, fourth
    // in the list, becomes number 3. The vector has four elements because its element 0 is unused
    // as well.
    ASSERT_EQ(e.Nb_Audios, 3);
    ASSERT_EQ(e.Audios.size(), 4u);
    EXPECT_EQ(e.Audios[1].Fichier, media("tone.wav"));
    EXPECT_EQ(e.Audios[1].Nom, "tone");
    EXPECT_EQ(e.Audios[1].Duree_Texte, "0:00:02");
    EXPECT_EQ(e.Audios[1].Type_Media, "WAV");
    EXPECT_EQ(e.Audios[2].Type_Media, "MPEG");
    EXPECT_EQ(e.Audios[3].Type_Media, "MPEG");
    EXPECT_EQ(e.Audios[3].Duree_Texte, "0:00:02");
    // The entry's own analysis was copied before the audio files were analysed.
    EXPECT_EQ(e.Type_Media, "AVI");
    EXPECT_EQ(e.Nb_Streams, 2);
    EXPECT_EQ(Frm_PlayList->Lbl_NB_Audio_associé.Caption(), "3");
}

// Asso_Audio is false for a medium without video, yet it does not block the association.
TEST_F(Associations, AMediumWithoutVideoTakesAudioFilesAllTheSame)
{
    Ajouter_Media(media("tone.wav"), {"", media("tone.mp3")}, 1, false, "song", 1, 1);
    ASSERT_EQ(Nombre_Entrees(), 1);
    EXPECT_FALSE(Playlist[1].Asso_Audio);
    EXPECT_EQ(Playlist[1].Nb_Audios, 1);
}

TEST_F(Associations, AFileWithVideoIsRefused)
{
    addEntry("a");
    Associer_Audio(1, media("video_only.avi"), "video_only");
    // The refusal shows one box and leaves both the entry and the list on the form as they were.
    EXPECT_EQ(takeBoxes(), QStringList{videoRefused()});
    EXPECT_EQ(boxes->boxes.back().icon, forms::vbCritical);
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListCount(), 0);
}

TEST_F(Associations, AnEntryHoldsAtMost32767AudioFiles)
{
    // The count is a 16-bit number: the file after the 32767th is an overflow, and the entry
    // keeps what it held.
    addEntry("a");
    Entree_Playlist& e = Playlist[1];
    // The full entry is built by hand, so no 32767 files have to be analysed. With the unused
    // element 0 the vector needs 32768 elements.
    e.Nb_Audios = 32767;
    e.Audios.resize(32768, Audio_Asso{media("tone.wav"), "tone", "0:00:02", "WAV"});
    EXPECT_EQ(failureNumber([] { Associer_Audio(1, media("tone.mp3"), "tone"); }), runtime::ErrOverflow);
    // The overflow has to be raised before anything is changed: the count, the vector and the list
    // on the form are all checked for a half-finished addition.
    EXPECT_EQ(e.Nb_Audios, 32767);
    EXPECT_EQ(e.Audios.size(), 32768u);
    EXPECT_EQ(e.Audios.back().Fichier, media("tone.wav"));
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListCount(), 0);
}

TEST_F(Associations, TheFirstFileOfTheEntryInPlayReopensItStopped)
{
    Ajouter_Media(media("video_only.avi"), Bloc_Lvx.Liste_Audio, 0, false, "film", 1, 1);
    ASSERT_EQ(Piste_Courante, 1);
    // Playback has to be running first, otherwise the stop checked below would prove nothing.
    Module_Player::Lancer_Lecture();
    ASSERT_TRUE(Module_Player::Lecture_En_Cours);
    // The starting point for the count of 1 below: this video brings no sound of its own, so the
    // renderer found later belongs to the associated file.
    ASSERT_EQ(soundRenderers(), 0);
    Audio_Courant = 0;

    Associer_Audio(1, media("tone.wav"), "tone");
    EXPECT_EQ(takeBoxes(), QStringList());
    // No sound was chosen: the associated file is, and it is rendered into the reopened graph.
    EXPECT_EQ(Audio_Courant, 1);
    ASSERT_TRUE(Module_Player::Media_Ouvert());
    EXPECT_EQ(soundRenderers(), 1);
    EXPECT_FALSE(Module_Player::Lecture_En_Cours);
    EXPECT_FALSE(Frm_Player->Timer.Enabled());
    EXPECT_EQ(Module_Player::Media_Position.CurrentPosition(), 0);
    EXPECT_EQ(Frm_Player->Mnu_Audio_Secondaire(1).Caption(), "tone");
    // Rows of the list count from 0, while audio files and menu items count from 1: file 1 is row
    // 0, and the second file is row 1.
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.List(0), "tone");
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListIndex(), 0);

    // A second file rebuilds the menus only.
    const graph::IMediaControl graph = Module_Player::Media_Control;
    // Audio_Courant is already 1 here, so there is no need to reopen the medium; the unchanged
    // control shows that the graph was kept.
    Associer_Audio(1, media("tone.mp3"), "second");
    EXPECT_EQ(Module_Player::Media_Control, graph);
    EXPECT_EQ(Playlist[1].Nb_Audios, 2);
    EXPECT_EQ(Frm_Player->Mnu_Audio_Secondaire(2).Caption(), "second");
    EXPECT_EQ(Frm_PlayList->Lst_Audio_Asso.ListIndex(), 1);
}

TEST_F(Associations, AFileForAnotherEntryLeavesPlaybackAlone)
{
    Ajouter_Media(media("two_audio.avi"), Bloc_Lvx.Liste_Audio, 0, false, "film", 1, 1);
    addEntry("other");
    const graph::IMediaControl graph = Module_Player::Media_Control;
    // A value other than 0 or 1, so that a reset or a switch to the new file would show.
    Audio_Courant = 2;
    Associer_Audio(2, media("tone.wav"), "tone");
    EXPECT_EQ(Playlist[2].Nb_Audios, 1);
    EXPECT_EQ(Playlist[1].Nb_Audios, 0);
    EXPECT_EQ(Module_Player::Media_Control, graph);
    EXPECT_EQ(Audio_Courant, 2);
    // The menu item may be missing or merely hidden. Exists is asked first so that a missing item
    // is not indexed.
    EXPECT_FALSE(Frm_Player->Mnu_Audio_Secondaire.Exists(1) && Frm_Player->Mnu_Audio_Secondaire(1).Visible());
}

// A title inside the file wins over the name passed in. Without one, the name is cut at its first
// dot, so "film.fr.sub" gives "film".
TEST_F(Associations, TheSubtitleTitleComesFromTheFileOrItsName)
{
    struct Case {
        QByteArray title;
        QString name, expected;
    } const cases[] = {
        {"Named", "film.fr.sub", "Named"},
        {"", "film.fr.sub", "film"},
        {"", "film", "film"},
    };
    addEntry("a");
    // Associer_Sous_Titre takes no entry number and works on the selected entry, so one has to be
    // selected first.
    Selectionner_Derniere_Entree();
    write("film.fr.sub", subtitleFile("Hello"));
    write("named.sub", subtitleFile("Hello", "Named"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // The third case reads film.fr.sub under the name "film": the fallback title comes from
        // the name argument, not from the path.
        const QString file = path(c.title.isEmpty() ? "film.fr.sub" : "named.sub");
        // Cleared on each pass, otherwise the flag left by the pass before would satisfy the check
        // below.
        Module_Player::ST_Charge = false;
        Associer_Sous_Titre(file, c.name);
        const Infos_ST& st = Playlist[1].Sous_Titre;
        EXPECT_EQ(st.Fichier, file);
        EXPECT_EQ(st.Titre, c.expected);
        EXPECT_EQ(Module_Subtitle::ST_Titre, c.expected);
        EXPECT_EQ(st.Auteur, "Someone");
        EXPECT_EQ(st.Source, "DVD");
        EXPECT_EQ(st.Decallage, 3);
        EXPECT_TRUE(Module_Player::ST_Charge);
        EXPECT_EQ(Frm_PlayList->Lbl_Fich_ST.Caption(), file);
    }
}

TEST_F(Associations, ASubtitleFileThatCannotBeReadChangesNothing)
{
    addEntry("a");
    Selectionner_Derniere_Entree();
    Associer_Sous_Titre(path("absent.sub"), "absent.sub");
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, "");
    EXPECT_EQ(Frm_PlayList->Lbl_Fich_ST.Caption(), "");
    EXPECT_FALSE(Module_Player::ST_Charge);
}

TEST_F(Associations, TheSubtitlesInMemoryStayThoseOfTheEntryInPlay)
{
    write("own.sub", subtitleFile("Own line"));
    write("other.sub", subtitleFile("Other line"));
    // The time holds a letter, so reading fails inside the script, after the file has been opened.
    write("broken.sub", "[BEGIN]\r\n****\r\n[00:00:0x]\r\nBroken\r\n[END]\r\n");
    Ajouter_Media(media("video_only.avi"), Bloc_Lvx.Liste_Audio, 0, false, "film", 1, 1);
    Associer_Sous_Titre(path("own.sub"), "own.sub");
    addEntry("other");
    Selectionner_Derniere_Entree();
    // Selecting the second entry has not replaced the subtitles of the first, which is still in
    // play.
    ASSERT_EQ(Module_Subtitle::Ligne1_ST(1), "Own line");

    for (const char* file : {"other.sub", "broken.sub"}) {
        SCOPED_TRACE(file);
        // Both values are set as if a subtitle were pending, so that "Aucun" below can come from
        // nothing but the association. It is expected for the broken file too.
        Module_Subtitle::Heure_ST_Suivant = "00:00:01";
        Module_Subtitle::Num_ST_Suivant = 1;
        Associer_Sous_Titre(path(file), file);
        EXPECT_EQ(Module_Subtitle::Ligne1_ST(1), "Own line");
        EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");
    }
    // The broken file came last, yet the entry keeps other.sub: a failed read does not overwrite
    // the association.
    EXPECT_EQ(Playlist[2].Sous_Titre.Fichier, path("other.sub"));
    EXPECT_EQ(Playlist[1].Sous_Titre.Fichier, path("own.sub"));
    EXPECT_EQ(Module_Subtitle::ST_Delai, 3);
}

} // namespace
