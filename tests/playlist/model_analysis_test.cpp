// Media analysis on the generated media: what each kind of file gives, the box for a file that is
// no medium, the duration text, and that no analysis graph outlives its analysis.
#include "model_fixture.h"

#include "platform/runtime/failure.h"
#include "player/Module_Player.h"

using namespace Module_PlayList;

namespace {

using Analysis = ModelTest;

TEST_F(Analysis, EachKindOfMedium)
{
    struct Case {
        const char* file;
        QString type;
        bool video;
        bool sound;
        int streams;
        QString size;
        QString duration;
    } const cases[] = {
        {"two_audio.avi", "AVI", true, true, 2, "160x120", "0:00:02"},
        {"two_mp3.avi", "AVI", true, true, 2, "160x120", "0:00:02"},
        {"video_only.avi", "AVI", true, false, 0, "160x120", "0:00:02"},
        {"program.mpg", "MPEG", true, true, 1, "160x120", "0:00:02"},
        {"tone.wav", "WAV", false, true, 1, "--", "0:00:02"},
        {"tone.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
        {"tone.mp2", "MPEG", false, true, 1, "--", "0:00:02"},
        // tone.mp3 behind each kind of tag gives what tone.mp3 gives
        {"id3v2.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
        {"id3v2_picture.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
        {"id3v1.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
        {"id3v1_v2.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
        {"ape.mp3", "MPEG", false, true, 1, "--", "0:00:02"},
    };
    const int before = graph::livePipelines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Ajouter_Media(media(c.file), Bloc_Lvx.Liste_Audio, 0, false, c.file, 1, 0);
        ASSERT_EQ(takeBoxes(), QStringList());
        const Entree_Playlist& e = Playlist.at(static_cast<size_t>(Nombre_Entrees()));
        EXPECT_EQ(e.Titre, c.file);
        EXPECT_EQ(e.Media, media(c.file));
        EXPECT_EQ(e.Type_Media, c.type);
        EXPECT_EQ(e.Video_Presente, c.video);
        EXPECT_EQ(e.Asso_Audio, c.video);
        EXPECT_EQ(e.Audio_Present, c.sound);
        EXPECT_EQ(e.Nb_Streams, c.streams);
        EXPECT_EQ(e.Taille, c.size);
        EXPECT_EQ(e.Duree_Texte, c.duration);
        EXPECT_NEAR(e.Duree, 2.0, 0.15);
    }
    // Only the playback graph of the first entry, opened when it was added, is left.
    EXPECT_EQ(graph::livePipelines(), before + 1);
    EXPECT_TRUE(Module_Player::Media_Ouvert());
}

TEST_F(Analysis, AFileThatIsNoMediumIsOneBoxAndFalse)
{
    for (const QString& file : {media("not_media.avi"), media("truncated.avi"), path("absent.avi"), dir.path()}) {
        SCOPED_TRACE(file.toStdString());
        // Counted afresh for each file, so that a graph left behind by a failed analysis is
        // reported against the file that caused it.
        const int before = graph::livePipelines();
        EXPECT_FALSE(Lire_Infos_Media(file));
        ASSERT_EQ(takeBoxes(), QStringList{unreadable(file)});
        EXPECT_EQ(boxes->boxes.back().icon, forms::vbCritical);
        EXPECT_EQ(boxes->boxes.back().title, "Lunavex");
        EXPECT_EQ(graph::livePipelines(), before);
    }
}

TEST_F(Analysis, ASoundFileLeavesTheVideoSizeOfTheAnalysisBefore)
{
    ASSERT_TRUE(Lire_Infos_Media(media("video_only.avi")));
    // No generated medium is 720x576 (the film is 160x120), so finding these values afterwards
    // shows that the sound file neither cleared nor rewrote them, though it did set
    // Info_Video_Presente to false.
    Info_Largeur = 720;
    Info_Hauteur = 576;
    ASSERT_TRUE(Lire_Infos_Media(media("tone.wav")));
    EXPECT_EQ(Module_Player::Type_Media_Analyse, "WAV");
    EXPECT_FALSE(Info_Video_Presente);
    EXPECT_EQ(Info_Largeur, 720);
    EXPECT_EQ(Info_Hauteur, 576);
}

// An ADPCM wave file is as long as its sound (2.27 s and 2.30 s), not as the wave parser's byte
// rate makes it (half that).
TEST_F(Analysis, AnAdpcmWaveFileIsAsLongAsItsSound)
{
    for (const auto& [file, seconds] : {std::pair{"ima.wav", 2.267}, std::pair{"ms_fact.wav", 2.300}}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(Lire_Infos_Media(media(file)));
        EXPECT_EQ(Module_Player::Type_Media_Analyse, "WAV");
        EXPECT_TRUE(Info_Audio_Present);
        EXPECT_NEAR(Info_Duree, seconds, 0.001);
        EXPECT_EQ(Info_Duree_Texte, "0:00:02");
    }
}

TEST_F(Analysis, AnalysingLeavesTheMediumInPlayAlone)
{
    Ajouter_Media(media("two_audio.avi"), Bloc_Lvx.Liste_Audio, 0, false, "film", 1, 0);
    // Adding the first entry opened it; this handle is compared afterwards to show that the player
    // still holds the same graph and not a reopened one.
    const graph::IMediaControl playing = Module_Player::Media_Control;
    ASSERT_TRUE(playing);
    ASSERT_TRUE(Lire_Infos_Media(media("tone.mp3")));
    EXPECT_EQ(Module_Player::Media_Control, playing);
    EXPECT_NEAR(Module_Player::Media_Position.Duration(), 2.0, 0.15);
}

// A tie goes to the even second: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the split into
// hours, so 3599.5 becomes 3600 and reads 1:00:00, and 32767.4 becomes 32767, which is 9 hours, 6
// minutes and 7 seconds.
TEST(AnalysisDuration, WholeSecondsHalvesToEvenAsATimeOfDay)
{
    struct Case {
        double seconds;
        QString text;
    } const cases[] = {
        {0, "0:00:00"}, {125.4, "0:02:05"}, {2.5, "0:00:02"}, {3.5, "0:00:04"},
        {3599.5, "1:00:00"}, {32767.4, "9:06:07"},
    };
    for (const Case& c : cases) {
        Noter_Duree(c.seconds);
        EXPECT_EQ(Info_Duree_Texte, c.text) << c.seconds;
        // The number itself is kept unrounded, hence the exact comparison.
        EXPECT_EQ(Info_Duree, c.seconds);
    }
    // Too long for its text: refused, the text of the analysis before stays.
    for (const double seconds : {32767.5, 40000.0}) {
        // A text neither duration would give, set again each turn, so that a write made before the
        // refusal shows. 32767.5 is the first value refused: the tie goes to 32768, one past the
        // largest 16-bit number.
        Info_Duree_Texte = "0:00:07";
        try {
            Noter_Duree(seconds);
            ADD_FAILURE() << seconds << " was accepted";
        } catch (const runtime::Failure& failure) {
            EXPECT_EQ(failure.Number, runtime::ErrOverflow);
        }
        EXPECT_EQ(Info_Duree_Texte, "0:00:07");
    }
}

} // namespace
