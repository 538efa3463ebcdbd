#include "platform/text/atomic_writer.h"

#include "platform/text/line_reader.h"

#include "support/failure_number.h"
#include "support/in_locale.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace text;

namespace {

class AtomicWriting : public InLocale {
protected:
    QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries() { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
    QString target() { return dir_.filePath("lunav.ini"); }
    void writeOld()
    {
        AtomicWriter writer(target());
        writer.writeLine(QStringLiteral("old"));
        writer.commit();
    }

    QTemporaryDir dir_;
};

} // namespace

LVX_IN_C_AND_FRENCH(AtomicWriting);

TEST_P(AtomicWriting, WritesUtf8LinesEndingInCrLf)
{
    writeOld();
    AtomicWriter writer(target());
    writer.writeLine(QStringLiteral("<< Lunavex - configuration file>>"));
    writer.writeLine(QString::fromUtf16(u"Réglages"));
    writer.writeLine(QString());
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
        AtomicWriter dropped(target());
        dropped.writeLine(QStringLiteral("new"));
    }
    {
        AtomicWriter cancelled(target());
        cancelled.writeLine(QStringLiteral("new"));
        cancelled.cancel();
        EXPECT_EQ(failureNumber([&] { cancelled.writeLine(QStringLiteral("x")); }), runtime::ErrBadFileNumber);
    }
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
    EXPECT_EQ(failureNumber([&] { writer.open(dir_.filePath("no/such/folder/lunav.ini")); }), runtime::ErrPathFileAccess);
    EXPECT_FALSE(writer.isOpen());

    // A target that is a folder cannot be replaced by a file; the folder stays as it was.
    const QString folder = dir_.filePath("folder");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    const int number = failureNumber([&] {
        writer.open(folder);
        writer.writeLine(QStringLiteral("x"));
        writer.commit();
    });
    EXPECT_EQ(number, runtime::ErrPathFileAccess);
    EXPECT_TRUE(QDir(folder + "/inside").exists());
    EXPECT_EQ(entries(), QStringList{"folder"});
}
