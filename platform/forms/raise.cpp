/*
 * Throws a number and description as a runtime::Failure, and gets the pair back from a caught
 * std::exception by a dynamic_cast.
 */
#include "platform/forms/raise.h"

#include "platform/runtime/failure.h"

namespace forms {

void RaiseFailure(int32_t number, const QString& description)
{
    throw runtime::Failure(number, description);
}

std::optional<std::pair<int32_t, QString>> FailureOf(const std::exception& e)
{
    if (auto f = dynamic_cast<const runtime::Failure*>(&e))
        return std::make_pair(f->Number, f->Description);
    return std::nullopt;
}

} // namespace forms
