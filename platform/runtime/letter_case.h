#pragma once
// Upper-casing for comparing keys, tags and first lines: each UTF-16 unit is mapped on its own
// (QChar::toUpper), so the length and every position stay as they were ("ß" stays "ß").
#include <QString>

namespace runtime {

QString UpperCase(const QString& text);

} // namespace runtime
