#pragma once
// Writes a text file whole or not at all: the lines go to a temporary file beside the target,
// which commit() renames over the target once every byte is written and on the disc, and the
// folder is then flushed too, so that a power cut right after commit() leaves the new file. Until
// then, and whenever something fails, the previous target stays as it was; a writer destroyed
// without commit() leaves no trace. The temporary file is named after the target ("list.txt" is
// written as "list.txt.saving-" and six letters or digits) and locked from before its name
// appears until its rename; one left behind by a writer that was killed is removed by the next
// successful write of the same target.
//
// The target must be a plain file that this user may write, or nothing yet (a link is followed to
// the file it names, which is replaced; the link stays); anything else (a folder, a pipe, a
// device) is refused at open(), before anything is written. The replaced file keeps its
// permissions, and its owner and group where the system lets this user give them. A file that a
// rename would change in other ways is written in place at commit() instead: one with several
// names (hard links), which stay one file, and one whose owner or group this user cannot give.
// Its previous bytes are first copied to a second temporary file, written back if the rewrite
// fails; the rewrite is done under the target's lock, so that two writers in place never mix
// their lines, but a reader that does not lock may see it half done.
//
// Lines are written in UTF-8 and end in CR LF. Failures are thrown as runtime::Failure whose Cause
// names the refused call, the file and the system's words:
// ErrPathFileAccess (75) when the target is refused or the temporary file cannot be made,
// written, flushed to the disc or renamed (a full disc, a file-size limit); ErrInvalidCall (5)
// for a line that holds a CR or an LF (it would break the file's lines; check with
// text::hasLineBreak first to report it in your own words); ErrBadFileNumber (52) when the writer
// is not open. After a failure the writer is closed and the target untouched, but for the flush
// of the folder after the rename: the target is replaced then, and may not survive a power cut.
#include "platform/text/atomic_writer_files.h"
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
    // Closes the writer and throws number, with the refused call and what it was done to.
    [[noreturn]] void fail(int32_t number, const writer_files::Refusal& refusal);
    // Writes the bytes held back so far.
    writer_files::Refusal flush();
    // Rewrites the target with the temporary file's bytes, its previous bytes kept aside until
    // that went through.
    writer_files::Refusal rewriteInPlace();

    FileDescriptor folder_;  // the target's folder: every name below is taken in it
    FileDescriptor file_;    // the temporary file, locked while it is written
    QByteArray target_;      // the target's path, for the failures' causes
    QByteArray targetName_;  // names in the system's encoding
    QByteArray temporary_;
    QByteArray pending_;     // bytes not yet handed to the system
    bool inPlace_ = false;   // commit() rewrites the target in place
};

} // namespace text
