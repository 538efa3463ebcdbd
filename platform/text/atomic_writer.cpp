#include "platform/text/atomic_writer.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/text/encoding.h"

#include <QSaveFile>

namespace text {

AtomicWriter::AtomicWriter() = default;
AtomicWriter::AtomicWriter(const QString& path) { open(path); }
AtomicWriter::~AtomicWriter() = default; // QSaveFile drops an uncommitted temporary file
AtomicWriter::AtomicWriter(AtomicWriter&&) noexcept = default;
AtomicWriter& AtomicWriter::operator=(AtomicWriter&&) noexcept = default;

void AtomicWriter::open(const QString& path)
{
    cancel();
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        runtime::Raise(runtime::ErrPathFileAccess);
    file_ = std::move(file);
}

bool AtomicWriter::isOpen() const { return file_ != nullptr; }

void AtomicWriter::fail(int32_t number)
{
    cancel();
    runtime::Raise(number);
}

void AtomicWriter::writeLine(const QString& text)
{
    if (!file_)
        runtime::Raise(runtime::ErrBadFileNumber);
    if (hasLineBreak(text))
        fail(runtime::ErrInvalidCall);
    const QByteArray bytes = encode(text) + "\r\n";
    if (file_->write(bytes) != bytes.size())
        fail(runtime::ErrPathFileAccess);
}

void AtomicWriter::writeNumberLine(double value) { writeLine(runtime::NumberText(value) + u' '); }

void AtomicWriter::commit()
{
    if (!file_)
        runtime::Raise(runtime::ErrBadFileNumber);
    const bool committed = file_->commit();
    file_.reset();
    if (!committed)
        runtime::Raise(runtime::ErrPathFileAccess);
}

void AtomicWriter::cancel()
{
    if (file_)
        file_->cancelWriting();
    file_.reset();
}

} // namespace text
