#pragma once
// The runtime::Failure that a call throws, and its number (0 when it throws none).
#include "platform/runtime/failure.h"

#include <cstdint>
#include <optional>

template <typename Call>
std::optional<runtime::Failure> failureOf(Call&& call)
{
    try {
        call();
    } catch (const runtime::Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

template <typename Call>
int32_t failureNumber(Call&& call)
{
    const std::optional<runtime::Failure> failure = failureOf(call);
    return failure ? failure->Number : 0;
}
