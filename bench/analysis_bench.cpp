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
    bench::sansEcran();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = bench::nombre(args, 2, 5);

    QTemporaryDir copies(QDir::tempPath() + QStringLiteral("/lunavex-analysis-XXXXXX"));
    const QStringList files = bench::copiesDesMedias(bench::dossierMedias(args), copies.path(), Nombre);
    if (files.isEmpty())
        return 1;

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

        if (const auto ms = bench::tempsDiscoverer(files))
            eux.ms.push_back(*ms);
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
