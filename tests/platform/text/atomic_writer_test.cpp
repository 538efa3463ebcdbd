#include "platform/text/atomic_writer.h"

#include "platform/text/line_reader.h"
#include "writer_folder.h"

#include "support/child_process.h"
#include "support/deadline.h"
#include "support/failure_number.h"
#include "support/in_locale.h"
#include "support/not_plain_files.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

using namespace text;

namespace {

class AtomicWriting : public InLocale, protected WriterFolder {
protected:
    // Lines of about 100 bytes, enough of them to pass the size given.
    static QStringList linesOf(qsizetype bytes)
    {
        QStringList lines;
        for (qsizetype n = 0; n < bytes; n += 100)
            lines << QStringLiteral("%1 ").arg(n).leftJustified(98, u'x');
        return lines;
    }
};

} // namespace

LVX_IN_C_AND_FRENCH(AtomicWriting);

TEST_P(AtomicWriting, WritesUtf8LinesEndingInCrLf)
{
    writeOld();
    AtomicWriter writer(target());
    writer.writeLine(QStringLiteral("<< Lunavex - configuration file>>"));
    writer.writeLine(QString::fromUtf16(u"Réglages"));
    // A null string still writes an empty line.
    writer.writeLine(QString());
    // A number line is the number's text and one more blank: 20 becomes " 20 ", -3 becomes "-3 ".
    writer.writeNumberLine(20);
    writer.writeNumberLine(-3);
    writer.writeNumberLine(12.5);
    EXPECT_EQ(contents(target()), QByteArray("old\r\n")); // nothing replaced before commit
    writer.commit();
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(contents(target()),
              QByteArray("<< Lunavex - configuration file>>\r\nR\xc3\xa9glages\r\n\r\n 20 \r\n-3 \r\n 12.5 \r\n"));
    EXPECT_EQ(entries(), QStringList{"lunav.ini"});

    LineReader reader(target());
    EXPECT_EQ(reader.readLine(), QStringLiteral("<< Lunavex - configuration file>>"));
    EXPECT_EQ(reader.readLine(), QString::fromUtf16(u"Réglages"));
}

TEST_P(AtomicWriting, AnUnfinishedOrRefusedWriteLeavesThePreviousFile)
{
    writeOld();
    {
        // The end of the scope destroys the writer without a commit, which must discard its lines.
        AtomicWriter dropped(target());
        dropped.writeLine(QStringLiteral("new"));
    }
    {
        AtomicWriter cancelled(target());
        cancelled.writeLine(QStringLiteral("new"));
        cancelled.cancel();
        EXPECT_EQ(failureNumber([&] { cancelled.writeLine(QStringLiteral("x")); }), runtime::ErrBadFileNumber);
    }
    // A line break inside a value would split it into two lines of the file. The refusal also
    // closes the writer, so a later commit cannot put a half-written file in place.
    for (const char* value : {"C:\\films\rnext", "two\nlines", "\r\n"}) {
        AtomicWriter writer(target());
        writer.writeLine(QStringLiteral("new"));
        EXPECT_EQ(failureNumber([&] { writer.writeLine(QString::fromLatin1(value)); }), runtime::ErrInvalidCall);
        EXPECT_FALSE(writer.isOpen());
        EXPECT_EQ(failureNumber([&] { writer.commit(); }), runtime::ErrBadFileNumber);
    }
    EXPECT_EQ(contents(target()), QByteArray("old\r\n"));
    EXPECT_EQ(entries(), QStringList{"lunav.ini"});
}

TEST_P(AtomicWriting, FailuresToCreateOrReplace)
{
    AtomicWriter writer;
    // A missing folder is reported by open() already, and the same writer can be opened again
    // afterwards.
    EXPECT_EQ(failureNumber([&] { writer.open(dir_.filePath("no/such/folder/lunav.ini")); }), runtime::ErrPathFileAccess);
    EXPECT_FALSE(writer.isOpen());

    // A target that is a folder cannot be replaced by a file; the folder stays as it was.
    const QString folder = dir_.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    // The failure may come from any of the three calls; what counts is its number and that the
    // folder and its contents survive.
    const int number = failureNumber([&] {
        writer.open(folder);
        writer.writeLine(QStringLiteral("x"));
        writer.commit();
    });
    EXPECT_EQ(number, runtime::ErrPathFileAccess);
    EXPECT_TRUE(QDir(folder + "/inside").exists());
    EXPECT_EQ(entries(), QStringList{"folder"});
}

TEST_P(AtomicWriting, AWriteRefusedOnTheWayKeepsThePreviousFileWhole)
{
    writeOld();
    // A file-size limit makes the system refuse the bytes past it, as a full disc would: in the
    // last chunk written at commit, in a chunk written on the way, or only the very last byte.
    const struct {
        const char* what;
        qsizetype size;  // of the new file
        rlim_t limit;
    } cases[] = {
        {"nothing can be written", 300, 0},
        {"the last chunk cut", 300, 120},
        {"the last byte refused", 300, 299},
        {"a chunk on the way cut", 200 * 1024, 70 * 1024},
        {"the last byte of a long file refused", 200 * 1024, 200 * 1024 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = linesOf(c.size);
        const qsizetype size = lines.size() * 100;
        const int failure = test_support::runInChild([&] {
            if (!test_support::limitFileSize(std::min<rlim_t>(c.limit, rlim_t(size - 1))))
                return 100;
            const auto failure = failureOf([&] {
                AtomicWriter writer(target());
                for (const QString& line : lines)
                    writer.writeLine(line);
                writer.commit();
            });
            // The box's number and words stay the familiar ones; the cause names the call that
            // was refused and the system's reason.
            if (!failure || failure->Description != runtime::Describe(runtime::ErrPathFileAccess)
                || !failure->Cause.startsWith(QStringLiteral("write: ") + QString::fromUtf8(std::strerror(EFBIG))))
                return 101;
            return int(failure->Number);
        });
        EXPECT_EQ(failure, runtime::ErrPathFileAccess);
        EXPECT_EQ(contents(target()), QByteArray("old\r\n"));
        EXPECT_EQ(entries(), QStringList{"lunav.ini"});
    }
    // Without the limit the same writes go through.
    AtomicWriter writer(target());
    for (const QString& line : linesOf(200 * 1024))
        writer.writeLine(line);
    writer.commit();
    EXPECT_EQ(contents(target()).size(), 2048 * 100);
}

TEST_P(AtomicWriting, ATemporaryFileLeftByAKilledWriterGoesWithTheNextWrite)
{
    writeOld();
    // A writer killed before its rename leaves its temporary file and the previous target.
    const int killed = test_support::runInChild([&] {
        // SIGKILL cannot be caught, so the writer's destructor does not run and nothing tidies up.
        AtomicWriter writer(target());
        for (const QString& line : linesOf(100 * 1024))
            writer.writeLine(line);
        ::raise(SIGKILL);
        return 0;
    });
    // runInChild gives -1 here, as the child ended by a signal and not by returning.
    EXPECT_EQ(killed, -1);
    EXPECT_EQ(contents(target()), QByteArray("old\r\n"));
    const QStringList left = entries().filter(QStringLiteral("lunav.ini.saving-"));
    ASSERT_EQ(left.size(), 1) << entries().join(u' ').toStdString();

    // One that is being written (its writer holds its lock) and the user's own files stay.
    QFile held(dir_.filePath("lunav.ini.saving-held01"));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
    // Nobody holds these three, so just their names protect them: no temporary mark, a suffix that
    // is too short, and another target's name.
    for (const char* name : {"lunav.ini.backup", "lunav.ini.saving-1", "other.ini.saving-abcdef"}) {
        QFile kept(dir_.filePath(name));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    }

    AtomicWriter writer(target());
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
    EXPECT_EQ(contents(target()), QByteArray("new\r\n"));
    EXPECT_EQ(entries(), (QStringList{"lunav.ini", "lunav.ini.backup", "lunav.ini.saving-1", "lunav.ini.saving-held01",
                                      "other.ini.saving-abcdef"}));
}

TEST_P(AtomicWriting, OnlyAPlainFileOrNothingIsReplacedAndNothingIsWaitedOn)
{
    const Deadline deadline;
    for (const auto& c : test_support::notPlainFiles()) {
        if (c.failure == runtime::ErrFileNotFound)
            continue; // a link to nothing: below
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(test_support::makeNotPlain(c, target()));
        AtomicWriter writer;
        EXPECT_EQ(failureNumber([&] { writer.open(target()); }), runtime::ErrPathFileAccess);
        EXPECT_FALSE(writer.isOpen());
        EXPECT_EQ(entries(), QStringList{"lunav.ini"});
    }
    QFile::remove(target());

    // A link to a file: the file is replaced and keeps its permissions, the link stays a link.
    const QString real = dir_.filePath("real.ini");
    write(real, QStringLiteral("old"));
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(real, target()));
    AtomicWriter writer(target());
    writer.writeLine(QStringLiteral("through the link"));
    writer.commit();
    EXPECT_TRUE(QFileInfo(target()).isSymLink());
    EXPECT_EQ(contents(real), QByteArray("through the link\r\n"));
    EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                            | QFile::ReadGroup);

    // A link to nothing yet becomes the file.
    QFile::remove(target());
    ASSERT_TRUE(QFile::link(dir_.filePath("nothing-here"), target()));
    write(target(), QStringLiteral("first"));
    EXPECT_EQ(contents(target()), QByteArray("first\r\n"));
    EXPECT_EQ(entries(), (QStringList{"lunav.ini", "real.ini"}));
}
