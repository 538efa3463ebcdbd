#include "platform/text/line_reader.h"

#include "support/deadline.h"
#include "support/failure_number.h"
#include "support/in_locale.h"
#include "support/not_plain_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace text;

namespace {

class LineReading : public InLocale {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("file.txt"))
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Every line up to the end, then checks that reading on fails with "input past end".
    QStringList readAll(const QByteArray& bytes)
    {
        LineReader reader(write(bytes));
        QStringList lines;
        while (!reader.atEnd())
            lines << reader.readLine();
        EXPECT_EQ(failureNumber([&] { reader.readLine(); }), runtime::ErrInputPastEnd);
        return lines;
    }

    QTemporaryDir dir_;
};

} // namespace

LVX_IN_C_AND_FRENCH(LineReading);

TEST_P(LineReading, LinesEndAtCrLfAtCrOrAtLf)
{
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\nb\nc\n", {"a", "b", "c"}},  // Linux line ends
        {"a\nb", {"a", "b"}},
        {"a\n", {"a"}},                   // as "a\r\n": one line, then the end
        {"a\r\n", {"a"}},
        {"a\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "", "e"}}, // mixed: LF CR is two line ends
        {"a\r\n\n", {"a", ""}},
        {"\n\r\n", {"", ""}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"\r\r", {"", ""}},
        {"\n\r", {"", ""}},
        {"\xef\xbb\xbf" "a\n\xef\xbb\xbf" "b", {"a", QString(QChar(0xFEFF)) + u'b'}}, // a mark inside stays
        {QByteArray("a\0b\r\n", 5), {QString(QChar(u'a')) + QChar(0) + u'b'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.bytes), c.lines) << c.bytes.toHex().toStdString();
}

TEST_P(LineReading, AccentsInUtf8AndInWindows1252)
{
    const QStringList expected = {QString::fromUtf16(u"Français;English"), QString::fromUtf16(u"0101;Réglages;Settings"),
                                  QString::fromUtf16(u"Été € œ")};
    const struct {
        QByteArray bytes;
        Encoding encoding;
    } cases[] = {
        {"Fran\xc3\xa7" "ais;English\r\n0101;R\xc3\xa9glages;Settings\r\n\xc3\x89t\xc3\xa9 \xe2\x82\xac \xc5\x93\r\n",
         Encoding::Utf8},
        {"Fran\xe7" "ais;English\r\n0101;R\xe9glages;Settings\r\n\xc9t\xe9 \x80 \x9c\r\n", Encoding::Windows1252},
        {"\xef\xbb\xbf" "Fran\xc3\xa7" "ais;English\r0101;R\xc3\xa9glages;Settings\r\xc3\x89t\xc3\xa9 \xe2\x82\xac \xc5\x93",
         Encoding::Utf8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAll(c.bytes), expected);
        EXPECT_EQ(LineReader(write(c.bytes)).encoding(), c.encoding);
    }
}

TEST_P(LineReading, TheWholeFileDecidesTheEncodingAcrossChunks)
{
    // A UTF-8 first line, a CR LF cut between the 64 KiB chunks, and one Windows-1252 byte far
    // beyond: the whole file is Windows-1252, and the cut CR LF ends one line only.
    QByteArray bytes = "\xc3\xa9\r\n";
    bytes += QByteArray(64 * 1024 - bytes.size() - 1, 'x');
    bytes += "\r\nlast \xe9";
    LineReader reader(write(bytes));
    EXPECT_EQ(reader.encoding(), Encoding::Windows1252);
    EXPECT_EQ(reader.readLine(), QString::fromUtf16(u"Ã©"));
    EXPECT_EQ(reader.readLine(), QString(64 * 1024 - 5, u'x'));
    EXPECT_EQ(reader.readLine(), QString::fromUtf16(u"last é"));
    EXPECT_TRUE(reader.atEnd());

    // An LF that ends a chunk ends its line alone: the CR that starts the next chunk is a line
    // end of its own.
    QByteArray lf(64 * 1024 - 1, 'z');
    lf += "\n\rlast\n";
    EXPECT_EQ(readAll(lf), (QStringList{QString(64 * 1024 - 1, u'z'), QString(), QStringLiteral("last")}));

    // A character of UTF-8 cut between the chunks stays one character.
    QByteArray utf8(64 * 1024 - 1, 'y');
    utf8 += "\xc3\xa9\r\n";
    EXPECT_EQ(readAll(utf8), QStringList{QString(64 * 1024 - 1, u'y') + QChar(0xE9)});

    // A line over three chunks is one line.
    QByteArray longLine(150 * 1024, 'w');
    longLine += "\r\nend";
    EXPECT_EQ(readAll(longLine), (QStringList{QString(150 * 1024, u'w'), QStringLiteral("end")}));
}

TEST_P(LineReading, FailuresAtOpenAndWhenNotOpen)
{
    LineReader reader;
    EXPECT_EQ(failureNumber([&] { reader.open(dir_.filePath("missing.ini")); }), runtime::ErrFileNotFound);
    EXPECT_EQ(failureNumber([&] { reader.open(dir_.filePath("no/such/folder/x.ini")); }), runtime::ErrFileNotFound);
    EXPECT_EQ(failureNumber([&] { reader.open(dir_.path()); }), runtime::ErrPathFileAccess);
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(failureNumber([&] { reader.atEnd(); }), runtime::ErrBadFileNumber);
    EXPECT_EQ(failureNumber([&] { reader.readLine(); }), runtime::ErrBadFileNumber);

    // A reader opened again starts on the new file; a failed open leaves it closed.
    reader.open(write("first\r\n", "one.txt"));
    reader.open(write("second\r\n", "two.txt"));
    EXPECT_EQ(reader.readLine(), QStringLiteral("second"));
    EXPECT_NE(failureNumber([&] { reader.open(dir_.filePath("gone.txt")); }), 0);
    EXPECT_FALSE(reader.isOpen());
}

TEST_P(LineReading, OnlyPlainFilesAreOpenedAndNothingElseIsWaitedOn)
{
    const Deadline deadline;
    LineReader reader;
    reader.open(write("open before\r\n", "before.txt"));
    for (const auto& c : test_support::notPlainFiles()) {
        SCOPED_TRACE(c.what);
        const QString path = dir_.filePath(QStringLiteral("file.txt"));
        ASSERT_TRUE(test_support::makeNotPlain(c, path));
        EXPECT_EQ(failureNumber([&] { reader.open(path); }), c.failure);
        EXPECT_FALSE(reader.isOpen());
    }
    EXPECT_EQ(failureNumber([&] { reader.open(QStringLiteral("/dev/zero")); }), runtime::ErrPathFileAccess);
    // A link to a plain file is read as the file.
    write("linked\nline\n", "target.txt");
    ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("target.txt")), dir_.filePath(QStringLiteral("link.txt"))));
    reader.open(dir_.filePath(QStringLiteral("link.txt")));
    EXPECT_EQ(reader.readLine(), QStringLiteral("linked"));
    EXPECT_EQ(reader.readLine(), QStringLiteral("line"));
    EXPECT_TRUE(reader.atEnd());
}
