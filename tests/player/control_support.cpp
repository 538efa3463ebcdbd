/*
 * Puts the control window in a known state for each test and drives playback through the player's
 * own globals: entries are analysed, made the playlist, and the first is opened.
 */
#include "control_support.h"

#include <gtest/gtest.h>

#include "player/Module_Player.h"
#include "playlist/Module_PlayList.h"

namespace control_test {

void Control::SetUp()
{
    // Comes first because the start-up loads the window that player() dereferences.
    Engine::SetUp();
    Module_Player::Type_Temps = 1;
    Module_Player::Volume = 4;
    player().Img_Vol(4).ZOrder(forms::vbBringToFront);
}

void Control::TearDown()
{
    player().Timer.setEnabled(false);
    player().Glisser_Avancement = false;
    Engine::TearDown();
}

engine_test::Entree_Playlist Control::Analysed(const Media& media)
{
    engine_test::Entree_Playlist e = engine_test::Entry(media);
    EXPECT_TRUE(Module_PlayList::Lire_Infos_Media(e.Media)) << media.file;
    // The analysis leaves its result in a shared variable, so it is copied before another entry is
    // analysed.
    e.Duree = Module_PlayList::Info_Duree;
    return e;
}

void Control::Play(const std::vector<Media>& media)
{
    std::vector<engine_test::Entree_Playlist> entries;
    for (const Media& m : media)
        entries.push_back(Analysed(m));
    SetPlaylist(entries);
    Module_Player::Piste_Courante = 1;
    Module_Player::Lire_Entree_Courante();
    ASSERT_TRUE(Module_Player::Media_Ouvert());
}

void Control::PausedAt(double seconds)
{
    using namespace Module_Player;
    Media_Control.Pause();
    // Set by hand because the pause bypasses the button; the clock's timer is not touched.
    Lecture_En_Cours = false;
    Media_Position.CurrentPosition(seconds);
}

int Control::FrontVolume()
{
    // Qt lists sibling widgets in stacking order with the topmost last, so the last match is the
    // picture in front; -1 means no match.
    int front = -1;
    for (const QObject* child : player().children())
        for (int i = 0; i <= 6; ++i)
            if (child == player().Img_Vol(i).widget())
                front = i;
    return front;
}

QString Control::WriteSubtitles(const QByteArray& lines)
{
    write("film.sub", lines);
    return path("film.sub");
}

} // namespace control_test
