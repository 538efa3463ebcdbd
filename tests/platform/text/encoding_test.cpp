/*
 * Checks how bytes become text and back. decode() takes the bytes as UTF-8 if they are valid as a
 * whole and as Windows-1252 otherwise, encode() writes UTF-8, and Utf8Validator judges bytes that
 * may arrive in chunks.
 */
#include "platform/text/encoding.h"

#include "support/in_locale.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace text;

class Encodings : public InLocale {};
LVX_IN_C_AND_FRENCH(Encodings);

TEST_P(Encodings, DecodeDecidesBetweenUtf8AndWindows1252)
{
    // Some literals are cut in two because a hex escape swallows the hex digits after it, such as
    // the "a" of "ais". In the mixed row the lone E9 makes the whole text Windows-1252, so the
    // valid pair C3 A9 turns into two characters.
    const struct {
        QByteArray bytes;
        const char16_t* text;
    } cases[] = {
        {"Fran\xc3\xa7" "ais \xc3\xa9t\xc3\xa9", u"Français été"},         // UTF-8
        {"Fran\xe7" "ais \xe9t\xe9", u"Français été"},                     // Windows-1252
        {"\x80 \x8a\x9c\x9f \x93x\x94", u"€ ŠœŸ “x”"},                        // 0x80-0x9F
        {"\x81\x8d\x8f\x90\x9d", u"\u0081\u008d\u008f\u0090\u009d"},       // unassigned: kept
        {"\xc3\xa9 \xe9", u"Ã© é"},                                         // one bad byte: all 1252
        {"\xef\xbb\xbf" "0.5b", u"0.5b"},                                    // the mark is dropped
        {"\xf0\x9f\x8e\xb5", u"\U0001F3B5"},
        {"plain;ascii\r\n", u"plain;ascii\r\n"},
        {"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.bytes), QString::fromUtf16(c.text)) << c.bytes.toHex().toStdString();
}

TEST_P(Encodings, EveryWindows1252ByteHasItsOwnCharacter)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // 0x80 straight after 0x7F is a stray continuation byte, so the sequence is not UTF-8 and
    // takes the Windows-1252 way.
    const QString text = decode(all);
    ASSERT_EQ(text.size(), 256);
    // 256 distinct characters mean that no two bytes fall together, for instance on a replacement
    // character.
    QSet<QChar> distinct(text.begin(), text.end());
    EXPECT_EQ(distinct.size(), 256);
    EXPECT_EQ(text.mid(0xA0), QString::fromLatin1(all.mid(0xA0)));
}

TEST(Utf8Validator, IsStrict)
{
    // Overlong forms (C0 AF), surrogates (ED A0 80), values past U+10FFFF (F4 90 80 80), stray
    // bytes and characters cut short.
    for (const QByteArray& bad : {QByteArray("\xc0\xaf"), QByteArray("\xc1\xbf"), QByteArray("\xe0\x80\xaf"),
                                  QByteArray("\xed\xa0\x80"), QByteArray("\xf0\x80\x80\xaf"),
                                  QByteArray("\xf4\x90\x80\x80"), QByteArray("\xf5\x80\x80\x80"),
                                  QByteArray("\xc3"), QByteArray("\x80"), QByteArray("a\xe2\x82"),
                                  QByteArray("\xfe"), QByteArray("\xc3\x28")})
        EXPECT_FALSE(isUtf8(bad)) << bad.toHex().toStdString();
    // The edges that remain valid, such as U+D7FF and U+E000 on both sides of the surrogates. The
    // text with a NUL needs its length given, as it would otherwise end there.
    for (const QByteArray& good : {QByteArray("\xc2\x80"), QByteArray("\xed\x9f\xbf"), QByteArray("\xee\x80\x80"),
                                   QByteArray("\xef\xbf\xbf"), QByteArray("\xf4\x8f\xbf\xbf"),
                                   QByteArray("\xf0\x90\x80\x80"), QByteArray("a\0b", 3)})
        EXPECT_TRUE(isUtf8(good)) << good.toHex().toStdString();

    Utf8Validator split; // a character cut between two chunks
    split.feed("abc\xe2\x82");
    // Inside a character the bytes are not valid as they stand, but have not failed either: AC can
    // still complete E2 82 AC, the euro sign.
    EXPECT_FALSE(split.valid());
    EXPECT_FALSE(split.failed());
    split.feed("\xac");
    EXPECT_TRUE(split.valid());
}

TEST(Encode, WritesUtf8)
{
    const QString text = QString::fromUtf16(u"Réglages € 🎵");
    EXPECT_EQ(encode(text), QByteArray("R\xc3\xa9glages \xe2\x82\xac \xf0\x9f\x8e\xb5"));
    // The accents make the encoded bytes valid UTF-8 and not plain ASCII, so this also shows
    // decode() choosing UTF-8 for what encode() writes.
    EXPECT_EQ(decode(encode(text)), text);
    EXPECT_TRUE(hasLineBreak(QStringLiteral("a\rb")));
    EXPECT_TRUE(hasLineBreak(QStringLiteral("a\nb")));
    EXPECT_FALSE(hasLineBreak(QStringLiteral("a\tb")));
}
