// An lvx playlist of ENTRIES entries loaded and shown, as the playlist window's open command
// loads it (every entry analysed and added, its row shown, entry 1 opened ready to play), beside
// gst-discoverer-1.0 run once over the same files one after another, in the same run.
//
//     build-<you>/bench_playlist_load [MEDIA_DIR] [ENTRIES] [PAIRS]
//
// MEDIA_DIR holds the generated test media (default: the media folder beside the program). The
// playable kinds are copied into a temporary folder, 100 copies in all, which the entries name
// in turn; every seventh entry (a video) has an associated sound. The program runs in a
// temporary program folder without a screen of its own. Each pair times one load, then one
// gst-discoverer-1.0 over the playlist's files (media and associated sounds, in order); the
// median of the pairs (default 5) and the ratio are printed.
#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "localisation/Module_Config.h"
#include "platform/forms/app.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "support/recording_dialogs.h"
#include "platform/forms/screen.h"
#include "platform/graph/capture.h"
#include "player/Frm_Player.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"

namespace {

constexpr int Copies = 100;

bool copier(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(from), qPrintable(to));
    return false;
}

// The program folder: language and settings files and the skin, from the source tree.
bool preparer_programme(const QString& dossier)
{
    const QString racine = QStringLiteral(LUNAVEX_SOURCE_DIR);
    if (!copier(racine + "/data/Lang.ini", dossier + "/Lang.ini")
        || !copier(racine + "/data/lunav.ini", dossier + "/lunav.ini"))
        return false;
    QDir(dossier).mkdir("skin");
    const QDir skin(racine + "/skin");
    for (const QString& svg : skin.entryList({"*.svg"}, QDir::Files))
        if (!copier(skin.filePath(svg), dossier + "/skin/" + svg))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bench::sansEcran();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = bench::dossierMedias(args);
    const int entrees = bench::nombre(args, 2, 1000);
    const int paires = bench::nombre(args, 3, 5);

    QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/lunavex-playlist-XXXXXX"));
    if (!preparer_programme(dossier.path()))
        return 1;
    const QStringList copies = bench::copiesDesMedias(source, dossier.path(), Copies);
    if (copies.isEmpty())
        return 1;
    const QString son = dossier.filePath("associated.wav");
    if (!copier(source + "/tone.wav", son))
        return 1;

    // The playlist, and the files it names in the order they are analysed.
    QByteArray lvx = "#EXTLVX\r\n";
    QStringList fichiers;
    for (int i = 0; i < entrees; ++i) {
        const QString media = copies[i % Copies];
        const bool associe = i % 7 == 0;
        lvx += "#TRACK\r\nTitre=Entry " + QByteArray::number(i + 1) + "\r\nMedia=" + media.toUtf8()
               + "\r\nAudio=" + (associe ? son.toUtf8() : QByteArray()) + "\r\nSousT=\r\n";
        fichiers += media;
        if (associe)
            fichiers += son;
    }
    const QString playlist = dossier.filePath("list.lvx");
    {
        QFile f(playlist);
        if (!f.open(QIODevice::WriteOnly) || f.write(lvx) != lvx.size())
            return 1;
    }

    forms::App::setPath(dossier.path());
    forms::App::setArguments({});
    forms::Screen::setPixelSize(QSize(1024, 768));
    QDir::setCurrent(dossier.path());
    forms::ScopedDialogHandler boxes;
    graph::CaptureRenderers capture;
    forms::Dispatch([] { Frm_Player.Load(); });
    if (!Frm_Player.ifLoaded() || !Frm_Player.ifLoaded()->Demarrage_Reussi) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }

    bench::Mesure nous{"load", {}};
    bench::Mesure eux{"discoverer", {}};
    bool juste = true;
    for (int r = 0; r < paires; ++r) {
        QElapsedTimer t;
        t.start();
        forms::Dispatch([&] { Module_PlayList::Charger_Playlist(playlist); });
        // Shown: whatever the load left to paint is painted.
        QCoreApplication::processEvents();
        nous.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        juste = juste && Module_PlayList::Nombre_Entrees() == entrees && Module_Player::Media_Ouvert()
                && boxes->boxes.empty();

        if (const auto ms = bench::tempsDiscoverer(fichiers))
            eux.ms.push_back(*ms);
    }
    Module_Player::Liberer_Graphe();
    forms::UnloadAll();

    if (!juste) {
        std::printf("%d-entry playlist: the load did not give %d entries, entry 1 open and no box\n", entrees,
                    entrees);
        return 1;
    }
    if (eux.ms.empty()) {
        std::printf("%d-entry playlist loaded and shown: median %.0f ms (gst-discoverer-1.0 is not installed)\n",
                    entrees, nous.median());
        return 0;
    }
    std::printf("%d-entry playlist loaded and shown, beside gst-discoverer-1.0 serial: %.0f ms / %.0f ms = %.3f"
                "  (%.2f ms / %.2f ms an entry, medians of %d pairs)\n",
                entrees, nous.median(), eux.median(), nous.median() / eux.median(), nous.median() / entrees,
                eux.median() / entrees, paires);
    return 0;
}
