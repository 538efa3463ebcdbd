#pragma once
// The number of the runtime::Failure that a call throws, 0 when it throws none.
#include "platform/runtime/failure.h"

#include <cstdint>

template <typename Call>
int32_t failureNumber(Call&& call)
{
    try {
        call();
    } catch (const runtime::Failure& failure) {
        return failure.Number;
    }
    return 0;
}
