/*
 * Builds the exceptions that carry a failure's number and text; the other constructors delegate to
 * the one taking number and description, and a failure given a cause logs itself while being
 * built.
 */
#include "platform/runtime/failure.h"

#include <utility>

#include "platform/runtime/failure_log.h"

namespace runtime {

QString Describe(int32_t number)
{
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrBadFileNumber: return QStringLiteral("Bad file name or number");
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrDeviceIO: return QStringLiteral("Device I/O error");
    case ErrInputPastEnd: return QStringLiteral("Input past end of file");
    case ErrPathFileAccess: return QStringLiteral("Path/File access error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

Failure::Failure(int32_t number) : Failure(number, Describe(number)) {}

// what_ is built by a member function that reads Number and Description, so both must stay
// declared before it: 53 gives "53, File not found".
Failure::Failure(int32_t number, QString description)
    : Number(number), Description(std::move(description)), what_(NumberAndDescription().toStdString())
{
}

QString Failure::NumberAndDescription() const
{
    return QString::number(Number) + QStringLiteral(", ") + Description;
}

Failure::Failure(int32_t number, QString description, QString cause)
    : Failure(number, std::move(description))
{
    // Set after what_ is composed, so what() never includes the cause.
    Cause = std::move(cause);
    if (!Cause.isEmpty())
        logFailure(*this);
}

// The pointer lasts only as long as this failure's what_.
const char* Failure::what() const noexcept { return what_.c_str(); }

void Raise(int32_t number) { throw Failure(number); }

} // namespace runtime
