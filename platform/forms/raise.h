#pragma once
// Raising the toolkit's failures (a number and a description) as runtime failures, and reading
// them back from a caught exception.
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include <QString>

namespace forms {

[[noreturn]] void RaiseFailure(int32_t number, const QString& description);
// The number and description of a runtime failure; nothing for other exceptions.
std::optional<std::pair<int32_t, QString>> FailureOf(const std::exception& e);

} // namespace forms
