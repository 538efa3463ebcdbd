/*
 * Keeps a table from opaque numbers to folder paths, and shows the folder dialog on top of it. A
 * path gets its number from SHSimpleIDListFromPath or from an accepted dialog, is read back by
 * that number, and stays in the table until CoTaskMemFree removes it. The caller therefore has to
 * release both kinds of number.
 */
#include "platform/commdlg/folder_dialog.h"

#include <map>

#include <QDir>
#include <QFileInfo>

#include "platform/forms/dialogs.h"

namespace commdlg {
namespace {

struct ItemLists {
    std::map<PIDLIST, QString> paths;
    // Starts above 0 because 0 means no item list.
    PIDLIST next = 0x1000;
};

ItemLists& itemLists()
{
    static ItemLists lists;
    return lists;
}

PIDLIST make(const QString& path)
{
    ItemLists& all = itemLists();
    const PIDLIST made = all.next;
    // The counter only moves forward, also after a release: 0x1000, 0x1008, 0x1010. An old number
    // therefore cannot come to name a newer path.
    all.next += 8;
    all.paths[made] = path;
    return made;
}

// The pointer leads into the map itself: adding other entries leaves it valid, releasing this one
// does not.
const QString* pathOf(PIDLIST pidl)
{
    const auto& paths = itemLists().paths;
    auto it = paths.find(pidl);
    return it == paths.end() ? nullptr : &it->second;
}

QString startFolder(PIDLIST root)
{
    const QString* path = pathOf(root);
    if (path && path->startsWith(u'/') && QFileInfo(*path).isDir())
        return *path;
    return QDir::homePath();
}

} // namespace

PIDLIST SHSimpleIDListFromPath(const QString& path)
{
    return make(path);
}

PIDLIST SHBrowseForFolderA(BROWSEINFO& bi)
{
    forms::FolderDialogRequest request;
    request.owner = forms::widgetOf(bi.hwndOwner);
    request.prompt = bi.lpszTitle;
    request.directory = startFolder(bi.pidlRoot);
    const std::optional<QString> answer = forms::dialogHandler().folderDialog(request);
    if (!answer || answer->isEmpty())
        return 0;
    const QString chosen = QDir::cleanPath(QFileInfo(*answer).absoluteFilePath());
    // The file name of "/" is empty, so the root is given as "/" itself.
    if (bi.pszDisplayName)
        *bi.pszDisplayName = chosen == u"/" ? chosen : QFileInfo(chosen).fileName();
    return make(chosen);
}

std::int32_t SHGetPathFromIDListA(PIDLIST pidl, QString& buffer)
{
    const QString* path = pathOf(pidl);
    if (!path || path->isEmpty())
        return 0;
    // The extra character leaves room for at least one NUL: "/music" in an empty buffer gives 6 +
    // 1 = 7 characters.
    const qsizetype length = std::max(buffer.size(), path->size() + 1);
    buffer = *path + QString(length - path->size(), QChar(u'\0'));
    return 1;
}

void CoTaskMemFree(PIDLIST pidl)
{
    itemLists().paths.erase(pidl);
}

int LiveItemLists()
{
    return static_cast<int>(itemLists().paths.size());
}

} // namespace commdlg
