#pragma once
// What can stand where the program expects one of its files and is not a plain file: each is
// refused at once, as the failure given, never waited on.
#include "platform/runtime/failure.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace test_support {

struct NotAPlainFile {
    const char* what;
    int32_t failure;     // the runtime failure of a reader opening it
    bool (*make)(const QByteArray& path);
};

// A device that reads zeros without end, as /dev/zero. Where the test may make device nodes it
// makes one of its own in the scratch folder: a writer that wrongly replaced it would then harm
// nothing of the system's. Elsewhere it is a link to /dev/zero, which such a user cannot replace.
inline bool makeZeroDevice(const QByteArray& path)
{
    if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0)
        return true;
    return ::access("/dev", W_OK) != 0 && ::symlink("/dev/zero", path.constData()) == 0;
}

inline const std::vector<NotAPlainFile>& notPlainFiles()
{
    static const std::vector<NotAPlainFile> cases{
        {"a pipe", runtime::ErrPathFileAccess, [](const QByteArray& p) { return ::mkfifo(p.constData(), 0644) == 0; }},
        {"a folder", runtime::ErrPathFileAccess, [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }},
        {"a character device", runtime::ErrPathFileAccess, &makeZeroDevice},
        {"a link to nothing", runtime::ErrFileNotFound,
         [](const QByteArray& p) { return ::symlink("nothing-here", p.constData()) == 0; }},
    };
    return cases;
}

// Removes whatever is at path: a file, a pipe, a link or an empty folder.
inline void removeAny(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) != 0)
        ::rmdir(name.constData());
}

// Replaces whatever is at path with the case's thing; false when it cannot be made.
inline bool makeNotPlain(const NotAPlainFile& c, const QString& path)
{
    removeAny(path);
    return c.make(QFile::encodeName(path));
}

} // namespace test_support
