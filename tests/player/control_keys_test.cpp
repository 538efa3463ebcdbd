// The keyboard command table: space, "B", the keypad digits and "f" on real media, and the
// other keys, which bring the control window back.
#include <functional>

#include <gtest/gtest.h>

#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

#include "control_support.h"

namespace control_test {
namespace {

using namespace Module_Player;

using Keys = Control;

TEST_F(Keys, SpaceAlternatesPauseAndPlayAndPlaysFromTheStartAfterAStop)
{
    Play({Film});
    ASSERT_TRUE(Lecture_En_Cours);
    Key(' ');
    EXPECT_FALSE(Lecture_En_Cours);
    EXPECT_TRUE(player().Timer.Enabled());
    const double paused = Media_Position.CurrentPosition();
    pause(300);
    EXPECT_NEAR(Media_Position.CurrentPosition(), paused, 0.01);
    Key(' ');
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_TRUE(waitUntil([&] { return Media_Position.CurrentPosition() > paused + 0.2; }, 2000));

    Key('1');
    ASSERT_FALSE(Lecture_En_Cours);
    Key(' ');
    EXPECT_TRUE(Lecture_En_Cours);
    EXPECT_TRUE(player().Timer.Enabled());
    EXPECT_LT(Media_Position.CurrentPosition(), 0.3) << "from position 0";
}

// Each digit of the keypad and "f" run the release of their button, in this order on a list of
// two films.
TEST_F(Keys, TheDigitsAndFRunTheirButtons)
{
    Play({Film, Film});
    const struct {
        int16_t key;
        std::function<bool()> done;
    } steps[] = {
        {'8', [] { return Volume == 5 && FrontVolume() == 5 && Basic_Audio.Volume() == -500; }},
        {'2', [] { return Volume == 4 && Basic_Audio.Volume() == -1000; }},
        {'3', [] { return !Lecture_En_Cours && player().Timer.Enabled(); }},
        {'5', [] { return Lecture_En_Cours; }},
        {'1', [] { return !Lecture_En_Cours && !player().Timer.Enabled(); }},
        {'6', [] { return Piste_Courante == 2 && Lecture_En_Cours; }},
        {'4', [] { return Piste_Courante == 1; }},
        {'f', [] { return Plein_Ecran; }},
        {'f', [] { return !Plein_Ecran; }},
        {'0', [this] { return boxes->fileDialogs.size() == 1; }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(static_cast<char>(s.key));
        Key(s.key);
        EXPECT_TRUE(s.done());
    }
}

// Letters are compared exactly; every other key restores a minimised control window and brings
// it to the front, medium or not; space and "B" need a medium.
TEST_F(Keys, OtherKeysBringTheControlWindowBack)
{
    Play({Film});
    PausedAt(0.5);
    for (int16_t key : {int16_t('7'), int16_t('9'), int16_t(27), int16_t('b'), int16_t('F'), int16_t('z')}) {
        SCOPED_TRACE(key);
        player().setWindowState(forms::vbMinimized);
        Key(key);
        EXPECT_EQ(player().WindowState(), forms::vbNormal);
        EXPECT_NEAR(Media_Position.CurrentPosition(), 0.5, 0.05);
        EXPECT_FALSE(Plein_Ecran);
        EXPECT_EQ(Volume, 4);
    }

    Liberer_Graphe();
    player().setWindowState(forms::vbMinimized);
    for (char key : {' ', 'B', '9'})
        Key(key);
    EXPECT_FALSE(Lecture_En_Cours);
    EXPECT_EQ(player().WindowState(), forms::vbNormal);
    EXPECT_TRUE(boxes->boxes.empty());
}

} // namespace
} // namespace control_test
