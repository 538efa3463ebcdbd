/*
 * Joins names to folder paths fixed at compile time by macros; whether the file exists is not
 * checked.
 */
#include "support/test_support.h"

namespace test_support {

QString media(const QString& name) { return QStringLiteral(LUNAVEX_MEDIA_DIR "/") + name; }
QString source(const QString& relative) { return QStringLiteral(LUNAVEX_SOURCE_DIR "/") + relative; }
QString programDir() { return QStringLiteral(LUNAVEX_PROGRAM_DIR); }

} // namespace test_support
