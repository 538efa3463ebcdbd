#pragma once
// Writes a text file whole or not at all: the lines go to a temporary file beside the target,
// which commit() renames over the target once every byte is written and on the disc. Until then,
// and whenever something fails, the previous target stays as it was; a writer destroyed without
// commit() leaves no trace. The temporary file is named after the target ("list.txt" is written
// as "list.txt.saving-" and six letters or digits); one left behind by a writer that was killed
// is removed by the next successful write of the same target.
//
// The target must be a plain file that this user may write, or nothing yet (a link is followed to
// the file it names); anything else (a folder, a pipe, a device) is refused at open(), before
// anything is written. The replaced file keeps its permissions.
//
// Lines are written in UTF-8 and end in CR LF. Failures are thrown as runtime::Failure:
// ErrPathFileAccess (75) when the target is refused or the temporary file cannot be made,
// written, flushed to the disc or renamed (a full disc, a file-size limit); ErrInvalidCall (5)
// for a line that holds a CR or an LF (it would break the file's lines; check with
// text::hasLineBreak first to report it in your own words); ErrBadFileNumber (52) when the writer
// is not open. After a failure the writer is closed and the target untouched.
#include "platform/text/file_descriptor.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace text {

class AtomicWriter {
public:
    AtomicWriter();
    // Opens at once (see open()).
    explicit AtomicWriter(const QString& path);
    ~AtomicWriter();
    AtomicWriter(AtomicWriter&&) noexcept;
    AtomicWriter& operator=(AtomicWriter&&) noexcept;

    // Starts a new temporary file for path, dropping any unfinished one.
    void open(const QString& path);
    bool isOpen() const;

    // Writes text and CR LF.
    void writeLine(const QString& text);
    // Writes a number as a line of its own: its numeric text, one blank, CR LF (" 20 ").
    void writeNumberLine(double value);

    // Replaces the target with what was written and closes the writer.
    void commit();
    // Drops what was written; the target stays as it was.
    void cancel();

private:
    [[noreturn]] void fail(int32_t number);
    // Writes the bytes held back so far; false when the system refuses some of them.
    bool flush();

    FileDescriptor file_;  // the temporary file, locked while it is written
    QByteArray target_;    // paths in the system's encoding
    QByteArray temporary_;
    QByteArray pending_;   // bytes not yet handed to the system
};

} // namespace text
