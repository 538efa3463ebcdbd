#pragma once
// Reads a text file line by line. A line ends at a CR followed by an LF, at a CR alone or at an
// LF alone; the end marks are not part of the line. A file that ends without a line end still
// has that last line; an empty file is at its end at once. The encoding is decided once for the
// whole file when it is opened (text/encoding.h). Only plain files are opened (text/plain_file.h).
//
// Failures are thrown as runtime::Failure: open() gives ErrFileNotFound (53) for a missing file
// and ErrPathFileAccess (75) for one that exists but cannot be read (a folder, a pipe, a device,
// no permission); readLine() past the last line gives ErrInputPastEnd (62); using a reader that
// is not open gives ErrBadFileNumber (52); a read error of the device gives ErrDeviceIO (57).
#include "platform/text/encoding.h"
#include "platform/text/file_descriptor.h"

#include <QByteArray>
#include <QString>

namespace text {

class LineReader {
public:
    LineReader();
    // Opens path at once (see open()).
    explicit LineReader(const QString& path);
    ~LineReader();
    LineReader(LineReader&&) noexcept;
    LineReader& operator=(LineReader&&) noexcept;

    // Opens a file for reading, closing any file open before.
    void open(const QString& path);
    void close();
    bool isOpen() const;

    // True when no character is left to read.
    bool atEnd();
    // The next line, without its end marks.
    QString readLine();

    // The encoding decided for the open file.
    Encoding encoding() const { return encoding_; }

private:
    bool fill();          // reads the next chunk once the buffer is used up; false at the end
    void requireOpen() const;

    FileDescriptor file_;
    Encoding encoding_ = Encoding::Utf8;
    QByteArray buffer_;
    qsizetype position_ = 0;
};

} // namespace text
