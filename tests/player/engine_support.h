#pragma once
// What the playback engine's tests share: the program started in a temporary folder on a
// 1024 x 768 screen, capturing renderers, playlists filled by hand (the media analysis is not
// involved), and listening to the sound that reached a renderer.
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/graph/capture.h"
#include "playlist/Module_PlayList.h"
#include "support/graph_test_support.h"
#include "support/program_folder.h"

namespace engine_test {

using Module_PlayList::Entree_Playlist;

// An entry for a file of the test media, with the facts the analysis would have found.
struct Media {
    const char* file;
    const char* type;   // "AVI", "MPEG", "WAV", "Autre"
    bool video;
    bool audio;
    int streams;
    QStringList associated = {};  // files of the test media (or paths), named after the file
};
Entree_Playlist Entry(const Media& media);

// Waiting while the event loop runs, and measuring sound: the graph tests' own helpers.
using graph_test::frequency;
using graph_test::level;
using graph_test::pause;
using graph_test::waitUntil;

// The filters of the playback graph.
QStringList FilterNames();
// The splitter output of that name in the playback graph, and whether it is connected.
bool Connected(const QString& splitter, const QString& pin);

class Engine : public ProgramFolder {
protected:
    void SetUp() override;

    // Puts the entries in the playlist (from 1) and its list rows.
    void SetPlaylist(const std::vector<Entree_Playlist>& entries);
    // Opens entry `number` as the playlist window would: Piste_Courante, then Charger_Entree.
    void Load(int number);

    std::shared_ptr<graph::AudioCapture> Renderer(size_t i) const;
    void ClearSound() const;
    // Plays on until `ms` of sound reached renderer `i` (3 s at most) and returns what it heard.
    std::vector<float> Listen(size_t i, int ms) const;
    // The frequency heard by renderer `i` over `ms`, after the sound in flight was dropped.
    double Heard(size_t i, int ms = 300) const;
    // Lets the open medium play on until its position is `seconds` further (3 s at most).
    static void PlayOn(double seconds);
    // Renderer `i` heard nothing during `ms` of playing.
    bool Silent(size_t i, int ms = 300) const;

    graph::CaptureRenderers capture;
};

} // namespace engine_test
