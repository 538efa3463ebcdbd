/*
 * Starts the players a benchmark measures and prepares what they play. PlayingBench checks the
 * command line before it starts the sound server and leaves the outcome in `failure`, which a
 * caller has to read before using `server`. playProgram() puts fresh settings into the program
 * folder and returns a Playing whose lifetime bounds the player's, while runToTheEnd() blocks
 * until its process ends or time runs out.
 */
#include "program_runs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace bench {

PlayingBench::PlayingBench(int& argc, char** argv) : app(argc, argv)
{
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER MEDIA_FOLDER PAIRS\n",
                     qPrintable(QFileInfo(args.value(0)).fileName()));
        failure = 2;
        return;
    }
    program = args[1];
    media = args[2];
    // Text that is not a number converts to 0, so "abc", "0" and "-3" all give one pair.
    pairs = std::max(1, args[3].toInt());
    server.emplace();
    if (!server->ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(server->why()));
        failure = 1;
    }
}

bool writeM3u(const QString& path, const QStringList& files, int seconds)
{
    QByteArray list = "#EXTM3U\r\n";
    // With 10 seconds, /m/a.b.ogg gives "#EXTINF:10,a.b" and then the path: only the last suffix
    // is dropped from the title.
    for (const QString& file : files)
        list += "#EXTINF:" + QByteArray::number(seconds) + "," + QFileInfo(file).completeBaseName().toUtf8() + "\r\n"
                + file.toUtf8() + "\r\n";
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(list) == list.size();
}

Playing::Playing(const QString& program, const QStringList& arguments, const QString& folder)
{
    process_.setWorkingDirectory(folder);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
    if (!process_.waitForStarted(5000))
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
}

Playing::~Playing()
{
    // After a failed start the process is already NotRunning, so there is nothing to kill or wait
    // for.
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

std::unique_ptr<Playing> playProgram(const QString& folder, const QString& playlist)
{
    const QDir dir(folder);
    // QFile::copy() does not overwrite, so settings left by an earlier run must go first.
    QFile::remove(dir.filePath("lunav.ini"));
    QFile::copy(QStringLiteral(LUNAVEX_SOURCE_DIR "/data/lunav.ini"), dir.filePath("lunav.ini"));
    // The copy takes over the source's permissions; a read-only source would otherwise leave
    // settings the player cannot write.
    QFile::setPermissions(dir.filePath("lunav.ini"), QFile::ReadOwner | QFile::WriteOwner);
    return std::make_unique<Playing>(dir.filePath("lunavex"), QStringList{playlist, "--play"}, folder);
}

bool runToTheEnd(const QString& program, const QStringList& arguments, int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForFinished(ms)) {
        std::fprintf(stderr, "%s did not end\n", qPrintable(program));
        p.kill();
        p.waitForFinished();
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace bench
