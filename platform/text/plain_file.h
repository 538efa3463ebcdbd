#pragma once
// The program's files are plain files, and only plain files are opened: a pipe, a device, a
// socket or a folder in their place would block the program or feed it without end. A path is
// checked before it is opened, the file is opened without waiting (a pipe put there in between
// cannot block the open), and the open file is checked again.
#include "platform/text/file_descriptor.h"

#include <QByteArray>
#include <QString>
#include <sys/stat.h>

namespace text {

enum class PathKind { Missing, PlainFile, Other };

// What a path names, symbolic links followed (a link to nothing is Missing). The status of what
// is there goes to status when it is given.
PathKind pathKind(const QByteArray& path, struct stat* status = nullptr);

// The path in the system's encoding of file names.
QByteArray systemPath(const QString& path);

// A plain file opened for reading, or what stood in its way.
struct PlainFileOpening {
    FileDescriptor file;   // open, and blocking again, only when kind is PlainFile
    PathKind kind = PathKind::Missing;
    int error = 0;         // the errno of the call that failed; 0 when what is there is no plain file
    struct stat status {}; // of what is there, when it could be read
};

// Opens the file at `path` (in the system's encoding) for reading, when it is a plain file: the
// path is checked, the file opened without waiting and the open file checked again.
PlainFileOpening openPlainFile(const QByteArray& path);

// Opens a plain file for reading. Failures are thrown as runtime::Failure: ErrFileNotFound (53)
// when nothing is there, a link to nothing included; ErrPathFileAccess (75) for anything that
// is not a plain file, or a plain file that cannot be read.
FileDescriptor openPlainFileForReading(const QString& path);

} // namespace text
