// Analysing 100 media files as the playlist does (a graph of its own for each file, built and
// released), beside gst-discoverer-1.0 on the same files in the same run.
//
//     build-<you>/bench_analysis [MEDIA_DIR] [ROUNDS]
//
// MEDIA_DIR holds the generated test media (default: the media folder beside the program); the
// playable ones are copied in turn into a temporary folder under /tmp until there are 100. Each
// round times our analysis of the 100 files, then one gst-discoverer-1.0 process given all of
// them; the best and median round of each are printed (default 5 rounds).
#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "playlist/Module_PlayList.h"
#include "support/recording_dialogs.h"

namespace {

constexpr int Nombre = 100;

struct Mesure : bench::Mesure {
    void print() const
    {
        std::printf("%-40s best %8.1f ms  median %8.1f ms  (%.2f ms a file)\n", nom, best(), median(),
                    median() / Nombre);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = args.size() > 1 ? args[1] : QCoreApplication::applicationDirPath() + QStringLiteral("/media");
    const int rounds = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;

    const QStringList kinds{"two_audio.avi", "two_mp3.avi", "video_only.avi", "program.mpg",
                            "tone.wav", "tone.mp3", "tone.mp2"};
    QTemporaryDir copies(QDir::tempPath() + QStringLiteral("/lunavex-analysis-XXXXXX"));
    QStringList files;
    for (int i = 0; i < Nombre; ++i) {
        const QString kind = kinds[i % kinds.size()];
        const QString to = copies.filePath(QStringLiteral("%1_%2").arg(i, 3, 10, QChar('0')).arg(kind));
        if (!QFile::copy(source + u'/' + kind, to)) {
            std::fprintf(stderr, "cannot copy %s (make it with tools/make-media)\n", qPrintable(source + u'/' + kind));
            return 1;
        }
        files += to;
    }
    const QString discoverer = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));

    forms::ScopedDialogHandler boxes;
    Mesure nous{{"Lire_Infos_Media, 100 files", {}}};
    Mesure eux{{"gst-discoverer-1.0, 100 files", {}}};
    int echecs = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (const QString& f : files)
            echecs += !Module_PlayList::Lire_Infos_Media(f);
        nous.ms.push_back(double(t.nsecsElapsed()) / 1e6);

        if (discoverer.isEmpty())
            continue;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        t.restart();
        p.start(discoverer, files);
        p.waitForFinished(-1);
        eux.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (p.exitCode() != 0)
            std::fprintf(stderr, "gst-discoverer-1.0 ended with %d\n", p.exitCode());
    }
    nous.print();
    if (eux.ms.empty())
        std::printf("gst-discoverer-1.0 is not installed\n");
    else
        eux.print();
    if (echecs)
        std::printf("%d analyses failed\n", echecs);
    return echecs ? 1 : 0;
}
