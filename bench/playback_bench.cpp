// Playing a medium the way the program does: started from the program's folder, the entry opened
// and played by the playback engine into the video window, with the real video surface and sound
// output. bench/compare.sh runs it under Xvfb beside gst-launch-1.0 playbin.
//
//   bench_playback FILE SECONDS        plays FILE for SECONDS, then ends (measured from outside)
//   bench_playback --first-frame FILE  the time from the entry handed to the player to its first
//                                      frame seen on screen in the video window
//   bench_playback --first-frame-playbin FILE
//                                      the same for playbin with the X image sink (the reference)
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QUrl>
#include <QWindow>
#include <QThread>
#include <QTimer>

#include "platform/forms/dialogs.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/graph/capture.h"
#include "platform/graph/gst_ptr.h"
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

// Whether the screen shows a picture inside `rect` (global pixels): the test pattern's bars give
// several colours where an empty or black window gives one.
bool Picture_On_Screen(const QRect& rect)
{
    if (rect.isEmpty())
        return false;
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage();
    if (shot.isNull())
        return false;
    QSet<QRgb> colours;
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 8; ++x)
            colours.insert(shot.pixel(shot.width() * x / 8, shot.height() * y / 8));
    return colours.size() >= 4;
}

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

int Play(int seconds)
{
    QElapsedTimer clock;
    clock.start();
    Module_Player::Lire_Entree_Courante();
    if (!Module_Player::Media_Ouvert())
        return 1;
    std::printf("opened and playing after %.1f ms\n", clock.nsecsElapsed() / 1e6);
    QTimer::singleShot(seconds * 1000, qApp, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    std::printf("sound output: %s\n", qPrintable(graph::soundOutput()));
    std::printf("position after %d s: %.2f s of %.2f s\n", seconds, Module_Player::Media_Position.CurrentPosition(),
                Module_Player::Duree_Media);
    Module_Player::Liberer_Graphe();
    return status;
}

// Polls the screen until `where()` shows a picture; the time since `clock` started, or -1. The
// screen is looked at before the events are handled: a picture already drawn counts from then.
double Until_On_Screen(const QElapsedTimer& clock, const std::function<QRect()>& where)
{
    while (clock.elapsed() < 10000) {
        if (Picture_On_Screen(where()))
            return clock.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(500);
    }
    return -1;
}

// Handles events until every shown window is on screen and painted, as the program's windows are
// long before the user hands it a playlist.
void Until_Windows_Painted()
{
    QElapsedTimer clock;
    clock.start();
    auto exposed = [] {
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()))
                return false;
        return true;
    };
    while (!exposed() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    QCoreApplication::processEvents();
}

// The entry handed to the player until its first frame is seen on screen in the video window.
int First_Frame(const QString& file)
{
    Until_Windows_Painted();
    QElapsedTimer clock;
    clock.start();
    Module_Player::Ouvrir_Media(file);
    if (!Module_Player::Media_Ouvert())
        return 1;
    const double rendered = clock.nsecsElapsed() / 1e6;
    const double shown = Until_On_Screen(clock, [] {
        for (const QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("VideoSurface") && w->isVisible())
                return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        return QRect();
    });
    std::printf("RenderFile %.1f ms, first frame on screen %.1f ms\n", rendered, shown);
    Module_Player::Liberer_Graphe();
    return shown < 0 ? 1 : 0;
}

// The same for playbin with the X image sink, which opens its window at the top left corner at
// the video's size (a 640 x 480 medium), and a fake sound sink on the clock. As the playlist has
// analysed its entry before it is handed over, a first playbin prerolls the file unseen before
// the clock starts, so that both sides begin with their plug-ins loaded and the file read once.
int First_Frame_Playbin(const QString& file)
{
    using graph::gst_ptr;
    gst_init(nullptr, nullptr);
    auto make = [](const char* factory) {
        return gst_ptr<GstElement>::adopt(GST_ELEMENT(gst_object_ref_sink(gst_element_factory_make(factory, nullptr))));
    };
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded();
    auto playbin = [&](const char* videoSink, bool sync) {
        gst_ptr<GstElement> bin = make("playbin");
        const gst_ptr<GstElement> sound = make("fakesink");
        const gst_ptr<GstElement> picture = make(videoSink);
        if (!bin || !sound || !picture)
            return gst_ptr<GstElement>();
        g_object_set(sound.get(), "sync", sync, nullptr);
        g_object_set(bin.get(), "uri", uri.constData(), "video-sink", picture.get(), "audio-sink", sound.get(),
                     nullptr);
        return bin;
    };
    {
        const gst_ptr<GstElement> unseen = playbin("fakesink", false);
        if (!unseen)
            return 1;
        gst_element_set_state(unseen.get(), GST_STATE_PAUSED);
        gst_element_get_state(unseen.get(), nullptr, nullptr, 10 * GST_SECOND);
        gst_element_set_state(unseen.get(), GST_STATE_NULL);
    }

    QElapsedTimer clock;
    clock.start();
    const gst_ptr<GstElement> seen = playbin("ximagesink", true);
    if (!seen)
        return 1;
    gst_element_set_state(seen.get(), GST_STATE_PLAYING);
    const double shown = Until_On_Screen(clock, [] { return QRect(0, 0, 640, 480); });
    std::printf("playbin: first frame on screen %.1f ms\n", shown);
    gst_element_set_state(seen.get(), GST_STATE_NULL);
    return shown < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunavex"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments().mid(1);
    const QString mode = args.value(0);
    if (args.size() == 2 && mode == QLatin1String("--first-frame-playbin"))
        return First_Frame_Playbin(args[1]);
    const bool firstFrame = args.size() == 2 && mode == QLatin1String("--first-frame");
    if (!firstFrame && args.size() != 2) {
        std::fprintf(stderr, "usage: bench_playback FILE SECONDS | --first-frame FILE | --first-frame-playbin FILE\n");
        return 2;
    }
    const QString file = args[firstFrame ? 1 : 0];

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
        status = firstFrame ? First_Frame(file) : Play(args[1].toInt());
    });
    forms::UnloadAll();
    return status;
}
