// Lunavex: the control window's load is the program's start-up. When the start-up cannot read
// its files, the readers have said why in their boxes and the program ends with failure before
// any window is shown; otherwise the program runs until the control window's close label.
//
//     lunavex [PLAYLIST] [--play]
#include <QApplication>
#include <QtGlobal>

#include "app/runtime_folder.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "player/Frm_Player.h"

int main(int argc, char* argv[])
{
    const RuntimeFolder runtime;
    // Windows stand at the screen positions the program gives them, which Wayland does not
    // allow: on a Wayland desktop the program runs through XWayland, unless the user chose a
    // platform. Wayland stays the fallback where there is no X server at all.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunavex"));
    QApplication::setQuitOnLastWindowClosed(false);

    const bool loaded = forms::Dispatch([] { Frm_Player.Load(); });
    Frm_Player_Window* player = Frm_Player.ifLoaded();
    if (!loaded || !player || !player->Demarrage_Reussi) {
        forms::UnloadAll();
        return 1;
    }
    player->Show();
    const int status = QApplication::exec();
    forms::UnloadAll();
    return status;
}
