#include "platform/text/plain_file.h"

#include "platform/runtime/failure.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <utility>

namespace text {

PathKind pathKind(const QByteArray& path, struct stat* status)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return PathKind::Missing;
    if (status)
        *status = st;
    return S_ISREG(st.st_mode) ? PathKind::PlainFile : PathKind::Other;
}

QByteArray systemPath(const QString& path) { return QFile::encodeName(path); }

PlainFileOpening openPlainFile(const QByteArray& path)
{
    PlainFileOpening opening;
    opening.kind = pathKind(path, &opening.status);
    if (opening.kind != PathKind::PlainFile) {
        opening.error = opening.kind == PathKind::Missing ? errno : 0;
        return opening;
    }
    // O_NONBLOCK changes nothing for a plain file; for a pipe put in its place it keeps the open
    // from waiting for a writer. The open file is what is checked from here on, never the path.
    FileDescriptor file(retried([&] { return ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    if (!file.isOpen()) {
        opening.error = errno;
        opening.kind = errno == ENOENT || errno == ENOTDIR ? PathKind::Missing : PathKind::Other;
        return opening;
    }
    if (::fstat(file.get(), &opening.status) != 0) {
        opening.error = errno;
        opening.kind = PathKind::Other;
        return opening;
    }
    if (!S_ISREG(opening.status.st_mode)) {
        opening.kind = PathKind::Other;
        return opening;
    }
    // Reads of the plain file then wait for their data like any other.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        opening.error = errno;
        opening.kind = PathKind::Other;
        return opening;
    }
    opening.file = std::move(file);
    return opening;
}

FileDescriptor openPlainFileForReading(const QString& path)
{
    PlainFileOpening opening = openPlainFile(systemPath(path));
    switch (opening.kind) {
    case PathKind::Missing:
        runtime::Raise(runtime::ErrFileNotFound);
    case PathKind::Other:
        runtime::Raise(runtime::ErrPathFileAccess);
    case PathKind::PlainFile:
        break;
    }
    return std::move(opening.file);
}

} // namespace text
