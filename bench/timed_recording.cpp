/*
 * Records the sound server's monitor through a parec child process and works out when each sample
 * was due. The constructor connects the child to a pipe, starts a thread in read() and waits for
 * its first block. While the thread runs, only the atomic `received_` may be read from outside;
 * stop() joins it, after which samples() and timeOf() can be used.
 */
#include "timed_recording.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/sound_server.h"

extern char** environ;

namespace bench {

namespace {

constexpr auto kRate = sound_test::kRate;

Clock::duration samplesTime(std::size_t n)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(n) / kRate));
}

} // namespace

TimedRecording::TimedRecording()
{
    int ends[2];
    if (pipe(ends) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::vector<std::string> words{"parec"};
    for (const QString& argument : sound_test::monitorRecorderArguments())
        words.push_back(argument.toStdString());
    std::vector<char*> arguments;
    // The pointers are taken once `words` is complete, since a growing vector would move its
    // strings and leave them dangling.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, arguments.data(), environ) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With this write end still open here, read() would never see the end of the pipe and stop()
    // would hang in its join.
    close(ends[1]);
    output_ = ends[0];
    if (pid_ < 0)
        return;
    reader_ = std::thread([this] { read(); });
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while (received_ == 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TimedRecording::~TimedRecording() { stop(); }

void TimedRecording::stop()
{
    // The child's exit closes the pipe, which ends the thread; only then may the descriptor be
    // closed. The resets make a second call, as from the destructor, harmless.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (reader_.joinable())
        reader_.join();
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
}

void TimedRecording::read()
{
    std::vector<char> bytes;
    char block[4096];
    for (;;) {
        const ssize_t n = ::read(output_, block, sizeof block);
        // The end of a player started meanwhile interrupts the read with its SIGCHLD.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Delay can only make a start estimate too late, so the earliest is kept. At 1000 samples
        // a second, 100 samples by 130 ms suggest a start at 30 ms, and 200 by 210 ms correct it
        // to 10 ms.
        const Clock::duration arrived = Clock::now().time_since_epoch();
        bytes.insert(bytes.end(), block, block + n);
        // A block may end in the middle of a 2-byte sample; the odd byte stays in `bytes` until
        // its other half arrives.
        const std::size_t count = bytes.size() / 2;
        // The last sample of the block was due `count` samples after the start.
        start_ = std::min(start_, arrived - samplesTime(count));
        received_ = count;
    }
    samples_.resize(bytes.size() / 2);
    std::memcpy(samples_.data(), bytes.data(), samples_.size() * 2);
}

Clock::time_point TimedRecording::timeOf(std::size_t i) const { return Clock::time_point(start_ + samplesTime(i)); }

} // namespace bench
