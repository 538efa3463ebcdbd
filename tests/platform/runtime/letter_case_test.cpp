/*
 * Checks that UpperCase maps text one character at a time, so that the length stays the same:
 * accented letters are raised, digits and signs pass through, and a character whose capital form
 * would take several characters is left alone.
 */
#include "platform/runtime/letter_case.h"

#include <gtest/gtest.h>

using runtime::UpperCase;

TEST(UpperCase, MapsEachCharacterAndKeepsTheLength)
{
    const struct {
        const char16_t* text;
        const char16_t* upper;
    } cases[] = {
        {u"[sous titrage]", u"[SOUS TITRAGE]"},
        {u">Repeter", u">REPETER"},
        {u"#extlvx", u"#EXTLVX"},
        {u"été", u"ÉTÉ"},
        {u"straße", u"STRAßE"},   // ß would become SS in a whole-text mapping
        {u"\uFB01le", u"\uFB01LE"}, // so would the ligature fi
        {u"", u""},
        {u"12;ab", u"12;AB"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(UpperCase(text), QString::fromUtf16(c.upper)) << text.toStdString();
        EXPECT_EQ(UpperCase(text).size(), text.size());
    }
}
