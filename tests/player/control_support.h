#pragma once
// What the control window's tests share: the engine's test set-up (the program started in a
// temporary folder, capturing renderers), entries of the test media with the duration the
// analysis finds, and a look at the control window.
#include <QString>
#include <vector>

#include "engine_support.h"
#include "player/Frm_Player.h"

namespace control_test {

using engine_test::Media;
using engine_test::pause;
using engine_test::waitUntil;

class Control : public engine_test::Engine {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frm_Player, loaded by the start-up.
    static Frm_Player_Window& player() { return *Frm_Player; }

    // An entry of the test media with the duration found by the analysis.
    static engine_test::Entree_Playlist Analysed(const Media& media);
    // Puts the entries in the playlist, opens the first and plays it.
    void Play(const std::vector<Media>& media);
    // Playback paused at `seconds` of the open medium.
    static void PausedAt(double seconds);

    static void Key(int16_t code) { player().Gestion_KeyPress(code); }
    static void Release(int16_t button) { player().Img_Btn_MouseUp(button, forms::vbLeftButton, 0, 0, 0); }
    // The level whose picture is in front of the seven volume pictures.
    static int FrontVolume();
    // A subtitle file in the program folder; its path.
    QString WriteSubtitles(const QByteArray& lines);
};

inline const Media Film{"two_audio.avi", "AVI", true, true, 2};
inline const Media Tone{"tone.wav", "WAV", false, true, 1};
inline const Media Mute{"video_only.avi", "AVI", true, false, 0};

} // namespace control_test
