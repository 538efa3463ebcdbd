#include "support/sound_server.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <cstdlib>

#include <QElapsedTimer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace sound_test {

QStringList monitorRecorderArguments()
{
    return {"-d", "nul.monitor", "--format=s16le", QStringLiteral("--rate=%1").arg(kRate), "--channels=1", "--raw",
            "--latency-msec=20"};
}

SoundServer::SoundServer()
{
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty() || QStandardPaths::findExecutable("parec").isEmpty()
        || QStandardPaths::findExecutable("pacat").isEmpty()) {
        why_ = QStringLiteral("pulseaudio, parec or pacat is not installed");
        return;
    }
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString socket = dir_.filePath("pulse/native");
    qputenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", dir_.filePath("pulse").toLocal8Bit());
    qputenv("PULSE_STATE_PATH", dir_.filePath("state").toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("PULSE_SINK", "nul");
    int status = -1;
    run("pulseaudio", {"--daemonize=yes", "--exit-idle-time=-1", "-n", "--disable-shm=yes",
                       "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=nul"},
        &status);
    QElapsedTimer t;
    t.start();
    while (run("pactl", {"info"}, &status), status != 0 && t.elapsed() < 5000)
        QThread::msleep(50);
    if (status != 0) {
        why_ = QStringLiteral("pulseaudio did not start");
        return;
    }
    // A null sink has no sound card to rewind: while no stream plays it renders far ahead, and
    // a new stream is heard only once that is through (up to two seconds). A quiet stream with a
    // short latency keeps it running the way a sound card's sink answers a new stream.
    keeper_.start("pacat", {"-p", "--latency-msec=20", "--raw", "/dev/zero"});
    keeper_.waitForStarted();
    QThread::msleep(300);
    ok_ = true;
}

SoundServer::~SoundServer()
{
    keeper_.kill();
    keeper_.waitForFinished();
    int status = 0;
    run("pactl", {"exit"}, &status);
    // A server that did not answer is ended through the process number it wrote down; the
    // folder is removed once the server has removed its files from it.
    QFile pid(dir_.filePath("pulse/pid"));
    if (status != 0 && pid.open(QIODevice::ReadOnly))
        if (const qint64 number = pid.readAll().trimmed().toLongLong(); number > 1)
            ::kill(pid_t(number), SIGTERM);
    QElapsedTimer t;
    t.start();
    while (QFileInfo::exists(dir_.filePath("pulse/pid")) && t.elapsed() < 2000)
        QThread::msleep(10);
    for (const char* name : {"PULSE_SERVER", "PULSE_SINK", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        qunsetenv(name);
}

QString SoundServer::run(const QString& program, const QStringList& arguments, int* status) const
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    if (status)
        *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

std::unique_ptr<SoundServer::Recording> SoundServer::record() const
{
    return std::make_unique<Recording>(dir_.filePath("recording.raw"));
}

SoundServer::Recording::Recording(const QString& path) : path_(path)
{
    parec_.setStandardOutputFile(path);
    parec_.start("parec", monitorRecorderArguments());
    parec_.waitForStarted();
    // The monitor may take a while to deliver its first samples: the recording begins once they
    // arrive, so that what follows is recorded as it happens.
    QElapsedTimer t;
    t.start();
    while (QFileInfo(path).size() == 0 && t.elapsed() < 5000)
        QThread::msleep(10);
}

SoundServer::Recording::~Recording()
{
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished();
    }
}

std::vector<int16_t> SoundServer::Recording::stop()
{
    parec_.terminate();
    parec_.waitForFinished(3000);
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    std::vector<int16_t> samples(std::size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

std::vector<int> windowsOf(const std::vector<int16_t>& samples, const Tones& tones)
{
    const std::size_t n = std::size_t(kWindow * kRate);
    std::vector<int> kinds;
    for (std::size_t i = 0; i + n <= samples.size(); i += n) {
        double energy = 0;
        int crossings = 0;
        for (std::size_t j = i; j < i + n; ++j) {
            energy += double(samples[j]) * samples[j];
            if (j > i && (samples[j - 1] < 0) != (samples[j] < 0))
                ++crossings;
        }
        if (std::sqrt(energy / double(n)) < 1000) {
            kinds.push_back(-1);
            continue;
        }
        const double f = crossings / 2.0 / kWindow;
        int kind = -2;
        for (std::size_t t = 0; t < tones.size(); ++t)
            if (std::abs(f - tones[t]) < tones[t] * 0.15)
                kind = int(t);
        kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::array<double, 3>> stepsHeard(const std::vector<int16_t>& samples)
{
    std::vector<std::array<double, 3>> playings;
    int last = -1;
    for (int kind : windowsOf(samples)) {
        if (kind < 0)
            continue;
        if (playings.empty() || (kind == 0 && last > 0))
            playings.push_back({0, 0, 0});
        playings.back()[kind] += kWindow;
        last = kind;
    }
    // A blip of a window or two at an end (the first samples of a stream, a click) is no playing.
    std::erase_if(playings, [](const auto& p) { return p[0] + p[1] + p[2] < 0.2; });
    return playings;
}

namespace {

// The longest run of quiet milliseconds in samples [from, to), in seconds.
double longestQuiet(const std::vector<int16_t>& samples, std::size_t from, std::size_t to)
{
    const std::size_t n = kRate / 1000;
    int run = 0, longest = 0;
    for (std::size_t i = from; i + n <= std::min(to, samples.size()); i += n) {
        const bool quiet = std::all_of(samples.begin() + long(i), samples.begin() + long(i + n),
                                       [](int16_t s) { return std::abs(int(s)) < 1000; });
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest) * double(n) / kRate;
}

} // namespace

std::vector<double> silencesBetweenPlayings(const std::vector<int16_t>& samples)
{
    const std::size_t n = std::size_t(kWindow * kRate);
    const std::vector<int> kinds = windowsOf(samples);
    std::vector<double> silences;
    // As in stepsHeard, a playing begins where the first step is heard after a later one; the
    // window across two steps heard without a pause between them may read as the middle step.
    int lastLater = -1;  // the last window of a later step, until the next playing begins
    for (int i = 0; i < int(kinds.size()); ++i) {
        const int kind = kinds[std::size_t(i)];
        if (kind > 0) {
            lastLater = i;
        } else if (kind == 0 && lastLater >= 0) {
            silences.push_back(longestQuiet(samples, std::size_t(lastLater) * n, std::size_t(i + 1) * n));
            lastLater = -1;
        }
    }
    return silences;
}

double firstHeard(const std::vector<int16_t>& samples)
{
    const std::vector<int> kinds = windowsOf(samples);
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] >= 0)
            return double(i) * kWindow;
    return -1;
}

std::vector<Stretch> runsOf(const std::vector<int16_t>& samples, const Tones& tones)
{
    const std::vector<int> kinds = windowsOf(samples, tones);
    std::vector<Stretch> runs;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        int kind = kinds[i];
        // One odd window between two of the same kind belongs to them.
        if (!runs.empty() && i + 1 < kinds.size() && kinds[i + 1] == runs.back().kind && kind != runs.back().kind)
            kind = runs.back().kind;
        if (runs.empty() || runs.back().kind != kind)
            runs.push_back({kind, 0});
        runs.back().seconds += kWindow;
    }
    // A stretch of a window or two (a click, a window across two tones) is left out, and what
    // stands on either side of it joins up.
    std::vector<Stretch> kept;
    for (const Stretch& s : runs) {
        if (s.seconds < 2.5 * kWindow)
            continue;
        if (!kept.empty() && kept.back().kind == s.kind)
            kept.back().seconds += s.seconds;
        else
            kept.push_back(s);
    }
    return kept;
}

} // namespace sound_test

namespace sound_test {

std::string describe(const std::vector<Stretch>& stretches)
{
    std::string text;
    for (const Stretch& s : stretches) {
        if (!text.empty())
            text += ", ";
        text += s.kind == -1 ? "silence" : s.kind == -2 ? "other" : "tone " + std::to_string(s.kind);
        text += " " + QString::number(s.seconds, 'f', 2).toStdString() + " s";
    }
    return text;
}

} // namespace sound_test
