#include "platform/text/atomic_writer_files.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>

namespace text::writer_files {

namespace {

constexpr QByteArrayView kTemporaryMark(".saving-");
constexpr int kTemporaryLetters = 6;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kAttempts = 100;
constexpr size_t kCopyChunk = 64 * 1024;

QByteArray newTemporaryName(QByteArrayView targetName)
{
    QByteArray name = targetName.toByteArray() + kTemporaryMark.toByteArray();
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(kLetters.size()))];
    return name;
}

// True when name is one of the temporary files of targetName.
bool isTemporaryOf(QByteArrayView name, QByteArrayView targetName)
{
    if (name.size() != targetName.size() + kTemporaryMark.size() + kTemporaryLetters
        || !name.startsWith(targetName) || !name.sliced(targetName.size()).startsWith(kTemporaryMark))
        return false;
    const QByteArrayView letters = name.last(kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return kLetters.find(c) != std::string_view::npos; });
}

// True while name in folder is the open file (neither removed nor replaced since).
bool stillNamed(int folder, const char* name, int file)
{
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &open) == 0
        && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

enum class Lock { Taken, HeldElsewhere, NotOnThisFileSystem };

Lock lockWithoutWaiting(int file)
{
    if (retried([&] { return ::flock(file, LOCK_EX | LOCK_NB); }) == 0)
        return Lock::Taken;
    return errno == EWOULDBLOCK ? Lock::HeldElsewhere : Lock::NotOnThisFileSystem;
}

// A file without a name, locked, then linked under a new temporary name. The link goes through
// /proc, as naming an open file directly needs a privilege.
Refusal makeAnonymous(int folder, QByteArrayView targetName, Temporary& made)
{
    FileDescriptor file(retried([&] { return ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666); }));
    if (!file.isOpen())
        return refused("open O_TMPFILE");
    // Nobody else can reach the file yet: the lock is only refused where there are no locks.
    lockWithoutWaiting(file.get());
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = newTemporaryName(targetName);
        if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            made = {std::move(file), std::move(name)};
            return {};
        }
        if (errno != EEXIST)
            return refused("linkat");
    }
    return {"linkat", EEXIST};
}

// A named file, then its lock. In between another writer's sweep may take it for a leftover: it
// then holds the lock or has removed the file, and a new file is made.
Refusal makeNamed(int folder, QByteArrayView targetName, Temporary& made)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QByteArray name = newTemporaryName(targetName);
        FileDescriptor file(retried([&] {
            return ::openat(folder, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                            0666);
        }));
        if (!file.isOpen()) {
            if (errno == EEXIST)
                continue;
            return refused("open");
        }
        const Lock lock = lockWithoutWaiting(file.get());
        if (lock == Lock::NotOnThisFileSystem
            || (lock == Lock::Taken && stillNamed(folder, name.constData(), file.get()))) {
            made = {std::move(file), std::move(name)};
            return {};
        }
        // The name is the sweep's to remove, or already someone else's: it is left alone.
    }
    return {"open", EEXIST};
}

struct CloseListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};
using Listing = std::unique_ptr<DIR, CloseListing>;

} // namespace

QString Refusal::words() const
{
    if (error == 0)
        return QString::fromUtf8(call);
    return QString::fromUtf8(call) + QStringLiteral(": ")
        + QString::fromStdString(std::generic_category().message(error));
}

Refusal refused(const char* call) { return {call, errno}; }

Refusal makeTemporary(int folder, QByteArrayView targetName, Temporary& made)
{
    if (!makeAnonymous(folder, targetName, made))
        return {};
    return makeNamed(folder, targetName, made);
}

void removeLeftovers(int folder, QByteArrayView targetName)
{
    // The folder is read through a descriptor of its own (a listing moves its descriptor's
    // offset). A folder that cannot be read, or read on, keeps its leftovers: the write itself
    // has succeeded.
    const int listed = retried([&] { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (listed < 0)
        return;
    const Listing listing(::fdopendir(listed));
    if (!listing) {
        ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const char* name = entry->d_name;
        if (!isTemporaryOf(QByteArrayView(name), targetName))
            continue;
        const FileDescriptor left(retried(
            [&] { return ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC); }));
        struct stat st {};
        if (left.isOpen() && ::fstat(left.get(), &st) == 0 && S_ISREG(st.st_mode)
            && lockWithoutWaiting(left.get()) == Lock::Taken && stillNamed(folder, name, left.get()))
            ::unlinkat(folder, name, 0);
    }
}

Refusal copyWhole(int from, int to)
{
    char chunk[kCopyChunk];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = retried([&] { return ::pread(from, chunk, sizeof chunk, offset); });
        if (n < 0)
            return refused("read");
        if (n == 0)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t put = retried([&] { return ::pwrite(to, chunk + done, size_t(n - done), offset + done); });
            if (put < 0)
                return refused("write");
            done += put;
        }
        offset += n;
    }
    if (retried([&] { return ::ftruncate(to, offset); }) != 0)
        return refused("ftruncate");
    if (retried([&] { return ::fsync(to); }) != 0)
        return refused("fsync");
    return {};
}

Refusal syncFolder(int folder)
{
    // EINVAL: the file system offers no flush of a folder; there is nothing more to ask of it.
    if (retried([&] { return ::fsync(folder); }) != 0 && errno != EINVAL)
        return refused("fsync of the folder");
    return {};
}

} // namespace text::writer_files
