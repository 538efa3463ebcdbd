/*
 * Formats seconds as colon-separated time and parses such text back. The formatters share hms,
 * differing in hour padding and in whether a double is first rounded to 16 bits.
 */
#include "platform/runtime/time_text.h"

#include "platform/runtime/conversions.h"

#include <algorithm>

namespace runtime {

namespace {

QString hms(int64_t seconds, int hourDigits)
{
    seconds = std::max<int64_t>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, hourDigits, 10, QChar(u'0'))
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

} // namespace

QString ClockText(double seconds) { return ClockTextOf(ToInt16(seconds)); }
QString DurationText(double seconds) { return DurationTextOf(ToInt16(seconds)); }
QString ClockTextOf(int64_t seconds) { return hms(seconds, 2); }
QString DurationTextOf(int64_t seconds) { return hms(seconds, 1); }

std::optional<int32_t> TimeOfDaySeconds(const QString& text)
{
    // Three fields of one or two digits, separated by ":".
    int32_t fields[3] = {0, 0, 0};
    int field = 0;
    int digits = 0;
    for (const QChar c : text) {
        // A colon needs a digit before it, and a third colon is refused, which keeps field a valid
        // index into fields.
        if (c == u':') {
            if (digits == 0 || ++field > 2)
                return std::nullopt;
            digits = 0;
        } else if (c >= u'0' && c <= u'9' && digits < 2) {
            fields[field] = fields[field] * 10 + (c.unicode() - u'0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Texts that stop early fail here: "12:30" leaves field at 1, and "12:30:" leaves digits at 0.
    if (field != 2 || digits == 0 || fields[0] > 23 || fields[1] > 59 || fields[2] > 59)
        return std::nullopt;
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

} // namespace runtime
