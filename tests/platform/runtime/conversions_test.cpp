/*
 * Checks the conversions between doubles, text and integers: rounding to 16 and 32 bits, reading a
 * number from text leniently with Val or strictly with ToNumber, reading booleans and flags, and
 * writing numbers back as text. The tests are table-driven and parameterised through InLocale, so
 * the same expectations must hold whatever the locale's decimal sign. Failures are observed
 * through failureNumber, which runs a lambda and gives the number of the failure it raised. The
 * last test chains the writer with both readers, as a number line goes out and comes back.
 */
#include "platform/runtime/conversions.h"

#include "support/failure_number.h"
#include "support/in_locale.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace runtime;

class Conversions : public InLocale {};
LVX_IN_C_AND_FRENCH(Conversions);

TEST_P(Conversions, RoundToIntegersHalvesToEven)
{
    // The range applies to the rounded value, not to the input: -32768.5 lies below the 16-bit
    // minimum, yet its even neighbour is -32768 and it passes.
    const struct {
        double value;
        int16_t expected;
    } cases[] = {
        {12.5, 12}, {13.5, 14}, {2.5, 2}, {3.5, 4}, {0.5, 0}, {-0.5, 0}, {-2.5, -2},
        {-3.5, -4}, {12.4999, 12}, {12.5001, 13}, {-1.6, -2}, {32767.4, 32767},
        {-32768.5, -32768}, {1e-300, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(ToInt32(40000), 40000);
    // The same ties at the 32-bit ends: 2147483646.5 goes down to the even 2147483646, and
    // -2147483648.5 goes up to the minimum itself.
    EXPECT_EQ(ToInt32(2147483646.5), 2147483646);
    EXPECT_EQ(ToInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
}

TEST_P(Conversions, OverflowIsAFailure)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 32767.5 is a tie whose even neighbour, 32768, no longer fits, and -32768.6 rounds to -32769.
    // NaN compares false with both bounds, so a check for "below the minimum or above the maximum"
    // would let it through.
    for (double v : {40000.0, 32767.5, 32768.0, -32768.6, -40000.0, inf, -inf, nan})
        EXPECT_EQ(failureNumber([&] { ToInt16(v); }), ErrOverflow) << v;
    for (double v : {2147483647.5, -2147483649.0, 1e10, inf, nan})
        EXPECT_EQ(failureNumber([&] { ToInt32(v); }), ErrOverflow) << v;
}

TEST_P(Conversions, ValTakesTheNumericPrefixAfterLeadingBlanks)
{
    // Reading stops at the first character that cannot continue the number, so a comma ends it
    // ("12,5" gives 12) and so does a blank. An exponent without digits is left out ("2e" gives
    // 2), a blank after the sign leaves no number, and a digit outside ASCII does not count.
    // Without a numeric prefix the result is 0, not a failure.
    const struct {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"12.5", 12.5}, {u" 20 ", 20}, {u"\t 7", 7}, {u"12,5", 12}, {u"-3x", -3},
        {u"+4", 4}, {u".5", 0.5}, {u"5.", 5}, {u"00012", 12}, {u"1.5E3", 1500},
        {u"2e-1", 0.2}, {u"2e", 2}, {u"2E+", 2}, {u"1e-400", 0}, {u"", 0}, {u"   ", 0},
        {u"abc", 0}, {u"- 3", 0}, {u".", 0}, {u"x12", 0}, {u"1 2", 1}, {u"\u0661", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(c.text)), c.expected) << QString::fromUtf16(c.text).toStdString();
    // Too large for a double is a failure, while too small (1e-400 above) quietly becomes 0.
    EXPECT_EQ(failureNumber([] { Val(QStringLiteral("1e400")); }), ErrOverflow);
}

TEST_P(Conversions, SizeLinesOfTheSettingsFile)
{
    // The integer conversion of the size and volume lines: numeric prefix, then 16 bits.
    EXPECT_EQ(ToInt16(Val(QStringLiteral("12.5"))), 12);
    EXPECT_EQ(ToInt16(Val(QStringLiteral("13.5"))), 14);
    // Text without a number ends up as 0 here, so a damaged line cannot be told from a line
    // holding 0.
    EXPECT_EQ(ToInt16(Val(QStringLiteral("points"))), 0);
    EXPECT_EQ(ToInt16(Val(QStringLiteral(" 20 "))), 20);
    // Val reads 40000 without trouble; the failure comes from the 16-bit step.
    EXPECT_EQ(failureNumber([] { ToInt16(Val(QStringLiteral("40000"))); }), ErrOverflow);
}

// Unlike Val, ToNumber accepts nothing around the number but blanks and tabs; "1 2" and "1x" are
// type mismatches instead of 1.
TEST_P(Conversions, ToNumberNeedsTheWholeText)
{
    const struct {
        const char16_t* text;
        double expected;
    } numbers[] = {
        {u"1", 1}, {u" 20 ", 20}, {u"\t-2.5\t", -2.5}, {u"1e2", 100}, {u"5.", 5}, {u".5", 0.5},
        {u"+0", 0}, {u" 16777215 ", 16777215},
    };
    for (const auto& c : numbers)
        EXPECT_DOUBLE_EQ(ToNumber(QString::fromUtf16(c.text)), c.expected);
    // The no-break space and the newline do not count as blanks, and hexadecimal is not read.
    for (const char16_t* text : {u"", u"  ", u"abc", u"12,5", u"1 2", u"1x", u"True", u".", u"-", u"1e",
                                 u"0x10", u"\u00a012", u"1\n"})
        EXPECT_EQ(failureNumber([&] { ToNumber(QString::fromUtf16(text)); }), ErrTypeMismatch)
            << QString::fromUtf16(text).toStdString();
    // Well-formed but too large, so this is an overflow and not a type mismatch.
    EXPECT_EQ(failureNumber([] { ToNumber(QStringLiteral("-1e999")); }), ErrOverflow);
}

TEST_P(Conversions, BooleanAndFlag)
{
    // ToBoolean is true for a number other than zero, ToFlag just for 1. The 0.5 row shows that
    // ToBoolean tests the number before any rounding, which would have turned it into 0.
    const struct {
        const char16_t* text;
        bool boolean;
        bool flag;
    } cases[] = {
        {u"0", false, false}, {u"1", true, true}, {u"2", true, false}, {u"-1", true, false},
        {u" 1 ", true, true}, {u"1.0", true, true}, {u"0.0", false, false}, {u"0.5", true, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ToBoolean(text), c.boolean) << text.toStdString();
        EXPECT_EQ(ToFlag(text), c.flag) << text.toStdString();
    }
    // The words count for ToBoolean alone, in any letter case and between blanks; ToFlag takes
    // numbers and refuses them.
    const struct {
        const char16_t* text;
        bool value;
    } words[] = {{u"True", true}, {u"False", false}, {u"true", true}, {u" FALSE ", false}};
    for (const auto& w : words) {
        EXPECT_EQ(ToBoolean(QString::fromUtf16(w.text)), w.value);
        EXPECT_EQ(failureNumber([&] { ToFlag(QString::fromUtf16(w.text)); }), ErrTypeMismatch);
    }
    for (const char16_t* text : {u"", u"yes", u"Vrai", u"Tru", u"1x", u"True1"}) {
        EXPECT_EQ(failureNumber([&] { ToBoolean(QString::fromUtf16(text)); }), ErrTypeMismatch);
        EXPECT_EQ(failureNumber([&] { ToFlag(QString::fromUtf16(text)); }), ErrTypeMismatch);
    }
}

TEST_P(Conversions, NumberTextAndItsWayBack)
{
    // A blank stands where the minus sign would be, the zero before the point is dropped, and
    // negative zero loses its sign. A third comes out with 15 significant digits.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {20, " 20"}, {-3, "-3"}, {0, " 0"}, {-0.0, " 0"}, {12.5, " 12.5"}, {0.5, " .5"},
        {-0.25, "-.25"}, {16777215, " 16777215"}, {-32768, "-32768"}, {1e20, " 1E+20"},
        {1.0 / 3, " .333333333333333"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText(c.value), QString::fromLatin1(c.text)) << c.value;
    // A number line of the settings file (numeric text and a blank) reads back as it was.
    for (double v : {0.0, 20.0, -3.0, 6.0, 32767.0, -32768.0, 16777215.0}) {
        // For 20 the line is " 20 ", with a blank on both sides; the two readers must both skip
        // them.
        const QString line = NumberText(v) + u' ';
        EXPECT_EQ(ToInt32(Val(line)), v);
        EXPECT_EQ(ToNumber(line), v);
    }
}
