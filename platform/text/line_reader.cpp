#include "platform/text/line_reader.h"

#include "platform/runtime/failure.h"

#include <QFile>
#include <QFileInfo>

namespace text {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// The encoding of a whole file: a first pass over its bytes, stopping at the first byte that is
// not UTF-8. The file is left at its start.
Encoding detect(QFile& file)
{
    Utf8Validator validator;
    QByteArray chunk;
    while (!validator.failed()) {
        chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        validator.feed(chunk);
    }
    if (file.error() != QFileDevice::NoError || !file.seek(0))
        runtime::Raise(runtime::ErrDeviceIO);
    return validator.valid() ? Encoding::Utf8 : Encoding::Windows1252;
}

} // namespace

LineReader::LineReader() = default;
LineReader::LineReader(const QString& path) { open(path); }
LineReader::~LineReader() = default;
LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;

void LineReader::open(const QString& path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists())
        runtime::Raise(runtime::ErrFileNotFound);
    auto file = std::make_unique<QFile>(path);
    if (info.isDir() || !file->open(QIODevice::ReadOnly))
        runtime::Raise(runtime::ErrPathFileAccess);
    encoding_ = detect(*file);
    file_ = std::move(file);
    if (encoding_ == Encoding::Utf8 && fill() && QByteArrayView(buffer_).startsWith(Utf8Bom))
        position_ = Utf8Bom.size();
}

void LineReader::close()
{
    file_.reset();
    buffer_.clear();
    position_ = 0;
}

bool LineReader::isOpen() const { return file_ != nullptr; }

void LineReader::requireOpen() const
{
    if (!file_)
        runtime::Raise(runtime::ErrBadFileNumber);
}

bool LineReader::fill()
{
    if (position_ < buffer_.size())
        return true;
    buffer_ = file_->read(kChunk);
    position_ = 0;
    if (file_->error() != QFileDevice::NoError)
        runtime::Raise(runtime::ErrDeviceIO);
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
        const qsizetype cr = buffer_.indexOf('\r', position_);
        if (cr < 0) {
            line.append(QByteArrayView(buffer_).sliced(position_));
            position_ = buffer_.size();
            continue;
        }
        line.append(QByteArrayView(buffer_).sliced(position_, cr - position_));
        position_ = cr + 1;
        if (fill() && buffer_[position_] == '\n')
            ++position_;
        break;
    }
    return decode(line, encoding_);
}

} // namespace text
