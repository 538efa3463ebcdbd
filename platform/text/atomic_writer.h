#pragma once
// Writes a text file whole or not at all: the lines go to a temporary file beside the target,
// which commit() renames over the target. Until then, and whenever something fails, the previous
// target stays as it was; a writer destroyed without commit() leaves no trace.
//
// Lines are written in UTF-8 and end in CR LF. Failures are thrown as runtime::Failure:
// ErrPathFileAccess (75) when the temporary file cannot be made, written or renamed;
// ErrInvalidCall (5) for a line that holds a CR or an LF (it would break the file's lines; check
// with text::hasLineBreak first to report it in your own words); ErrBadFileNumber (52) when the
// writer is not open. After a failure the writer is closed and the target untouched.
#include <QString>
#include <memory>

class QSaveFile;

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

    std::unique_ptr<QSaveFile> file_;
};

} // namespace text
