#include "lock_seam.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void()>& nextStep()
{
    static std::function<void()> step;
    return step;
}

} // namespace

void test_support::beforeNextLock(std::function<void()> step) { nextStep() = std::move(step); }

// Takes the place of the C library's flock() in this program.
extern "C" int flock(int fd, int operation) noexcept
{
    if (const std::function<void()> step = std::exchange(nextStep(), {}))
        step();
    return int(::syscall(SYS_flock, fd, operation));
}
