#include "platform/text/plain_file.h"

#include "platform/runtime/failure.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>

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

FileDescriptor openPlainFileForReading(const QString& path)
{
    const QByteArray name = systemPath(path);
    switch (pathKind(name)) {
    case PathKind::Missing:
        runtime::Raise(runtime::ErrFileNotFound);
    case PathKind::Other:
        runtime::Raise(runtime::ErrPathFileAccess);
    case PathKind::PlainFile:
        break;
    }
    // O_NONBLOCK changes nothing for a plain file; for a pipe put in its place it keeps the open
    // from waiting for a writer.
    FileDescriptor file(retried([&] { return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); }));
    struct stat st {};
    if (!file.isOpen() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        runtime::Raise(runtime::ErrPathFileAccess);
    return file;
}

} // namespace text
