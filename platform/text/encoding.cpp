/*
 * Converts between file bytes and text, picking the encoding from the bytes when the caller names
 * none. In that case the whole input goes through Utf8Validator first; if it passes, Qt decodes
 * it, otherwise each byte is mapped singly as Windows-1252. The validator carries its state from
 * one feed call to the next, and a failure is final.
 */
#include "platform/text/encoding.h"

#include <QStringDecoder>

namespace text {

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; the bytes above are those of Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// One byte gives exactly one UTF-16 unit, so the loop fills the whole uninitialised string.
QString fromWindows1252(QByteArrayView bytes)
{
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char c : bytes) {
        // Without the cast a signed char would make bytes from 0x80 up negative and miss the
        // table.
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return result;
}

} // namespace

void Utf8Validator::feed(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (failed_)
            return;
        const auto b = static_cast<unsigned char>(c);
        if (pending_ > 0) {
            // For E0 80, low_ is 0xA0 when 80 arrives, so the sequence fails here.
            if (b < low_ || b > high_) {
                failed_ = true;
                return;
            }
            // The narrowed range applies to the first continuation byte only; later ones take 80
            // to BF.
            --pending_;
            low_ = 0x80;
            high_ = 0xBF;
            continue;
        }
        if (b < 0x80)
            continue;
        // C0 and C1 fall through to the failure branch, as they could only start overlong forms.
        if (b >= 0xC2 && b <= 0xDF) {
            pending_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            pending_ = 2;
            if (b == 0xE0)
                low_ = 0xA0; // no overlong three-byte forms
            else if (b == 0xED)
                high_ = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            pending_ = 3;
            if (b == 0xF0)
                low_ = 0x90; // no overlong four-byte forms
            else if (b == 0xF4)
                high_ = 0x8F; // nothing past U+10FFFF
        } else {
            failed_ = true;
        }
    }
}

bool isUtf8(QByteArrayView bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.valid();
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Windows1252)
        return fromWindows1252(bytes);
    // Qt's UTF-8 decoder would drop a leading byte-order mark: this one keeps it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decode(const QByteArray& bytes)
{
    // A single bad byte, or a sequence cut off at the end, turns the whole input into
    // Windows-1252, and a leading byte-order mark then stays as three characters.
    if (!isUtf8(bytes))
        return fromWindows1252(bytes);
    QByteArrayView view(bytes);
    if (view.startsWith(Utf8Bom))
        view = view.sliced(Utf8Bom.size());
    return decode(view, Encoding::Utf8);
}

QByteArray encode(const QString& text) { return text.toUtf8(); }

bool hasLineBreak(const QString& text) { return text.contains(u'\r') || text.contains(u'\n'); }

} // namespace text
