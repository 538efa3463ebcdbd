/*
 * Upper-cases a copy of the text, leaving the argument unchanged.
 */
#include "platform/runtime/letter_case.h"

namespace runtime {

QString UpperCase(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

} // namespace runtime
