// The control window's clock: the progress bar, the elapsed and remaining time, the end of an
// entry, the subtitle due, seeking with the track and the time mode.
#include <gtest/gtest.h>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "subtitles/Frm_Subtitle.h"
#include "subtitles/Module_Subtitle.h"

#include "control_support.h"

namespace control_test {
namespace {

using namespace Module_Player;
using Module_Language::Texte;

class Clock : public Control {
protected:
    static QString Time() { return player().Lbl_Affichage_Temps.Caption(); }
    static int Fill() { return player().Img_Avancement.Width(); }
    static void Tick() { player().Timer.Tick(); }
    static void Press(float x) { player().Lbl_Avancement_MouseDown(forms::vbLeftButton, 0, x, 60); }
    static void Drag(float x) { player().Lbl_Avancement_MouseMove(forms::vbLeftButton, 0, x, 60); }
    static double Position() { return Media_Position.CurrentPosition(); }
};

TEST_F(Clock, TheTickShowsTheElapsedOrTheRemainingTime)
{
    Play({Film});
    const double d = Duree_Media;
    ASSERT_GT(d, 1.9);
    const struct {
        int16_t mode;
        double at;
        const char* time;
        int fill;
    } cases[] = {
        {1, 0, "00:00:00", 0},
        {1, 1.2, "00:00:01", 186},
        {2, 0, "00:00:02", 0},
        {2, 1.2, "00:00:01", 186}, // the graph's duration less the position
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.at);
        PausedAt(c.at);
        Type_Temps = c.mode;
        Tick();
        EXPECT_EQ(Time(), c.time);
        EXPECT_NEAR(Fill(), c.fill, 1) << "310 pixels for the whole medium";
        EXPECT_TRUE(player().Timer.Enabled()) << "pause leaves the clock on";
    }
}

// The medium ends at the tick whose position reaches the entry's duration, not before; the last
// entry of a list that does not repeat stays open at 0.
TEST_F(Clock, AnEntryEndsWhenThePositionReachesItsDuration)
{
    for (double beyond : {0.0, 0.01}) {
        SCOPED_TRACE(beyond);
        Play({Film});
        PausedAt(1.0);
        Entree_Courante().Duree = Position() + beyond;
        player().Lbl_Affichage_Temps.setCaption("before");
        Tick();
        if (beyond == 0) {
            EXPECT_FALSE(player().Timer.Enabled());
            EXPECT_TRUE(Media_Ouvert());
            EXPECT_EQ(Position(), 0);
            EXPECT_EQ(Time(), "00:00:00");
            EXPECT_EQ(Fill(), 0);
        } else {
            EXPECT_TRUE(player().Timer.Enabled());
            EXPECT_EQ(Time(), "00:00:01");
        }
    }
}

// "B" moves two seconds on: near the end the next tick opens the next entry and plays it.
TEST_F(Clock, TheBKeyNearTheEndLetsTheNextTickEndTheMedium)
{
    Play({Film, Tone});
    PausedAt(Duree_Media - 1);
    Key('B');
    EXPECT_EQ(Piste_Courante, 1);
    Tick();
    EXPECT_EQ(Piste_Courante, 2);
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_EQ(Entree_Courante().Type_Media, "WAV");
    EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");
}

TEST_F(Clock, ATickWithoutAMediumChangesNothing)
{
    Play({Film});
    Liberer_Graphe();
    player().Lbl_Affichage_Temps.setCaption("kept");
    Tick();
    EXPECT_EQ(Time(), "kept");
    EXPECT_TRUE(boxes->boxes.empty());
}

// A press seeks to X / 4650 of the medium (X in twips over the 310 pixels of the track) and the
// fill follows the mouse.
TEST_F(Clock, APressOnTheTrackSeeks)
{
    Play({Film});
    const double d = Duree_Media;
    const struct {
        float x;
        int fill;
    } cases[] = {{0, 0}, {1162.5f, 78}, {2325, 155}, {4635, 309}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        PausedAt(0.5);
        Press(c.x);
        EXPECT_TRUE(player().Glisser_Avancement);
        EXPECT_NEAR(Position(), c.x / 4650 * d, 0.05);
        EXPECT_EQ(Fill(), c.fill);
        player().Lbl_Avancement_MouseUp(forms::vbLeftButton, 0, c.x, 60);
        EXPECT_FALSE(player().Glisser_Avancement);
    }
}

// Only a drag seeks, and only strictly inside the track's ends.
TEST_F(Clock, ADragSeeksInsideTheTrackOnly)
{
    Play({Film});
    const double d = Duree_Media;
    PausedAt(0.5);
    Drag(3000);
    EXPECT_NEAR(Position(), 0.5, 0.05) << "a move without a press";

    Press(1000);
    const struct {
        float x;
        double expected;
    } moves[] = {{3000, 3000 / 4650.0}, {4650, 3000 / 4650.0}, {6000, 3000 / 4650.0},
                 {0, 3000 / 4650.0}, {-200, 3000 / 4650.0}, {4000, 4000 / 4650.0}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.x);
        Drag(m.x);
        EXPECT_NEAR(Position(), m.expected * d, 0.05);
        EXPECT_NEAR(Fill(), m.expected * 310, 1);
    }
    player().Lbl_Avancement_MouseUp(forms::vbLeftButton, 0, 4000, 60);
    Drag(1500);
    EXPECT_NEAR(Position(), 4000 / 4650.0 * d, 0.05) << "the drag ended with the release";
}

// A medium whose length is unknown keeps an empty bar and cannot be sought into.
TEST_F(Clock, AMediumWithoutLengthKeepsAnEmptyBar)
{
    Play({Film});
    PausedAt(1.0);
    Duree_Media = 0;
    Press(2325);
    EXPECT_NEAR(Position(), 1.0, 0.05);
    EXPECT_EQ(Fill(), 0);
    Drag(3000);
    EXPECT_NEAR(Position(), 1.0, 0.05);
    Tick();
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(Time(), "00:00:01");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(Clock, AClickOnTheTimeSwitchesItsModeAtTheNextTick)
{
    Play({Film});
    PausedAt(0.4);
    Tick();
    ASSERT_EQ(Time(), "00:00:00");
    player().Lbl_Affichage_Temps_Click();
    EXPECT_EQ(Type_Temps, 2);
    EXPECT_EQ(player().Lbl_Indic_Type_Temps.Caption(), Texte(102));
    EXPECT_EQ(Time(), "00:00:00") << "the text waits for the next tick";
    Tick();
    EXPECT_EQ(Time(), "00:00:02");
    player().Lbl_Affichage_Temps_Click();
    EXPECT_EQ(Type_Temps, 1);
    EXPECT_EQ(player().Lbl_Indic_Type_Temps.Caption(), Texte(101));
}

// The subtitles: shown at the tick whose elapsed time equals their start, in both time modes;
// a press on the track clears the band and the next tick looks the subtitle up from there.
class ClockSubtitles : public Clock {
protected:
    void SetUp() override
    {
        Clock::SetUp();
        Module_Config::Config.Sous_Titrage.Transparence = false; // the band's label shows the text
        engine_test::Entree_Playlist film = Analysed(Film);
        film.Sous_Titre.Fichier = WriteSubtitles("[BEGIN]\r\n\r\n[00:00:00]\r\nZero\r\n[00:00:01]\r\nOne\r\n[END]\r\n");
        SetPlaylist({film});
        Piste_Courante = 1;
        Lire_Entree_Courante();
        ASSERT_TRUE(ST_Charge);
        Release(5);
        ASSERT_TRUE(Module_Subtitle::Affichage_ST);
    }
    static QString Shown() { return Frm_Subtitle->Lbl_Subtitle.Caption(); }
};

TEST_F(ClockSubtitles, TheSubtitleFollowsTheElapsedTimeInBothModes)
{
    for (int16_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Type_Temps = mode;
        PausedAt(0);
        Module_Subtitle::Heure_ST_Suivant = "Aucun";
        Tick();
        EXPECT_EQ(Time(), mode == 1 ? "00:00:00" : "00:00:02");
        EXPECT_EQ(Shown(), "Zero\n");
        PausedAt(1.0);
        Tick();
        EXPECT_EQ(Shown(), "One\n");
    }
}

TEST_F(ClockSubtitles, TheDelayMarkShiftsEverySubtitle)
{
    // The file's own delay applies only while the playlist window's delay mark shows.
    Module_Subtitle::ST_Delai = 1;
    Frm_PlayList->Img_Option(1).setVisible(true);
    PausedAt(0);
    Module_Subtitle::Heure_ST_Suivant = "Aucun";
    Tick();
    EXPECT_EQ(Shown(), "\n") << "the first subtitle is due a second later";
    PausedAt(1.0);
    Tick();
    EXPECT_EQ(Shown(), "Zero\n");
    EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "00:00:02");

    Frm_PlayList->Img_Option(1).setVisible(false);
    Module_Subtitle::Heure_ST_Suivant = "Aucun";
    PausedAt(0);
    Tick();
    EXPECT_EQ(Shown(), "Zero\n") << "without the mark the delay is ignored";
}

TEST_F(ClockSubtitles, APressOnTheTrackClearsTheBandAndLooksUpAgain)
{
    PausedAt(0);
    Tick();
    ASSERT_EQ(Shown(), "Zero\n");
    Press(2325); // 1 s
    EXPECT_EQ(Shown(), "\n");
    EXPECT_EQ(Module_Subtitle::Heure_ST_Suivant, "Aucun");
    Tick();
    EXPECT_EQ(Shown(), "One\n") << "the subtitle due at the new position";
    Press(0);
    Tick();
    EXPECT_EQ(Shown(), "Zero\n");
}

} // namespace
} // namespace control_test
