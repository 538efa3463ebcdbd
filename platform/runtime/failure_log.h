#pragma once
// The failure log: why a file was refused or a write failed, for a user's report. Off unless
// asked for (QT_LOGGING_RULES="lunavex.failure.info=true"), so the program writes nothing by
// itself.
#include <QLoggingCategory>

namespace runtime {

struct Failure;

Q_DECLARE_LOGGING_CATEGORY(lcFailure)

// Writes the failure's number, description and cause to the failure log.
void logFailure(const Failure& failure);

} // namespace runtime
