#pragma once
// What the benchmarks share: the times of repeated rounds, and their best and median; their
// arguments; copies of the generated media.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

namespace bench {

// Benchmarks run without a screen unless one is asked for (QT_QPA_PLATFORM).
inline void sansEcran()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The folder of the generated media: the first argument, or the media folder beside the program.
inline QString dossierMedias(const QStringList& args)
{
    return args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath() + QStringLiteral("/media");
}

// Argument `i` as a number of at least 1, or `defaut` when it is not given.
inline int nombre(const QStringList& args, int i, int defaut)
{
    return args.size() > i ? std::max(1, args[i].toInt()) : defaut;
}

// `n` copies of the playable kinds of generated media of `source`, the kinds in turn, in
// `dossier`; empty (and said) when one cannot be copied.
// The time one gst-discoverer-1.0 takes over `fichiers`, one after another, in milliseconds;
// none when it is not installed.
inline std::optional<double> tempsDiscoverer(const QStringList& fichiers)
{
    static const QString discoverer = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));
    if (discoverer.isEmpty())
        return std::nullopt;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    t.start();
    p.start(discoverer, fichiers);
    p.waitForFinished(-1);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (p.exitCode() != 0)
        std::fprintf(stderr, "gst-discoverer-1.0 ended with %d\n", p.exitCode());
    return ms;
}

inline QStringList copiesDesMedias(const QString& source, const QString& dossier, int n)
{
    const QStringList kinds{"two_audio.avi", "two_mp3.avi", "video_only.avi", "program.mpg",
                            "tone.wav", "tone.mp3", "tone.mp2"};
    QStringList copies;
    for (int i = 0; i < n; ++i) {
        const QString kind = kinds[i % kinds.size()];
        copies += QDir(dossier).filePath(QStringLiteral("%1_%2").arg(i, 3, 10, QChar('0')).arg(kind));
        if (!QFile::copy(source + u'/' + kind, copies.back())) {
            std::fprintf(stderr, "cannot copy %s (make it with tools/make-media)\n", qPrintable(source + u'/' + kind));
            return {};
        }
    }
    return copies;
}

// The median of `v` (the upper one of an even count); NaN when `v` is empty.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Mesure {
    const char* nom;
    std::vector<double> ms;

    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const { return bench::median(ms); }
};

} // namespace bench
