#pragma once
// A seam in the system's flock() for this test program: a test can run a step of its own just
// before the next lock is taken, as another process could do between two calls of the code under
// test. The step runs once; locks are otherwise the system's.
#include <functional>

namespace test_support {

void beforeNextLock(std::function<void()> step);

} // namespace test_support
