// Playing a medium the way the program does: started from the program's folder, the entry opened
// and played by the playback engine into the video window, with the real video surface and sound
// output. bench/playback.sh runs it under Xvfb beside gst-launch-1.0 playbin.
//
//   bench_playback FILE SECONDS        plays FILE for SECONDS, then ends (measured from outside)
//   bench_playback --first-frame FILE RUNS
//                                      the time from RenderFile to the first frame painted in
//                                      the video window, RUNS times, and the median
#include <algorithm>
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include "platform/forms/dialogs.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/graph/capture.h"
#include "player/Frm_Player.h"
#include "player/Frm_display.h"
#include "player/Module_Player.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"

namespace {

// Boxes are printed and answered with their first button: nobody is there to click.
class Printed_Boxes : public forms::DialogHandler {
public:
    int16_t msgBox(const forms::MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return forms::ButtonsOf(request.buttons).value(0, forms::vbOK);
    }
};

// Notes the first paint of the video surface after `armed` is set.
class PaintWatch : public QObject {
public:
    bool armed = false;
    qint64 paintedAt = -1;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed && paintedAt < 0 && event->type() == QEvent::Paint
            && watched->objectName() == QLatin1String("VideoSurface"))
            paintedAt = clock.nsecsElapsed();
        return false;
    }
};

// The entry of an MPEG-1 program stream with video and one sound, as the analysis finds it
// (the clock ends the entry at its duration).
void Playlist_Of(const QString& file)
{
    double duree = 0;
    {
        graph::IMediaControl graphe = graph::FilgraphManager();
        graphe.RenderFile(file);
        duree = graph::IMediaPosition(graphe).Duration();
    }
    Module_PlayList::Entree_Playlist e;
    e.Titre = file.section(u'/', -1);
    e.Media = file;
    e.Type_Media = QStringLiteral("MPEG");
    e.Video_Presente = true;
    e.Audio_Present = true;
    e.Nb_Streams = 1;
    e.Duree = duree;
    Module_PlayList::Playlist.assign(1, {});
    Module_PlayList::Playlist.push_back(e);
    Frm_PlayList->Lst_Playlist.Clear();
    Frm_PlayList->Lst_Playlist.AddItem(e.Titre);
    Module_Player::Piste_Courante = 1;
}

void Run_Events_Until(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
}

int Play(int seconds)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    watch.clock.start();
    watch.armed = true;
    Module_Player::Lire_Entree_Courante();
    if (!Module_Player::Media_Ouvert())
        return 1;
    const double opened = watch.clock.nsecsElapsed() / 1e6;
    QTimer::singleShot(seconds * 1000, qApp, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    std::printf("sound output: %s\n", qPrintable(graph::soundOutput()));
    std::printf("opened and playing after %.1f ms; first paint of the video after %.1f ms\n", opened,
                watch.paintedAt / 1e6);
    std::printf("position after %d s: %.2f s of %.2f s\n", seconds, Module_Player::Media_Position.CurrentPosition(),
                Module_Player::Duree_Media);
    Module_Player::Liberer_Graphe();
    return status;
}

int First_Frame(const QString& file, int runs)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        graph::CaptureRenderers capture;  // counts the frames that reach the renderer
        watch.paintedAt = -1;
        watch.clock.start();
        watch.armed = false;
        Module_Player::Ouvrir_Media(file);
        if (!Module_Player::Media_Ouvert())
            return 1;
        const double rendered = watch.clock.nsecsElapsed() / 1e6;
        Run_Events_Until([&] { return !capture.video().empty() && capture.video().front()->frames() > 0; }, 5000);
        watch.armed = true;
        Run_Events_Until([&] { return watch.paintedAt >= 0; }, 5000);
        const double painted = watch.paintedAt / 1e6;
        std::printf("run %d: RenderFile %.1f ms, first frame painted %.1f ms\n", i + 1, rendered, painted);
        ms.push_back(painted);
        Module_Player::Liberer_Graphe();
        Run_Events_Until([] { return false; }, 100);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("RenderFile to the first frame shown: median %.1f ms over %d runs\n", ms[ms.size() / 2], runs);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunavex"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments().mid(1);
    const bool firstFrame = !args.isEmpty() && args[0] == QLatin1String("--first-frame");
    const QStringList rest = firstFrame ? args.mid(1) : args;
    if (rest.size() != 2) {
        std::fprintf(stderr, "usage: bench_playback FILE SECONDS | --first-frame FILE RUNS\n");
        return 2;
    }
    const QString file = rest[0];
    const int count = rest[1].toInt();

    forms::setDialogHandler(std::make_unique<Printed_Boxes>());
    int status = 1;
    forms::Dispatch([&] {
        Frm_Player.Load();
        if (!Frm_Player->Demarrage_Reussi)
            return;
        Frm_Player->Show();
        // The opening animation would resize the video window while it plays.
        Frm_display->Timer_Display.setEnabled(false);
        Playlist_Of(file);
        status = firstFrame ? First_Frame(file, count) : Play(count);
    });
    forms::UnloadAll();
    return status;
}
