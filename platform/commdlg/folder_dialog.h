#pragma once
// The folder dialog in the shape the program's dialog object fills: item lists are opaque
// numbers standing for a folder path; SHBrowseForFolderA shows Qt's own folder dialog (through
// forms::dialogHandler(), so that tests can answer it) and returns the chosen folder's item list.
#include <cstdint>

#include <QString>

#include "platform/forms/handles.h"

namespace commdlg {

// An item list: 0 is none. Numbers are never reused within a run.
using PIDLIST = std::intptr_t;

inline constexpr std::uint32_t BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr std::uint32_t BIF_BROWSEFORCOMPUTER = 0x1000;
inline constexpr std::uint32_t BIF_BROWSEFORPRINTER = 0x2000;
inline constexpr std::uint32_t BIF_BROWSEINCLUDEFILES = 0x4000;

struct BROWSEINFO {
    forms::HWND hwndOwner = 0;
    // Where the dialog starts: the root's path when it is an existing folder given in full (it
    // begins with "/"), the home folder otherwise.
    PIDLIST pidlRoot = 0;
    QString* pszDisplayName = nullptr; // out, when given: the chosen folder's name
    QString lpszTitle;                 // the prompt
    std::uint32_t ulFlags = 0;         // only folders can be chosen, whatever the flags
    const void* lpfn = nullptr;        // not supported
    std::intptr_t lParam = 0;
    std::int32_t iImage = 0;
};

// The item list of a path (any text: whether it names a folder is looked at by its users).
PIDLIST SHSimpleIDListFromPath(const QString& path);
// Shows the dialog; the chosen folder's item list, or 0 when the dialog was cancelled.
PIDLIST SHBrowseForFolderA(BROWSEINFO& bi);
// Writes the path of an item list at the start of `buffer`, followed by NULs (the buffer keeps
// its length and grows when the path needs more room). 0, the buffer untouched, when the item
// list is none or has no path.
std::int32_t SHGetPathFromIDListA(PIDLIST pidl, QString& buffer);
// Releases an item list; 0 and lists already released are ignored.
void CoTaskMemFree(PIDLIST pidl);
// The number of item lists not yet released (tests check that nothing leaks).
int LiveItemLists();

} // namespace commdlg
