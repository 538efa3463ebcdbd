// How the atomic writer replaces a file: beside other writers, keeping what the file is (its
// owner, permissions and names), and why it failed when it did.
#include "platform/text/atomic_writer.h"

#include "lock_seam.h"
#include "writer_folder.h"

#include "support/child_process.h"
#include "support/failure_number.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace text;

namespace {

constexpr int kNoScene = 77; // a child that could not set its scene up

// In a child: mounts of its own, which end with it.
bool ownMounts()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// In a child: no /proc (a container may have none), so an open file cannot be given a name.
bool withoutProc() { return ownMounts() && ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") == 0; }

// In a child: every open of a file without a name is refused, as a file system that makes none
// (EOPNOTSUPP) refuses it.
bool withoutUnnamedFiles()
{
    constexpr uint32_t kUnnamed = O_TMPFILE;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])), // the flags (low half, x86-64 and arm64)
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kUnnamed),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kUnnamed, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// In a child: goes on as the user and group given, without the groups of root.
bool asUser(uid_t user, gid_t group)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0
        && ::setresuid(user, user, user) == 0;
}

struct stat statusOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

class AtomicReplacing : public ::testing::Test, protected WriterFolder {
protected:
    void writeFirst()
    {
        AtomicWriter writer(target());
        writer.writeLine(QStringLiteral("first"));
        writer.commit();
    }
    // Does what a sweep does to the one temporary file in the folder, up to its end: locks it
    // and removes it. The file stays locked while the descriptor is kept.
    FileDescriptor takeTemporaryFile()
    {
        const QStringList names = entries().filter(QStringLiteral("lunav.ini.saving-"));
        if (names.size() != 1)
            return {};
        const QByteArray path = QFile::encodeName(dir_.filePath(names.front()));
        FileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC));
        if (!file.isOpen() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 || ::unlink(path.constData()) != 0)
            return {};
        return file;
    }
};

} // namespace

TEST_F(AtomicReplacing, AnotherWritersSweepNeverTakesATemporaryFileBeingWritten)
{
    // At the moment the first writer has made its temporary file and is about to lock it, a
    // second writer of the same target sweeps the leftovers: it commits (and its sweep is done),
    // or its sweep has locked and removed the first's file and not yet let it go.
    const struct {
        const char* what;
        bool (*scene)();
        bool sweepUnderWay;
    } cases[] = {
        {"files made without a name, then named", [] { return true; }, false},
        {"files made with their names, where the file system makes none without", &withoutUnnamedFiles, false},
        {"files made with their names, taken by a sweep under way", &withoutUnnamedFiles, true},
        {"where no /proc lets an open file be named", &withoutProc, false},
    };
    bool sceneMissing = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeOld();
        const int status = test_support::runInChild([&] {
            if (!c.scene())
                return kNoScene;
            int second = -1;
            FileDescriptor taken;
            test_support::beforeNextLock([&] {
                if (c.sweepUnderWay)
                    taken = takeTemporaryFile();
                else
                    second = failureNumber([&] { write(target(), QStringLiteral("second")); });
            });
            const int first = failureNumber([&] { writeFirst(); });
            std::fprintf(stderr, "first writer: %d, second writer: %d, file taken: %d\n", first, second,
                         int(taken.isOpen()));
            return first == 0 && (c.sweepUnderWay ? taken.isOpen() : second == 0) ? 0 : 1;
        });
        if (status == kNoScene && ::geteuid() != 0) {
            sceneMissing = true; // mounting needs root
            continue;
        }
        EXPECT_EQ(status, 0);
        EXPECT_EQ(contents(target()), QByteArray("first\r\n"));
        EXPECT_EQ(entries(), QStringList{"lunav.ini"});
    }
    if (sceneMissing)
        GTEST_SKIP() << "a folder without /proc needs root";
}

TEST_F(AtomicReplacing, AReplacedFileKeepsItsOwnerGroupAndPermissions)
{
    constexpr uid_t kAsItIs = uid_t(-1);
    const struct {
        const char* what;
        mode_t mode;
        uid_t owner;
        gid_t group;
        uid_t writer;  // kAsItIs: this test's user
    } cases[] = {
        {"a file for its owner only", 0600, kAsItIs, kAsItIs, kAsItIs},
        {"a file shared with its group", 0664, kAsItIs, kAsItIs, kAsItIs},
        {"a user's file written by root", 0640, 1234, 5678, kAsItIs},
        {"another user's file that the writer's group may write", 0664, 5678, 1234, 1234},
    };
    const bool root = ::geteuid() == 0;
    // Other users write in the folder too.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7777)));
    for (const auto& c : cases) {
        if ((c.owner != kAsItIs || c.writer != kAsItIs) && !root)
            continue; // giving a file to another user needs root
        SCOPED_TRACE(c.what);
        writeOld();
        const QByteArray path = QFile::encodeName(target());
        ASSERT_EQ(::chown(path.constData(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        const struct stat before = statusOf(target());
        const int status = test_support::runInChild([&] {
            if (c.writer != kAsItIs && !asUser(c.writer, c.writer))
                return kNoScene;
            return int(failureNumber([&] { write(target(), QStringLiteral("new")); }));
        });
        ASSERT_EQ(status, 0);
        const struct stat after = statusOf(target());
        EXPECT_EQ(contents(target()), QByteArray("new\r\n"));
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
        EXPECT_EQ(entries(), QStringList{"lunav.ini"});
    }
    if (!root)
        GTEST_SKIP() << "the cases of other owners need root";
}

TEST_F(AtomicReplacing, AFileWithSeveralNamesStaysOneFileWhicheverNameIsWritten)
{
    writeOld();
    const QString other = dir_.filePath("other.ini");
    const QString shortcut = dir_.filePath("shortcut.ini");
    ASSERT_EQ(::link(QFile::encodeName(target()).constData(), QFile::encodeName(other).constData()), 0);
    ASSERT_TRUE(QFile::link(other, shortcut));
    ASSERT_EQ(::chmod(QFile::encodeName(target()).constData(), 0640), 0);
    const ino_t file = statusOf(target()).st_ino;
    for (const QString& name : {target(), other, shortcut}) {
        SCOPED_TRACE(name.toStdString());
        const QString line = QFileInfo(name).fileName();
        write(name, line);
        const QByteArray expected = line.toUtf8() + "\r\n";
        EXPECT_EQ(contents(target()), expected);
        EXPECT_EQ(contents(other), expected);
        const struct stat after = statusOf(target());
        EXPECT_EQ(after.st_ino, file);
        EXPECT_EQ(after.st_nlink, 2u);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_TRUE(QFileInfo(shortcut).isSymLink());
        EXPECT_EQ(entries(), (QStringList{"lunav.ini", "other.ini", "shortcut.ini"}));
    }
}

TEST_F(AtomicReplacing, AFailureKeepsItsNumberAndWordsAndTellsItsCause)
{
    const QString plainFile = dir_.filePath("plain.txt");
    write(plainFile, QStringLiteral("x"));
    const QString readOnly = dir_.filePath("read-only.ini");
    write(readOnly, QStringLiteral("x"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::Permissions(0x7777)));
    ASSERT_TRUE(QDir().mkdir(dir_.filePath("folder")));
    const auto words = [](int error) { return QString::fromUtf8(std::strerror(error)); };
    const struct {
        const char* what;
        QString path;
        QString cause;
    } cases[] = {
        {"a folder that is not there", dir_.filePath("no/such/lunav.ini"),
         QStringLiteral("open of the folder: ") + words(ENOENT)},
        {"a plain file in a folder's place", plainFile + "/lunav.ini",
         QStringLiteral("open of the folder: ") + words(ENOTDIR)},
        {"a folder in the target's place", dir_.filePath("folder"), QStringLiteral("not a plain file")},
        {"a file this user may only read", readOnly, QStringLiteral("access: ") + words(EACCES)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Root may write any file: the writer is then another user.
        const int status = test_support::runInChild([&] {
            if (::geteuid() == 0 && !asUser(1234, 1234))
                return kNoScene;
            AtomicWriter writer;
            const auto failure = failureOf([&] { writer.open(c.path); });
            const QString expected = c.cause + QStringLiteral(" (") + c.path + u')';
            if (failure && failure->Cause != expected)
                std::fprintf(stderr, "the cause: %s\n", qPrintable(failure->Cause));
            return failure && failure->NumberAndDescription() == QStringLiteral("75, Path/File access error")
                    && failure->Cause == expected && !writer.isOpen()
                ? 0
                : 1;
        });
        EXPECT_EQ(status, 0);
    }
}

// A file with several names is rewritten in place: a disc that fills up on the way must still leave
// it whole. A small memory file system, mounted in a child, is the full disc.
TEST_F(AtomicReplacing, AnInPlaceRewriteOnAFullDiscLeavesThePreviousBytes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small memory file system needs root";
    constexpr off_t kPage = 4096;
    const QByteArray previous(kPage - 2, 'o'); // one page with its line end
    const QString next = QString(3 * kPage - 100, u'n'); // three pages
    const struct {
        const char* what;
        off_t room;  // pages left free before the write
    } cases[] = {
        {"no room for the copy of the previous bytes", 3},
        {"room for the copy, not for the new bytes in place", 5},
    };
    const QByteArray disc = QFile::encodeName(dir_.filePath("disc"));
    ASSERT_TRUE(QDir().mkdir(QFile::decodeName(disc)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int status = test_support::runInChild([&] {
            if (!ownMounts() || ::mount("tmpfs", disc.constData(), "tmpfs", 0, "size=64k") != 0)
                return kNoScene;
            const QString target = QFile::decodeName(disc) + "/lunav.ini";
            const QString other = QFile::decodeName(disc) + "/other.ini";
            write(target, QString::fromLatin1(previous));
            if (::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()) != 0)
                return kNoScene;
            QFile filler(QFile::decodeName(disc) + "/filler");
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return kNoScene;
            const QByteArray block(kPage, 'f');
            while (filler.write(block) == block.size())
                ;
            if (!filler.resize(filler.size() / kPage * kPage - c.room * kPage))
                return kNoScene;
            const auto failure = failureOf([&] { write(target, next); });
            int faults = 0;
            const auto check = [&](bool ok, const char* what) {
                if (!ok) {
                    std::fprintf(stderr, "%s: %s\n", c.what, what);
                    ++faults;
                }
            };
            check(failure && failure->Number == runtime::ErrPathFileAccess
                      && failure->Cause.contains(QString::fromUtf8(std::strerror(ENOSPC))),
                  "the write fails for want of room");
            check(contents(target) == previous + "\r\n" && contents(other) == previous + "\r\n",
                  "both names keep the previous bytes");
            check(statusOf(target).st_nlink == 2, "one file with two names");
            check(QDir(QFile::decodeName(disc)).entryList(QDir::Files | QDir::Hidden)
                      == QStringList({"filler", "lunav.ini", "other.ini"}),
                  "no temporary file left");
            return faults;
        });
        if (status == kNoScene)
            GTEST_SKIP() << "this machine does not let the test fill a memory file system";
        EXPECT_EQ(status, 0);
    }
}
