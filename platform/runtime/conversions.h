#pragma once
// The conversions between texts and numbers that the program's files rely on. They never depend
// on the process's locale: "." is the decimal point, digits are 0-9, the words are True and False.
// A blank is a space or a tab.
#include <QString>
#include <cstdint>

namespace runtime {

// The nearest whole number, halves to even (12.5 -> 12, 13.5 -> 14, -2.5 -> -2); a result outside
// the type's range (or NaN) throws Failure(ErrOverflow).
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// The numeric prefix of the text after leading blanks: an optional sign, digits with an optional
// decimal point, an optional exponent ("1.5E3"). 0 when the text holds no such prefix ("abc", "",
// "- 3"); "12,5" gives 12. A prefix beyond the range of a double throws Failure(ErrOverflow).
double Val(const QString& text);

// The whole text as a number, blanks around it allowed (" 20 " -> 20). Anything else, the empty
// text included, throws Failure(ErrTypeMismatch); a number beyond the range of a double throws
// Failure(ErrOverflow).
double ToNumber(const QString& text);

// A number gives true unless it is 0; the words True and False (in any case, blanks around
// allowed) give themselves; anything else throws Failure(ErrTypeMismatch).
bool ToBoolean(const QString& text);

// True exactly when the whole text is the number 1 ("2" gives false); a text that is not a number
// throws like ToNumber.
bool ToFlag(const QString& text);

// The numeric text of a value: "-" for a negative value or one blank otherwise, then the digits
// (" 20", "-3", " 12.5", " .5", " 1E+20"), up to 15 significant digits. A number written on a
// line of its own is followed by one more blank (see text::AtomicWriter::writeNumberLine).
QString NumberText(double value);

} // namespace runtime
