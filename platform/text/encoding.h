#pragma once
// The bytes of the program's text files and their text. Files are written in UTF-8. A file is
// read as UTF-8 when all of its bytes are valid UTF-8 (a leading byte-order mark is dropped), and
// otherwise as Windows-1252 (files made with the single-byte code page of other systems); every
// byte of Windows-1252 has a character, the five unassigned ones (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// included, so no byte is ever lost.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace text {

enum class Encoding { Utf8, Windows1252 };

// Checks bytes for strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF),
// chunk by chunk: a sequence may be split between two chunks.
class Utf8Validator {
public:
    void feed(QByteArrayView bytes);
    // True when everything fed so far is valid UTF-8 and ends with a whole character.
    bool valid() const { return !failed_ && pending_ == 0; }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
    int pending_ = 0;          // continuation bytes still expected
    unsigned char low_ = 0x80; // range of the next continuation byte
    unsigned char high_ = 0xBF;
};

bool isUtf8(QByteArrayView bytes);

// The UTF-8 byte-order mark.
inline constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF", 3);

// The text of bytes in a known encoding, taken as they are (a byte-order mark is not dropped).
QString decode(QByteArrayView bytes, Encoding encoding);

// The text of a whole file's bytes: UTF-8 when valid, without its byte-order mark, else
// Windows-1252.
QString decode(const QByteArray& bytes);

// The bytes to write: UTF-8.
QByteArray encode(const QString& text);

// True when the text holds a CR or an LF, which would end a line in the middle of the value.
bool hasLineBreak(const QString& text);

} // namespace text
