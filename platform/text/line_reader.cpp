#include "platform/text/line_reader.h"

#include "platform/runtime/failure.h"
#include "platform/text/plain_file.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace text {

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// The next chunk of the file, empty at its end.
QByteArray readChunk(const FileDescriptor& file)
{
    QByteArray chunk(kChunk, Qt::Uninitialized);
    ssize_t n = -1;
    do
        n = ::read(file.get(), chunk.data(), size_t(kChunk));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        runtime::Raise(runtime::ErrDeviceIO);
    chunk.truncate(qsizetype(n));
    return chunk;
}

// The encoding of a whole file: a first pass over its bytes, stopping at the first byte that is
// not UTF-8. The file is left at its start.
Encoding detect(const FileDescriptor& file)
{
    Utf8Validator validator;
    while (!validator.failed()) {
        const QByteArray chunk = readChunk(file);
        if (chunk.isEmpty())
            break;
        validator.feed(chunk);
    }
    if (::lseek(file.get(), 0, SEEK_SET) != 0)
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
    encoding_ = detect(file);
    file_ = std::move(file);
    if (encoding_ == Encoding::Utf8 && fill() && QByteArrayView(buffer_).startsWith(Utf8Bom))
        position_ = Utf8Bom.size();
}

void LineReader::close()
{
    file_.close();
    buffer_.clear();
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
    buffer_ = readChunk(file_);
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
    QByteArray line;
    while (fill()) {
        const char* begin = buffer_.constData() + position_;
        const char* end = buffer_.constData() + buffer_.size();
        const char* mark = std::find_if(begin, end, isLineEnd);
        line.append(begin, mark - begin);
        position_ = mark - buffer_.constData();
        if (mark == end)
            continue;
        const bool cr = *mark == '\r';
        ++position_;
        // A CR LF cut between two chunks is still one line end.
        if (cr && fill() && buffer_[position_] == '\n')
            ++position_;
        break;
    }
    return decode(line, encoding_);
}

} // namespace text
