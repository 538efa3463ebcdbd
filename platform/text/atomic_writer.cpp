#include "platform/text/atomic_writer.h"

#include "platform/runtime/conversions.h"
#include "platform/runtime/failure.h"
#include "platform/text/encoding.h"
#include "platform/text/plain_file.h"

#include <QFileInfo>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <utility>
#include <unistd.h>

namespace text {

using writer_files::Refusal;

namespace {

constexpr qsizetype kFlushSize = 64 * 1024;

// The folder of a path and its last name ("." for a name without a folder).
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}
QByteArray nameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// Gives the temporary file the target's owner, group and permissions (in this order: a change of
// owner clears the set-user and set-group bits). ownerKept is false when this user may not give
// that owner or group: the target is then to be written in place.
Refusal takeOwnerAndMode(int file, const struct stat& target, bool& ownerKept)
{
    ownerKept = ::fchown(file, target.st_uid, target.st_gid) == 0;
    if (!ownerKept && errno != EPERM && errno != EINVAL) // EINVAL: an owner this system cannot give
        return writer_files::refused("fchown");
    if (::fchmod(file, target.st_mode & 07777) != 0)
        return writer_files::refused("fchmod");
    return {};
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
        folder_ = std::move(other.folder_);
        file_ = std::move(other.file_);
        target_ = std::move(other.target_);
        targetName_ = std::move(other.targetName_);
        temporary_ = std::move(other.temporary_);
        pending_ = std::move(other.pending_);
        inPlace_ = std::exchange(other.inPlace_, false);
    }
    return *this;
}

void AtomicWriter::open(const QString& path)
{
    cancel();
    // A link is followed: the file it names is replaced, the link stays.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    target_ = systemPath(canonical.isEmpty() ? path : canonical);
    struct stat st {};
    const PathKind kind = pathKind(target_, &st);
    if (kind == PathKind::Other)
        fail(runtime::ErrPathFileAccess, {"not a plain file", 0});
    // A file that is not to be written (read-only for this user) is not replaced either.
    if (kind == PathKind::PlainFile && ::access(target_.constData(), W_OK) != 0)
        fail(runtime::ErrPathFileAccess, writer_files::refused("access"));
    folder_ = FileDescriptor(
        retried([&] { return ::open(folderOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!folder_.isOpen())
        fail(runtime::ErrPathFileAccess, writer_files::refused("open of the folder"));
    targetName_ = nameOf(target_);
    writer_files::Temporary made;
    if (const Refusal refusal = writer_files::makeTemporary(folder_.get(), targetName_, made))
        fail(runtime::ErrPathFileAccess, refusal);
    file_ = std::move(made.file);
    temporary_ = std::move(made.name);
    if (kind != PathKind::PlainFile)
        return;
    bool ownerKept = false;
    if (const Refusal refusal = takeOwnerAndMode(file_.get(), st, ownerKept))
        fail(runtime::ErrPathFileAccess, refusal);
    inPlace_ = !ownerKept || st.st_nlink > 1;
}

bool AtomicWriter::isOpen() const { return file_.isOpen(); }

void AtomicWriter::fail(int32_t number, const Refusal& refusal)
{
    const QString cause =
        refusal ? refusal.words() + QStringLiteral(" (") + QFile::decodeName(target_) + u')' : QString();
    cancel();
    throw runtime::Failure(number, runtime::Describe(number), cause);
}

Refusal AtomicWriter::flush()
{
    qsizetype written = 0;
    while (written < pending_.size()) {
        const ssize_t n = retried(
            [&] { return ::write(file_.get(), pending_.constData() + written, size_t(pending_.size() - written)); });
        if (n < 0)
            return writer_files::refused("write");
        written += n;
    }
    pending_.clear();
    return {};
}

void AtomicWriter::writeLine(const QString& text)
{
    if (!isOpen())
        runtime::Raise(runtime::ErrBadFileNumber);
    if (hasLineBreak(text))
        fail(runtime::ErrInvalidCall, {});
    pending_ += encode(text) + "\r\n";
    if (pending_.size() >= kFlushSize)
        if (const Refusal refusal = flush())
            fail(runtime::ErrPathFileAccess, refusal);
}

void AtomicWriter::writeNumberLine(double value) { writeLine(runtime::NumberText(value) + u' '); }

void AtomicWriter::commit()
{
    if (!isOpen())
        runtime::Raise(runtime::ErrBadFileNumber);
    // Every step is checked: a full disc may refuse the last bytes or their flush to the disc,
    // and the target is replaced only once both went through. The temporary file stays open,
    // and so locked, until it has replaced the target (renamed over it, or copied into it).
    Refusal refusal = flush();
    if (!refusal && retried([&] { return ::fsync(file_.get()); }) != 0)
        refusal = writer_files::refused("fsync");
    if (!refusal && inPlace_)
        refusal = rewriteInPlace();
    else if (!refusal) {
        if (::renameat(folder_.get(), temporary_.constData(), folder_.get(), targetName_.constData()) != 0)
            refusal = writer_files::refused("rename");
        else {
            temporary_.clear();
            refusal = writer_files::syncFolder(folder_.get());
        }
    }
    if (refusal)
        fail(runtime::ErrPathFileAccess, refusal);
    if (!temporary_.isEmpty())
        ::unlinkat(folder_.get(), std::exchange(temporary_, {}).constData(), 0);
    file_.close(); // after a successful flush to the disc the close has nothing left to report
    writer_files::removeLeftovers(folder_.get(), targetName_);
    cancel();
}

Refusal AtomicWriter::rewriteInPlace()
{
    const FileDescriptor target(retried([&] {
        return ::openat(folder_.get(), targetName_.constData(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    }));
    if (!target.isOpen())
        return writer_files::refused("open");
    struct stat st {};
    if (::fstat(target.get(), &st) != 0)
        return writer_files::refused("fstat");
    if (!S_ISREG(st.st_mode))
        return {"not a plain file", 0};
    if (retried([&] { return ::flock(target.get(), LOCK_EX | LOCK_NB); }) != 0 && errno == EWOULDBLOCK)
        return writer_files::refused("flock");
    // The previous bytes are on the disc, under a name of their own, before the target is touched.
    writer_files::Temporary kept;
    if (Refusal refusal = writer_files::makeTemporary(folder_.get(), targetName_, kept))
        return refusal;
    Refusal refusal;
    if (::fchmod(kept.file.get(), st.st_mode & 0777) != 0)
        refusal = writer_files::refused("fchmod");
    if (!refusal)
        refusal = writer_files::copyWhole(target.get(), kept.file.get());
    if (!refusal)
        refusal = writer_files::syncFolder(folder_.get());
    if (refusal) {
        ::unlinkat(folder_.get(), kept.name.constData(), 0);
        return refusal;
    }
    refusal = writer_files::copyWhole(file_.get(), target.get());
    // When the previous bytes cannot be written back either, their copy stays for the user.
    if (!refusal || !writer_files::copyWhole(kept.file.get(), target.get()))
        ::unlinkat(folder_.get(), kept.name.constData(), 0);
    return refusal;
}

void AtomicWriter::cancel()
{
    if (!temporary_.isEmpty())
        ::unlinkat(folder_.get(), temporary_.constData(), 0);
    file_.close();
    folder_.close();
    target_.clear();
    targetName_.clear();
    temporary_.clear();
    pending_.clear();
    inPlace_ = false;
}

} // namespace text
