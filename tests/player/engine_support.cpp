/*
 * Builds playlist entries from short descriptions of test media, loads them into the player and
 * measures the sound that comes out. A test usually fills the playlist with SetPlaylist(), opens
 * an entry with Load(), starts it, and then asks Heard() or Silent() about a renderer by its
 * index. Both work on the sample buffers of the shared capture and clear them for all renderers,
 * so earlier samples are gone after each question.
 */
#include "engine_support.h"

#include <gtest/gtest.h>

#include "localisation/Module_Config.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "subtitles/Module_Subtitle.h"
#include "support/test_support.h"

namespace engine_test {

Entree_Playlist Entry(const Media& media)
{
    Entree_Playlist e;
    e.Media = test_support::media(QString::fromLatin1(media.file));
    e.Titre = QString::fromLatin1(media.file);
    e.Type_Media = QString::fromLatin1(media.type);
    e.Video_Presente = media.video;
    e.Audio_Present = media.audio;
    e.Nb_Streams = static_cast<std::int16_t>(media.streams);
    // Every test medium lasts two seconds: the clock ends an entry there.
    e.Duree = 2;
    e.Duree_Texte = QStringLiteral("0:00:02");
    for (const QString& file : media.associated) {
        Module_PlayList::Audio_Asso a;
        a.Fichier = file.startsWith(u'/') ? file : test_support::media(file);
        a.Nom = file.section(u'/', -1);
        e.Audios.push_back(a);
    }
    e.Nb_Audios = static_cast<std::int16_t>(media.associated.size());
    e.Asso_Audio = e.Video_Presente;
    return e;
}

QStringList FilterNames() { return graph_test::filterNames(Module_Player::Media_Control); }

bool Connected(const QString& splitter, const QString& pin)
{
    // Any graph::Error on the way counts as not connected, so a false does not say which step
    // failed.
    try {
        graph_test::filterNamed(Module_Player::Media_Control, splitter).FindPin(pin).ConnectedTo();
        return true;
    } catch (const graph::Error&) {
        return false;
    }
}

void Engine::SetUp()
{
    ProgramFolder::SetUp();
    ASSERT_TRUE(startUp());
    // The opening animation would change the video window's height under the tests.
    Frm_display->Timer_Display.setEnabled(false);
    // The subtitle band's load leaves the subtitle cursor at "Aucun"; the tests start it empty.
    Module_Subtitle::Heure_ST_Suivant.clear();
}

void Engine::SetPlaylist(const std::vector<Entree_Playlist>& entries)
{
    // Entry 0 is a placeholder, so entry n is Playlist[n] while its row in the list box is n - 1.
    Module_PlayList::Playlist.assign(1, Entree_Playlist{});
    Frm_PlayList->Lst_Playlist.Clear();
    for (const Entree_Playlist& e : entries) {
        Module_PlayList::Playlist.push_back(e);
        Frm_PlayList->Lst_Playlist.AddItem(e.Titre);
    }
}

void Engine::Load(int number)
{
    Module_Player::Piste_Courante = static_cast<std::int16_t>(number);
    Module_Player::Charger_Entree(Module_Player::Entree_Courante().Media);
}

std::shared_ptr<graph::AudioCapture> Engine::Renderer(size_t i) const
{
    const auto all = capture.audio();
    return i < all.size() ? all[i] : nullptr;
}

void Engine::ClearSound() const
{
    for (const auto& a : capture.audio())
        a->clear();
}

std::vector<float> Engine::Listen(size_t i, int ms) const
{
    auto r = Renderer(i);
    if (!r) {
        ADD_FAILURE() << "no audio renderer " << i;
        return {};
    }
    // At 44100 Hz, 200 ms ask for 44100 * 200 / 1000 = 8820 samples. The wait gives up after 3
    // seconds, and what has arrived by then is returned.
    waitUntil([&] { return r->rate() > 0 && int(r->samples().size()) >= r->rate() * ms / 1000; }, 3000);
    return r->samples();
}

double Engine::Heard(size_t i, int ms) const
{
    ClearSound();
    Listen(i, 100); // what was on its way before
    ClearSound();
    auto r = Renderer(i);
    return r ? frequency(Listen(i, ms), r->rate()) : 0;
}

void Engine::PlayOn(double seconds)
{
    const double from = Module_Player::Media_Position.CurrentPosition();
    EXPECT_TRUE(waitUntil([&] { return Module_Player::Media_Position.CurrentPosition() >= from + seconds; }, 3000))
        << "the medium plays on from " << from;
}

bool Engine::Silent(size_t i, int ms) const
{
    ClearSound();
    pause(ms);
    auto r = Renderer(i);
    // Silent means that no sample arrived at all, not that the samples were zero; a missing
    // renderer gives false, so it cannot pass for silence.
    return r && r->samples().empty();
}

} // namespace engine_test
