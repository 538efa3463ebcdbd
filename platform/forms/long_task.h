#pragma once
// A long task of the UI thread, such as reading a long playlist, during which the windows stay
// painted.
//
//     const forms::LongTask task;
//     for (...) { forms::AnswerWindowSystem(); one step; }
//
// At each AnswerWindowSystem, at most every few tens of milliseconds, the windows answer what the
// window system has asked of them since: they are painted where another window uncovered them or
// where they changed, and they take the places and sizes it gives them. Everything else waits
// until the task has ended, in the order it came: the user's input (mouse, keys, wheel, the
// closing of a window), the timers, the activation of a window. So no handler of the program
// runs in the middle of the task, as if it held the UI thread from start to end.
#include <functional>

class QObject;

namespace forms {

// While one lives (they nest), AnswerWindowSystem answers the window system.
class LongTask {
public:
    LongTask();
    ~LongTask();
    LongTask(const LongTask&) = delete;
    LongTask& operator=(const LongTask&) = delete;
};

// Inside a long task: answers the window system when it was last answered long enough ago (cheap
// to call at every step). Outside one: nothing.
void AnswerWindowSystem();

// Runs `handler` through Dispatch now; while the window system is answered inside a long task,
// once the outermost task has ended instead, through the event loop, in the order held, unless
// `receiver` is gone by then.
void RaiseOrHold(QObject& receiver, std::function<void()> handler);

} // namespace forms
