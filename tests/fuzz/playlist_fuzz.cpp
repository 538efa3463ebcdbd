// The whole program reading any bytes as a playlist file, its media analysed by the graph and
// ahead on worker threads, as when it runs: slow, for its reach into the analysis and playback.
//
// Analysis is cheap here all the same: the paths of the inputs mostly name no file and fail at
// once; the one medium of the scratch folder, "a.wav", is a tenth of a second of silence.
#include "fuzz_support.h"
#include "playlist_harness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzz_support::init();
        playlist_harness::startProgram(true);
        return true;
    }();
    (void)ready;
    playlist_harness::loadAndCheck(data, size);
    return 0;
}
