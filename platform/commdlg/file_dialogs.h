#pragma once
// The open and save dialogs in the shape the program's dialog object expects: a structure that
// the caller fills, a call that shows the dialog and writes the result back into the structure's
// buffers. The dialog itself is Qt's own file dialog, shown through forms::dialogHandler() so
// that tests can answer it.
//
// Results, in the file buffer:
//   one file:      the full path, then NULs;
//   several files: the folder, a NUL, each name followed by a NUL, one more NUL, then NULs.
// The file and title buffers keep their length and grow (with nMaxFile, nMaxFileTitle) when a
// result needs more room, so a large selection always comes back whole.
#include <cstdint>

#include <QString>
#include <QStringList>

#include "platform/forms/handles.h"

namespace commdlg {

// Flags of the file dialogs.
inline constexpr std::int32_t OFN_READONLY = 0x1;
inline constexpr std::int32_t OFN_OVERWRITEPROMPT = 0x2;
inline constexpr std::int32_t OFN_HIDEREADONLY = 0x4;
inline constexpr std::int32_t OFN_NOCHANGEDIR = 0x8;
inline constexpr std::int32_t OFN_ENABLEHOOK = 0x20;
inline constexpr std::int32_t OFN_ENABLETEMPLATE = 0x40;
inline constexpr std::int32_t OFN_ENABLETEMPLATEHANDLE = 0x80;
inline constexpr std::int32_t OFN_ALLOWMULTISELECT = 0x200;
inline constexpr std::int32_t OFN_PATHMUSTEXIST = 0x800;
inline constexpr std::int32_t OFN_FILEMUSTEXIST = 0x1000;
inline constexpr std::int32_t OFN_EXPLORER = 0x80000;
inline constexpr std::int32_t OFN_LONGNAMES = 0x200000;

// The value of lStructSize that the dialogs accept.
inline constexpr std::int32_t OPENFILENAME_SIZE = 76;

// Texts are QStrings; an empty text stands for "no string". A buffer's room is nMaxFile
// (nMaxFileTitle) characters.
struct OPENFILENAME {
    std::int32_t lStructSize = 0;
    forms::HWND hwndOwner = 0;
    // Pairs "description NUL patterns NUL", ended by one more NUL; patterns are separated by ";".
    QString lpstrFilter;
    // The filter shown first, from 1 (0 also the first); set to the filter in use at OK.
    std::int32_t nFilterIndex = 0;
    // In: the name proposed, up to its first NUL. Out: the result, as above.
    QString lpstrFile;
    std::int32_t nMaxFile = 0;
    // Out, when nMaxFileTitle > 0: the chosen file's name without its folder, then NULs (nothing
    // but NULs when several files were chosen).
    QString lpstrFileTitle;
    std::int32_t nMaxFileTitle = 0;
    QString lpstrInitialDir; // empty: the current folder
    QString lpstrTitle;      // empty: the dialog's own title
    std::int32_t Flags = 0;
    QString lpstrDefExt;     // added to a name given without extension
};

// Show the dialog; nonzero when it ended with OK (the buffers then hold the result), 0 when it
// was cancelled or could not run (the buffers are left as they were). A successful open dialog
// makes the chosen file's folder the current folder, unless OFN_NOCHANGEDIR is set.
std::int32_t GetOpenFileNameA(OPENFILENAME& ofn);
std::int32_t GetSaveFileNameA(OPENFILENAME& ofn);

// A buffer's text up to its first NUL (the whole text when it holds none).
QString UntilNul(const QString& buffer);

// The Qt name filters of a filter text, e.g. "Media\0*.avi;*.MPG\0\0" gives
// {"Media (*.avi *.MPG)"}; Qt's dialog matches them in any case. "*.*" becomes "*".
QStringList NameFiltersOf(const QString& filter);

} // namespace commdlg
