#pragma once
// The private sound server's monitor recorded as sound_test::SoundServer::Recording records it,
// each block of samples stamped with the monotonic clock as it arrives, so that a sample of the
// recording can be set beside a moment seen on the screen. Start it once a SoundServer has
// pointed this process at its server.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC on Linux, as the screen is watched with it too.
using Clock = std::chrono::steady_clock;

class TimedRecording {
public:
    // Starts parec and waits (up to 5 s) for its first samples; ok() is false when none came.
    TimedRecording();
    ~TimedRecording();
    TimedRecording(const TimedRecording&) = delete;
    TimedRecording& operator=(const TimedRecording&) = delete;

    bool ok() const { return received_ > 0; }
    // Ends the recording; what follows reads it.
    void stop();

    const std::vector<int16_t>& samples() const { return samples_; }
    // When sample `i` reached the monitor, as near as the arrivals tell: the block that arrived
    // soonest after its samples were due sets the recording's start; the monitor's own latency
    // (the same for any player) is left in.
    Clock::time_point timeOf(std::size_t i) const;

private:
    void read();

    pid_t pid_ = -1;
    int output_ = -1;  // the read end of parec's standard output
    std::thread reader_;
    std::atomic<std::size_t> received_{0};
    std::vector<int16_t> samples_;
    Clock::duration start_ = Clock::duration::max();  // since the clock's epoch
};

} // namespace bench
