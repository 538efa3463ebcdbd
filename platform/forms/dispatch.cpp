/*
 * Runs a handler and turns any exception that escapes it into a critical message box. FailureOf
 * supplies the number and description where it knows the exception; the rest get one of the two
 * constants below.
 */
#include "platform/forms/dispatch.h"

#include <exception>
#include <new>

#include "platform/forms/dialogs.h"
#include "platform/forms/raise.h"

namespace forms {
namespace {

constexpr int OutOfMemory = 7;
constexpr int InternalError = 51;

void showFailure(int number, const QString& description)
{
    // A failure while the box itself is shown must not escape either.
    try {
        MsgBox(FailureText(number, description), vbCritical);
    } catch (...) {
    }
}

} // namespace

QString FailureText(int number, const QString& description)
{
    return QStringLiteral("Error %1: %2").arg(number).arg(description);
}

bool Dispatch(const std::function<void()>& handler)
{
    // Calling an empty function would throw, so having no handler counts as success.
    if (!handler)
        return true;
    try {
        handler();
        return true;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it has to be caught first.
        showFailure(OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        if (auto info = FailureOf(e))
            showFailure(info->first, info->second);
        else
            showFailure(InternalError, QString::fromUtf8(e.what()));
    } catch (...) {
        showFailure(InternalError, QStringLiteral("Unknown failure"));
    }
    return false;
}

} // namespace forms
