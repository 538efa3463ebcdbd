// What the control window shows about the entry in play: number, title, subtitle indicators and
// title, and the sound selected for a video that offers a choice.
#include <gtest/gtest.h>

#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Module_Subtitle.h"

#include "control_support.h"

namespace control_test {
namespace {

using namespace Module_Player;
using Module_Language::Texte;
using Module_PlayList::Entree_Playlist;

using Information = Control;

// Builds an entry in memory, with no media file behind it. The subtitle title is always filled in,
// so an empty subtitle label in a case comes from the display's own choice, not from a missing
// title.
Entree_Playlist Entree(bool video, int16_t streams, QStringList associated)
{
    Entree_Playlist e;
    e.Titre = "Film.avi";
    e.Video_Presente = video;
    e.Nb_Streams = streams;
    for (const QString& name : associated) {
        Module_PlayList::Audio_Asso a;
        a.Nom = name;
        e.Audios.push_back(a);
    }
    e.Nb_Audios = static_cast<int16_t>(associated.size());
    e.Sous_Titre.Titre = "Sub title";
    return e;
}

// Sets the playlist and the player's globals by hand, then calls Afficher_Infos_Lecteur once per
// case, so no medium has to be opened for the labels to be checked.
TEST_F(Information, TheLabelsFollowTheEntryInPlay)
{
    const struct {
        const char* name;
        Entree_Playlist entry;
        // The sound counts from 1 through the entry's own streams, then its associated files: with
        // one stream and Commentary.wav, sound 2 is the file; with two streams, sound 2 is the
        // second stream.
        int16_t track, sound;
        bool loaded, shown;
        QString rank, title;
        bool st0, st1;
        QString subtitle;
        // Expected for a video with two own streams or with an associated file; the audio-only
        // entry leaves it off although it has two streams and a file.
        bool ml;
        QString soundLabel;
    } cases[] = {
        {"empty playlist", {}, 0, 0, false, false, "", Texte(1101), false, false, "", false, ""},
        {"subtitles loaded, off", Entree(true, 1, {}), 1, 1, true, false, "1", "Film.avi", true, false,
         "Sub title", false, ""},
        {"subtitles loaded, shown", Entree(true, 1, {}), 1, 1, true, true, "1", "Film.avi", false, true,
         "Sub title", false, ""},
        {"no subtitle file", Entree(true, 1, {}), 1, 1, false, true, "1", "Film.avi", false, false, "", false, ""},
        {"audio only, two streams", Entree(false, 2, {"b.wav"}), 1, 2, false, false, "1", "Film.avi", false,
         false, "", false, ""},
        {"two own streams, the second", Entree(true, 2, {}), 3, 2, false, false, "3", "Film.avi", false, false,
         "", true, Texte(1102) + "2"},
        {"one stream, associated file chosen", Entree(true, 1, {"Commentary.wav"}), 1, 2, false, false, "1",
         "Film.avi", false, false, "", true, "Commentary.wav"},
        {"no stream information, selection past the files", Entree(true, -3, {"a.wav"}), 1, 3, false, false,
         "1", "Film.avi", false, false, "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module_PlayList::Playlist.assign(1, {});
        if (c.track == 0) {
            Module_PlayList::Playlist[0] = c.entry;
        } else {
            // Index 0 is a filler, so a track number is also its index: for track 3 the resize
            // gives indexes 0 to 2 and the push puts the entry at 3.
            Module_PlayList::Playlist.resize(c.track);
            Module_PlayList::Playlist.push_back(c.entry);
        }
        Piste_Courante = c.track;
        Audio_Courant = c.sound;
        ST_Charge = c.loaded;
        Module_Subtitle::Affichage_ST = c.shown;
        Afficher_Infos_Lecteur();
        const Frm_Player_Window& f = player();
        EXPECT_EQ(f.Lbl_Affichage_Rang.Caption(), c.rank);
        EXPECT_EQ(f.Lbl_Affichage_Fichier.Caption(), c.title);
        EXPECT_EQ(f.Img_Temoin_ST(0).Visible(), c.st0);
        EXPECT_EQ(f.Img_Temoin_ST(1).Visible(), c.st1);
        EXPECT_EQ(f.Lbl_Affichage_Sub.Caption(), c.subtitle);
        EXPECT_EQ(f.Img_Temoin_ML.Visible(), c.ml);
        EXPECT_EQ(f.Lbl_Affichage_ML.Caption(), c.soundLabel);
    }
}

// Opening a real entry shows it: two own streams, the first chosen.
TEST_F(Information, OpeningAnEntryShowsIt)
{
    Play({Film});
    EXPECT_EQ(player().Lbl_Affichage_Rang.Caption(), "1");
    EXPECT_EQ(player().Lbl_Affichage_Fichier.Caption(), "two_audio.avi");
    EXPECT_TRUE(player().Img_Temoin_ML.Visible());
    // Play sets no sound itself, so the 1 has to come from the opening.
    EXPECT_EQ(player().Lbl_Affichage_ML.Caption(), Texte(1102) + "1");
}

} // namespace
} // namespace control_test
