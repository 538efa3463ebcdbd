/*
 * Prints a failure as one info line, below the category's default warning threshold.
 */
#include "platform/runtime/failure_log.h"

#include "platform/runtime/failure.h"

namespace runtime {

Q_LOGGING_CATEGORY(lcFailure, "lunavex.failure", QtWarningMsg)

void logFailure(const Failure& failure)
{
    // noquote() stops QDebug quoting and escaping the strings.
    qCInfo(lcFailure).noquote() << failure.NumberAndDescription() << "--" << failure.Cause;
}

} // namespace runtime
