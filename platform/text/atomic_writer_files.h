#pragma once
// The atomic writer's files in the target's folder: temporary files that no other writer can take
// for leftovers, the sweep of the leftovers of writers that were killed, and whole-file copies.
// Every name is taken in the folder open as folder, so a folder renamed meanwhile changes nothing.
#include "platform/text/file_descriptor.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text::writer_files {

// A system call that refused, and the system's reason (an errno).
struct Refusal {
    const char* call = nullptr;  // none: nothing was refused
    int error = 0;               // 0: call says it all ("not a plain file")

    explicit operator bool() const { return call != nullptr; }
    // "rename: No such file or directory"
    QString words() const;
};

// The call that has just failed, with the errno it left.
Refusal refused(const char* call);

struct Temporary {
    FileDescriptor file;
    QByteArray name;  // in the folder
};

// Makes a new temporary file for the target named targetName ("list.txt" gets
// "list.txt.saving-" and six letters or digits), locked before another writer can find it
// (where the file system has locks). The file is made without a name, locked, then linked under
// its name; where the system makes no such files, a named file is made and locked, and made
// afresh when another writer's sweep took it in between. It is open for reading and writing,
// with the permissions of a new file.
Refusal makeTemporary(int folder, QByteArrayView targetName, Temporary& made);

// Removes the temporary files of targetName that no writer holds any more. A file system without
// locks keeps them all: no writer there can tell a living writer's file from a leftover.
void removeLeftovers(int folder, QByteArrayView targetName);

// Makes to's bytes those of from, whole, and flushes them to the disc.
Refusal copyWhole(int from, int to);

// Flushes the folder's names to the disc, so that a rename done in it survives a power cut.
Refusal syncFolder(int folder);

} // namespace text::writer_files
