#include "platform/text/atomic_writer.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/text/encoding.h"
#include "platform/text/plain_file.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <string_view>
#include <unistd.h>

namespace text {

namespace {

constexpr qsizetype kFlushSize = 64 * 1024;
constexpr QByteArrayView kTemporaryMark(".saving-");
constexpr int kTemporaryLetters = 6;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The folder of a path and its last name ("." for a name without a folder).
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}
QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// True when name is one of the temporary files of target's name.
bool isTemporaryOf(QByteArrayView name, QByteArrayView targetName)
{
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryLetters
        || !name.startsWith(targetName) || !name.sliced(targetName.size()).startsWith(kTemporaryMark))
        return false;
    const QByteArrayView letters = name.last(kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

// Creates a new temporary file for target, locked where the file system has locks: the lock tells
// the writers of the same target that it is being written. Permissions are those of a new file
// (the process's mask applies).
FileDescriptor createTemporary(const QByteArray& target, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = target + kTemporaryMark.toByteArray();
        for (int i = 0; i < kTemporaryLetters; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(kLetters.size()))];
        FileDescriptor file(retried([&] {
            return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        }));
        if (file.isOpen()) {
            // A file system without locks refuses the lock: the file is then written unlocked,
            // and no leftover is ever removed there, as no other writer can take a lock either.
            [[maybe_unused]] const int locked = retried([&] { return ::flock(file.get(), LOCK_EX | LOCK_NB); });
            temporary = std::move(name);
            return file;
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

// Removes the temporary files of target that no writer holds any more (left by a writer that was
// killed before its rename). Without locks on the file system nothing is removed.
void removeLeftovers(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray targetName = nameOf(target);
    // The folder is read without exceptions: a folder that cannot be read, or read on, leaves the
    // leftovers where they are, and the write itself has succeeded.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.constData(), error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::directory_entry& entry = *it;
        const std::string name = entry.path().filename().native();
        if (!isTemporaryOf(QByteArrayView(name.data(), qsizetype(name.size())), targetName))
            continue;
        const std::string& path = entry.path().native();
        const FileDescriptor left(
            retried([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC); }));
        struct stat st {};
        if (left.isOpen() && ::fstat(left.get(), &st) == 0 && S_ISREG(st.st_mode)
            && retried([&] { return ::flock(left.get(), LOCK_EX | LOCK_NB); }) == 0)
            ::unlink(path.c_str());
    }
}

} // namespace

AtomicWriter::AtomicWriter() = default;
AtomicWriter::AtomicWriter(const QString& path) { open(path); }
AtomicWriter::~AtomicWriter() { cancel(); }
AtomicWriter::AtomicWriter(AtomicWriter&&) noexcept = default;
AtomicWriter& AtomicWriter::operator=(AtomicWriter&& other) noexcept
{
    if (this != &other) {
        cancel();
        file_ = std::move(other.file_);
        target_ = std::move(other.target_);
        temporary_ = std::move(other.temporary_);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

void AtomicWriter::open(const QString& path)
{
    cancel();
    // A link is followed: the file it names is replaced, the link stays.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray target = systemPath(canonical.isEmpty() ? path : canonical);
    struct stat st {};
    const PathKind kind = pathKind(target, &st);
    // A file that is not to be written (read-only for this user) is not replaced either.
    if (kind == PathKind::Other || (kind == PathKind::PlainFile && ::access(target.constData(), W_OK) != 0))
        runtime::Raise(runtime::ErrPathFileAccess);
    QByteArray temporary;
    FileDescriptor file = createTemporary(target, temporary);
    if (!file.isOpen())
        runtime::Raise(runtime::ErrPathFileAccess);
    file_ = std::move(file);
    target_ = target;
    temporary_ = std::move(temporary);
    // The replaced file keeps its permissions.
    if (kind == PathKind::PlainFile && ::fchmod(file_.get(), st.st_mode & 07777) != 0)
        fail(runtime::ErrPathFileAccess);
}

bool AtomicWriter::isOpen() const { return file_.isOpen(); }

void AtomicWriter::fail(int32_t number)
{
    cancel();
    runtime::Raise(number);
}

bool AtomicWriter::flush()
{
    qsizetype written = 0;
    while (written < pending_.size()) {
        const ssize_t n = retried(
            [&] { return ::write(file_.get(), pending_.constData() + written, size_t(pending_.size() - written)); });
        if (n <= 0)
            return false;
        written += n;
    }
    pending_.clear();
    return true;
}

void AtomicWriter::writeLine(const QString& text)
{
    if (!isOpen())
        runtime::Raise(runtime::ErrBadFileNumber);
    if (hasLineBreak(text))
        fail(runtime::ErrInvalidCall);
    pending_ += encode(text) + "\r\n";
    if (pending_.size() >= kFlushSize && !flush())
        fail(runtime::ErrPathFileAccess);
}

void AtomicWriter::writeNumberLine(double value) { writeLine(runtime::NumberText(value) + u' '); }

void AtomicWriter::commit()
{
    if (!isOpen())
        runtime::Raise(runtime::ErrBadFileNumber);
    // Every step is checked: a full disc may refuse the last bytes or their flush to the disc,
    // and the target is replaced only once both went through. The temporary file stays open,
    // and so locked, up to its rename.
    if (!flush() || retried([&] { return ::fsync(file_.get()); }) != 0
        || ::rename(temporary_.constData(), target_.constData()) != 0)
        fail(runtime::ErrPathFileAccess);
    temporary_.clear();
    file_.close(); // after a successful flush to the disc the close has nothing left to report
    removeLeftovers(target_);
    target_.clear();
}

void AtomicWriter::cancel()
{
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    file_.close();
    target_.clear();
    temporary_.clear();
    pending_.clear();
}

} // namespace text
