#pragma once
// Times written as hours, minutes and seconds. Two layouts:
//  - the clock layout "hh:mm:ss" (two-digit hours: 65 s -> "00:01:05"), used by the clock, the
//    subtitle start times and the subtitle delay;
//  - the duration layout "H:mm:ss" (125 s -> "0:02:05"), used by the duration texts of media and
//    the playlist total.
// Seconds held as a double go through ToInt16 first (halves to even; it is a
// Failure(ErrOverflow) from 32767.5 s on). A negative time is written as zero.
#include <QString>
#include <cstdint>
#include <optional>

namespace runtime {

QString ClockText(double seconds);
QString DurationText(double seconds);

// The same layouts for a whole number of seconds without the 16-bit limit: hours go on past 23
// (90000 s -> "25:00:00" in both layouts).
QString ClockTextOf(int64_t seconds);
QString DurationTextOf(int64_t seconds);

// A time of day read back from "h:mm:ss" or "hh:mm:ss" (also "0:2:5": one or two digits in each
// field, no blanks), hours 0-23, minutes and seconds 0-59: the seconds since midnight, or nothing
// when the text is not a time of day. Reads both layouts above.
std::optional<int32_t> TimeOfDaySeconds(const QString& text);

} // namespace runtime
