#include "platform/runtime/conversions.h"

#include "platform/runtime/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace runtime {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

double roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

template <typename Int>
Int toInteger(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= double(std::numeric_limits<Int>::min()) && rounded <= double(std::numeric_limits<Int>::max())))
        Raise(ErrOverflow);
    return static_cast<Int>(rounded);
}

// A number read from a text: where it ends and its value.
struct Scanned {
    qsizetype end = 0; // index after the last character of the number
    bool found = false; // the mantissa holds at least one digit
    double value = 0;
};

// Scans [sign] digits [. digits] [E [sign] digits] from index `from`. The exponent is taken only
// when digits follow it.
Scanned scanNumber(const QString& text, qsizetype from)
{
    Scanned result;
    std::string ascii;
    qsizetype i = from;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // The order of magnitude of the mantissa: how many places the first significant digit stands
    // left of the decimal point (negative when it stands right of it).
    long long magnitude = 0;
    bool significant = false;
    for (; i < n && isDigit(text[i]); ++i) {
        significant = significant || text[i] != u'0';
        if (significant)
            ++magnitude;
        ascii += char(text[i].unicode());
        result.found = true;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        for (++i; i < n && isDigit(text[i]); ++i) {
            if (!significant && text[i] == u'0')
                --magnitude;
            significant = significant || text[i] != u'0';
            ascii += char(text[i].unicode());
            result.found = true;
        }
    }
    if (!result.found)
        return result;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += char(text[j++].unicode());
        long long power = 0;
        const qsizetype digits = j;
        for (; j < n && isDigit(text[j]); ++j) {
            exponent += char(text[j].unicode());
            power = std::min(power * 10 + (text[j].unicode() - u'0'), 1000000000LL);
        }
        if (j > digits) {
            ascii += exponent;
            magnitude += exponent[1] == '-' ? -power : power;
            i = j;
        }
    }
    result.end = i;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (significant && magnitude > 0)
            Raise(ErrOverflow);
        value = 0; // too small to hold: it is 0
    }
    result.value = negative ? -value : value;
    return result;
}

qsizetype skipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// The whole text as a number between optional blanks; found is false when it is not one.
Scanned wholeNumber(const QString& text)
{
    const Scanned scanned = scanNumber(text, skipBlanks(text, 0));
    if (!scanned.found || skipBlanks(text, scanned.end) != text.size())
        return {};
    return scanned;
}

} // namespace

int16_t ToInt16(double value) { return toInteger<int16_t>(value); }
int32_t ToInt32(double value) { return toInteger<int32_t>(value); }

double Val(const QString& text) { return scanNumber(text, skipBlanks(text, 0)).value; }

double ToNumber(const QString& text)
{
    const Scanned scanned = wholeNumber(text);
    if (!scanned.found)
        Raise(ErrTypeMismatch);
    return scanned.value;
}

bool ToBoolean(const QString& text)
{
    const Scanned scanned = wholeNumber(text);
    if (scanned.found)
        return scanned.value != 0;
    qsizetype first = skipBlanks(text, 0);
    qsizetype last = text.size();
    while (last > first && isBlank(text[last - 1]))
        --last;
    const QStringView word = QStringView(text).sliced(first, last - first);
    if (word.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    Raise(ErrTypeMismatch);
}

bool ToFlag(const QString& text) { return ToNumber(text) == 1; }

QString NumberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::general, 15);
    QString digits = QString::fromLatin1(buffer, result.ptr - buffer).toUpper();
    if (digits.startsWith(u"0."))
        digits.remove(0, 1);
    return (value < 0 ? u'-' : u' ') + digits;
}

} // namespace runtime
