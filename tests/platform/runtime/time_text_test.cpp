/*
 * Checks the conversions between seconds and clock text. ClockText and DurationText round a
 * fractional number within the 16-bit range and differ in padding the hours; ClockTextOf and
 * DurationTextOf take whole seconds with no such limit. TimeOfDaySeconds reads both layouts back,
 * giving an empty result for text that is no time of day.
 */
#include "platform/runtime/time_text.h"

#include "support/failure_number.h"
#include "support/in_locale.h"

#include <gtest/gtest.h>

using namespace runtime;

class TimeTexts : public InLocale {};
LVX_IN_C_AND_FRENCH(TimeTexts);

TEST_P(TimeTexts, ClockAndDurationLayouts)
{
    // Rounding, with ties to even, comes before the split into fields: 59.5 becomes 60 and carries
    // into the minute. Negative values in range show as zero.
    const struct {
        double seconds;
        const char* clock;
        const char* duration;
    } cases[] = {
        {0, "00:00:00", "0:00:00"},       {65, "00:01:05", "0:01:05"},
        {125.4, "00:02:05", "0:02:05"},   {2.5, "00:00:02", "0:00:02"},
        {3.5, "00:00:04", "0:00:04"},     {59.5, "00:01:00", "0:01:00"},
        {3599.6, "01:00:00", "1:00:00"},  {32767, "09:06:07", "9:06:07"},
        {32767.4, "09:06:07", "9:06:07"}, {-0.4, "00:00:00", "0:00:00"},
        {-3, "00:00:00", "0:00:00"},      {-32768.5, "00:00:00", "0:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockText(c.seconds), QString::fromLatin1(c.clock)) << c.seconds;
        EXPECT_EQ(DurationText(c.seconds), QString::fromLatin1(c.duration)) << c.seconds;
    }
    // The range is checked before negatives are turned into zero, so -40000 fails while -3 does
    // not.
    for (double v : {32767.5, 40000.0, -40000.0}) {
        EXPECT_EQ(failureNumber([&] { ClockText(v); }), ErrOverflow) << v;
        EXPECT_EQ(failureNumber([&] { DurationText(v); }), ErrOverflow) << v;
    }
}

TEST_P(TimeTexts, WholeSecondsGoPastTheDay)
{
    EXPECT_EQ(ClockTextOf(86399), QStringLiteral("23:59:59"));
    // 86402 seconds: the hours run on past 23 instead of wrapping to a new day.
    EXPECT_EQ(ClockTextOf(86399 + 3), QStringLiteral("24:00:02"));
    EXPECT_EQ(ClockTextOf(100 * 3600), QStringLiteral("100:00:00"));
    EXPECT_EQ(DurationTextOf(90000), QStringLiteral("25:00:00"));
    EXPECT_EQ(DurationTextOf(0), QStringLiteral("0:00:00"));
}

TEST_P(TimeTexts, TimeOfDayReadsBothLayouts)
{
    const struct {
        const char16_t* text;
        int32_t seconds;
    } valid[] = {
        {u"00:00:00", 0}, {u"0:02:05", 125}, {u"00:01:05", 65}, {u"9:06:07", 32767},
        {u"23:59:59", 86399}, {u"0:2:5", 125},
    };
    for (const auto& c : valid)
        EXPECT_EQ(TimeOfDaySeconds(QString::fromUtf16(c.text)), c.seconds) << QString::fromUtf16(c.text).toStdString();
    // Hours end at 23, so a text such as "24:00:02" from ClockTextOf does not read back.
    for (const char16_t* text : {u"", u"24:00:00", u"00:60:00", u"00:00:60", u"00:00", u"[END]",
                                 u"[end]", u"00:00:05]", u" 00:00:05", u"000:00:05", u"1:2:3:4",
                                 u"aa:bb:cc", u"-1:00:00", u"00::05", u"00:00:0\u0665"})
        EXPECT_FALSE(TimeOfDaySeconds(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

TEST_P(TimeTexts, PlaylistTotalAddsTheShownDurations)
{
    // Durations are totalled as they are shown, in whole seconds.
    int64_t total = 0;
    // 89.6 and 90.4 both show as 0:01:30, so the total is 3 times 90, or 270 seconds.
    for (double seconds : {89.6, 90.4, 90.0})
        total += *TimeOfDaySeconds(DurationText(seconds));
    EXPECT_EQ(DurationTextOf(total), QStringLiteral("0:04:30"));
    // Each duration texts reads back to the seconds it shows.
    for (int s : {0, 1, 59, 60, 3599, 3600, 32767})
        EXPECT_EQ(TimeOfDaySeconds(DurationText(s)), s);
}
