#pragma once
// A loaded playlist window in the program folder (ProgramFolder, the program not started), with
// English texts in the text table, an empty playlist and no entry in play. Dialogs and boxes go
// to the recording handler, which cancels them.
#include <QPoint>
#include <QString>

#include "platform/forms/forms.h"
#include "playlist/Frm_PlayList.h"
#include "playlist/Module_PlayList.h"
#include "support/program_folder.h"
#include "support/simulated_input.h"

class PlaylistWindowTest : public ProgramFolder {
protected:
    void SetUp() override;

    static Frm_PlayList_Window& window() { return *Frm_PlayList; }

    // Appends an entry to the playlist and its row to Lst_Playlist; returns its number.
    static int addEntry(Module_PlayList::Entree_Playlist entry);
    // An entry of a video with sound, analysed.
    static Module_PlayList::Entree_Playlist video(const QString& title, const QString& duration = "0:01:30");

    // A point of `control` (its centre unless given) in the window's coordinates.
    static QPoint at(const forms::Control& control);
    static QPoint at(const forms::Control& control, QPoint inside);
    // Press and release of the left button at a window point, as the window system delivers it.
    static void clickAt(QPoint p);
    // The window-level control (a panel, a button...) that shows at a window point.
    static QWidget* frontAt(QPoint p);

    // The recording handler under the name the playlist window tests know it by.
    forms::ScopedDialogHandler& dialogs_ = boxes;
};
