#pragma once
// Hearing what the program plays: a PulseAudio server of the test's own, with a null sink on a
// private runtime folder (mode 0700, so no other client reaches it), and its monitor recorded
// while a test plays. What was heard of a file of tone steps is then read from the recording.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace sound_test {

inline constexpr int kRate = 44100;  // the recording's rate (mono, 16 bits)

// The arguments of parec that record the null sink's monitor, raw, at kRate, to standard output.
QStringList monitorRecorderArguments();

class SoundServer {
public:
    // Starts the server and points this process (and the programs it starts) at it: PULSE_SERVER,
    // XDG_RUNTIME_DIR. ok() is false when pulseaudio is missing or did not start.
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool ok() const { return ok_; }
    QString why() const { return why_; }

    // The sink's monitor, recorded from now until stop().
    class Recording {
    public:
        explicit Recording(const QString& path);
        ~Recording();
        // Ends the recording and returns its samples.
        std::vector<int16_t> stop();

    private:
        QProcess parec_;
        QString path_;
    };
    std::unique_ptr<Recording> record() const;

private:
    QString run(const QString& program, const QStringList& arguments, int* status = nullptr) const;

    QTemporaryDir dir_;
    QProcess keeper_;
    bool ok_ = false;
    QString why_;
};

// steps.wav holds three tones, 300, 600 and 1000 Hz, one second each.
using Tones = std::vector<double>;
// What the recording holds in 20 ms windows: the index of the tone it holds in `tones`, silence
// (-1) or anything else (-2).
std::vector<int> windowsOf(const std::vector<int16_t>& samples, const Tones& tones = {300, 600, 1000});
inline constexpr double kWindow = 0.02;

// The seconds of each step heard, for each playing of steps.wav in the recording, in order: a
// playing begins where the first step is heard after a later one. Blips shorter than 0.2 s in
// all are left out.
std::vector<std::array<double, 3>> stepsHeard(const std::vector<int16_t>& samples);
// The seconds of silence between one playing of steps.wav and the next, to the millisecond: from
// the end of a playing's last step to the next one's first, for each two playings in a row.
std::vector<double> silencesBetweenPlayings(const std::vector<int16_t>& samples);
// The time of the first window holding a step's tone, -1 when none does.
double firstHeard(const std::vector<int16_t>& samples);

// A stretch of windows of one kind: what it holds and how long it lasts.
struct Stretch {
    int kind;
    double seconds;
};
// The stretches of the recording, short gaps (one window of anything else) taken into the run they
// interrupt.
std::vector<Stretch> runsOf(const std::vector<int16_t>& samples, const Tones& tones = {300, 600, 1000});

// "0 0.60 s, silence 1.00 s, ...": the stretches in words, for a failure's message.
std::string describe(const std::vector<Stretch>& stretches);

} // namespace sound_test
