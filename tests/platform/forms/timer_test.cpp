// Timers: ticking, switching off, never re-entered, failures caught.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/forms/timer.h"
#include "platform/runtime/failure.h"
#include "support/recording_dialogs.h"

using namespace forms;

namespace {

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(Timers, TickWhileEnabledWithAnInterval)
{
    Timer t;
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    t.setInterval(20);
    runFor(100);
    EXPECT_EQ(ticks, 0); // off until enabled
    t.setEnabled(true);
    runFor(230);
    EXPECT_GE(ticks, 3);  // loose bounds: a busy machine delays ticks
    EXPECT_LE(ticks, 12);
    t.setEnabled(false);
    const int stopped = ticks;
    runFor(100);
    EXPECT_EQ(ticks, stopped);
    t.setEnabled(true);
    t.setInterval(0); // no interval: no ticks
    runFor(100);
    EXPECT_EQ(ticks, stopped);
}

TEST(Timers, ATickIsNeverRunInsideItsPreviousTick)
{
    Timer t(nullptr, 10, true);
    int depth = 0, deepest = 0, ticks = 0;
    t.onTimer = [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        if (ticks == 1)
            runFor(120); // a modal loop inside the tick: the clock keeps running
        --depth;
    };
    runFor(250);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(ticks, 3); // ticks go on once the first one returned
}

TEST(Timers, AFailureInATickIsAStopBoxAndTheTimerGoesOn)
{
    ScopedDialogHandler dialogs;
    Timer t(nullptr, 10, true);
    int ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 1)
            throw runtime::Failure(6);
    };
    runFor(100);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].icon, vbCritical);
    EXPECT_TRUE(dialogs->boxes[0].prompt.contains("Overflow"));
    EXPECT_GE(ticks, 3);
    EXPECT_FALSE(t.Ticking());
}
