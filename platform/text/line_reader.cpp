#include "platform/text/line_reader.h"

#include "platform/runtime/failure.h"
#include "platform/text/plain_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <unistd.h>

namespace text {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// Reads up to size bytes of the file into data: how many, 0 at the file's end.
qsizetype readSome(const FileDescriptor& file, char* data, qsizetype size)
{
    const ssize_t n = retried([&] { return ::read(file.get(), data, size_t(size)); });
    if (n < 0)
        runtime::Raise(runtime::ErrDeviceIO);
    return qsizetype(n);
}

// Reads the next chunk of the file into chunk, which is empty at the file's end. The storage of
// chunk is kept from one chunk to the next.
void readChunk(const FileDescriptor& file, QByteArray& chunk)
{
    // Storage of the exact size: growing an empty array would reserve more than a chunk.
    if (chunk.capacity() < kChunk)
        chunk = QByteArray(kChunk, Qt::Uninitialized);
    else
        chunk.resize(kChunk);
    chunk.truncate(readSome(file, chunk.data(), kChunk));
}

// The encoding of a whole file: a first pass over its bytes, stopping at the first byte that is
// not UTF-8. The first chunk is left in first and the file just after it, where reading goes on.
Encoding detect(const FileDescriptor& file, QByteArray& first)
{
    Utf8Validator validator;
    readChunk(file, first);
    validator.feed(first);
    // The rest, if any, only passes through the validator: most files are one chunk.
    std::array<char, 16 * 1024> piece;
    bool readOn = false;
    while (!first.isEmpty() && !validator.failed()) {
        const qsizetype n = readSome(file, piece.data(), qsizetype(piece.size()));
        if (n == 0)
            break;
        readOn = true;
        validator.feed(QByteArrayView(piece.data(), n));
    }
    if (readOn && ::lseek(file.get(), first.size(), SEEK_SET) != first.size())
        runtime::Raise(runtime::ErrDeviceIO);
    return validator.valid() ? Encoding::Utf8 : Encoding::Windows1252;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

} // namespace

LineReader::LineReader() = default;
LineReader::LineReader(const QString& path) { open(path); }
LineReader::~LineReader() = default;
LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;

void LineReader::open(const QString& path)
{
    close();
    FileDescriptor file = openPlainFileForReading(path);
    encoding_ = detect(file, buffer_);
    file_ = std::move(file);
    if (encoding_ == Encoding::Utf8 && fill() && QByteArrayView(buffer_).startsWith(Utf8Bom))
        position_ = Utf8Bom.size();
}

void LineReader::close()
{
    file_.close();
    buffer_.truncate(0);  // its storage serves the next file
    position_ = 0;
}

bool LineReader::isOpen() const { return file_.isOpen(); }

void LineReader::requireOpen() const
{
    if (!file_.isOpen())
        runtime::Raise(runtime::ErrBadFileNumber);
}

bool LineReader::fill()
{
    if (position_ < buffer_.size())
        return true;
    readChunk(file_, buffer_);
    position_ = 0;
    return !buffer_.isEmpty();
}

bool LineReader::atEnd()
{
    requireOpen();
    return !fill();
}

QString LineReader::readLine()
{
    requireOpen();
    if (!fill())
        runtime::Raise(runtime::ErrInputPastEnd);
    QByteArray cut;  // the start of a line that goes on in the next chunk
    for (;;) {
        const char* begin = buffer_.constData() + position_;
        const char* end = buffer_.constData() + buffer_.size();
        const char* mark = std::find_if(begin, end, isLineEnd);
        position_ = mark - buffer_.constData();
        if (mark == end) {
            cut.append(begin, mark - begin);
            if (fill())
                continue;
            return decode(cut, encoding_);
        }
        // Decoded before the next chunk replaces the buffer.
        const QString line = cut.isEmpty() ? decode(QByteArrayView(begin, mark), encoding_)
                                           : decode(cut.append(begin, mark - begin), encoding_);
        const bool cr = *mark == '\r';
        ++position_;
        // A CR LF cut between two chunks is still one line end.
        if (cr && fill() && buffer_[position_] == '\n')
            ++position_;
        return line;
    }
}

} // namespace text
