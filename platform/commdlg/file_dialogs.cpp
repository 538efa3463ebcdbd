/*
 * Shows the open and save dialogs through one shared function that differs only by its save flag.
 * The caller's structure becomes a request, the answer's files become absolute paths, and these
 * are split into a folder and names before being written to the buffers. The structure and the
 * current folder change only after an answer with at least one file.
 */
#include "platform/commdlg/file_dialogs.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "platform/forms/dialogs.h"

namespace commdlg {
namespace {

constexpr QChar Nul(u'\0');

// The root already ends in "/"; a second one would make "//", which no cleaned path starts with,
// and the search in selectionOf would not end.
QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Writes `result` at the start of a buffer: the buffer keeps its length with NULs after the
// result, and the buffer and its room grow when the result needs more.
void writeBuffer(QString& buffer, std::int32_t& room, const QString& result)
{
    // The room grows first, so the length below is at least the result's size and the NUL count
    // cannot be negative. A result of 10 characters in a buffer of 260 is followed by 250 NULs.
    if (result.size() > room)
        room = static_cast<std::int32_t>(result.size());
    const qsizetype length = std::max<qsizetype>(buffer.size(), room);
    buffer = result + QString(length - result.size(), Nul);
}

// The chosen files as one folder and the names in it (names keep a sub-folder when the files
// do not all lie in the same folder).
struct Selection {
    QString folder;
    QStringList names;
};

// Climbs from the first file's folder until it contains each path: /a/b/x.avi and /a/c/y.avi give
// the folder /a and the names b/x.avi and c/y.avi. The list must not be empty, and the paths must
// be absolute and cleaned, so that the climb ends at "/" at the latest. Comparing with the slash
// keeps /a/b from matching /a/bc/z.avi.
Selection selectionOf(const QStringList& paths)
{
    Selection s;
    s.folder = QFileInfo(paths.front()).path();
    for (const QString& path : paths)
        while (!path.startsWith(withSlash(s.folder)))
            s.folder = QFileInfo(s.folder).path();
    const qsizetype start = withSlash(s.folder).size();
    for (const QString& path : paths)
        s.names.append(path.mid(start));
    return s;
}

std::int32_t showFileDialog(OPENFILENAME& ofn, bool save)
{
    if (ofn.lStructSize != OPENFILENAME_SIZE)
        return 0;
    forms::FileDialogRequest request;
    request.owner = forms::widgetOf(ofn.hwndOwner);
    request.save = save;
    request.multiSelect = !save && (ofn.Flags & OFN_ALLOWMULTISELECT);
    request.title = ofn.lpstrTitle;
    request.directory = ofn.lpstrInitialDir;
    request.fileName = UntilNul(ofn.lpstrFile);
    request.nameFilters = NameFiltersOf(ofn.lpstrFilter);
    const auto filters = static_cast<std::int32_t>(request.nameFilters.size());
    // The structure counts filters from 1 and the request from 0: 2 becomes 1, while 0 or a number
    // beyond the list selects the first filter.
    request.filterIndex = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= filters ? ofn.nFilterIndex - 1 : 0;
    request.defaultSuffix = ofn.lpstrDefExt;

    const std::optional<forms::FileDialogResult> answer = forms::dialogHandler().fileDialog(request);
    if (!answer || answer->files.isEmpty())
        return 0;
    QStringList paths;
    // selectionOf compares paths as text, so relative parts, "." and ".." must be gone before it
    // runs.
    for (const QString& file : answer->files)
        paths.append(QDir::cleanPath(QFileInfo(file).absoluteFilePath()));
    // An answer may hold several files even where only one was asked for; the first is kept.
    if (!request.multiSelect)
        paths = paths.mid(0, 1);

    const Selection chosen = selectionOf(paths);
    if (paths.size() == 1) {
        writeBuffer(ofn.lpstrFile, ofn.nMaxFile, paths.front() + Nul);
    } else {
        // Files a.avi and b.avi in /m give "/m", NUL, "a.avi", NUL, "b.avi", NUL, NUL; the double
        // NUL marks the end of the names.
        QString result = chosen.folder + Nul;
        for (const QString& name : chosen.names)
            result += name + Nul;
        writeBuffer(ofn.lpstrFile, ofn.nMaxFile, result + Nul);
    }
    if (ofn.nMaxFileTitle > 0)
        writeBuffer(ofn.lpstrFileTitle, ofn.nMaxFileTitle,
                    paths.size() == 1 ? chosen.names.front() + Nul : QString(Nul));
    // With no filters the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; nFilterIndex then stays as it was.
    if (filters > 0)
        ofn.nFilterIndex = std::clamp(answer->filterIndex, 0, filters - 1) + 1;
    // This changes the folder of the whole process, so relative paths used afterwards start from
    // there.
    if (!save && !(ofn.Flags & OFN_NOCHANGEDIR))
        QDir::setCurrent(chosen.folder);
    return 1;
}

} // namespace

std::int32_t GetOpenFileNameA(OPENFILENAME& ofn)
{
    return showFileDialog(ofn, false);
}

std::int32_t GetSaveFileNameA(OPENFILENAME& ofn)
{
    return showFileDialog(ofn, true);
}

QString UntilNul(const QString& buffer)
{
    const qsizetype end = buffer.indexOf(Nul);
    return end < 0 ? buffer : buffer.left(end);
}

QStringList NameFiltersOf(const QString& filter)
{
    // "Media\0*.avi;*.MPG\0\0" splits into "Media", "*.avi;*.MPG" and two empty pieces; the empty
    // pair stops the loop. A last piece without a partner is not read.
    const QStringList pieces = filter.split(Nul);
    QStringList result;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString& description = pieces[i];
        const QString& patternList = pieces[i + 1];
        if (description.isEmpty() || patternList.isEmpty()) // two NULs in a row end the list
            break;
        QStringList patterns;
        for (const QString& piece : patternList.split(u';')) {
            const QString pattern = piece.trimmed();
            if (!pattern.isEmpty())
                patterns.append(pattern == u"*.*" ? QStringLiteral("*") : pattern);
        }
        // A pattern list of nothing but blanks and ";" adds no filter.
        if (!patterns.isEmpty())
            result.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return result;
}

} // namespace commdlg
