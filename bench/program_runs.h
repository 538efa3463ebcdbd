#pragma once
// The real program as the benchmarks that watch and hear it start it: from a program folder of
// its own (a copy of the built program with its language file and skin), with the settings as
// shipped, on the benchmark's display, playing a playlist from the command line.
#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "support/sound_server.h"

namespace bench {

// What the benchmarks that play to a sound server of their own begin with: the application, its
// arguments (PROGRAM_FOLDER MEDIA_FOLDER PAIRS) and the server. When an argument is missing or
// the server did not start, it is said and `failure` is the exit status.
struct PlayingBench {
    PlayingBench(int& argc, char** argv);

    QCoreApplication app;
    QString program;  // the program folder
    QString media;    // the folder of tools/make-media's media
    int pairs = 0;
    std::optional<sound_test::SoundServer> server;
    int failure = 0;
};

// An M3U playlist of `files` at `path`, each entry `seconds` long; false when it cannot be written.
bool writeM3u(const QString& path, const QStringList& files, int seconds);

// A player running until this goes, when it is ended.
class Playing {
public:
    Playing(const QString& program, const QStringList& arguments, const QString& folder = {});
    ~Playing();
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;

private:
    QProcess process_;
};

// The program of `folder` playing `playlist` (--play).
std::unique_ptr<Playing> playProgram(const QString& folder, const QString& playlist);

// A reference player (gst-launch-1.0, gst-play-1.0) run until it ends on its own, or `ms` have
// passed; false when it failed.
bool runToTheEnd(const QString& program, const QStringList& arguments, int ms);

} // namespace bench
