/*
 * Drives onTimer from a QTimer; the constructor and both setters go through restart, so the clock
 * always matches the enabled state and the interval.
 */
#include "platform/forms/timer.h"

#include <algorithm>

#include <QPointer>

#include "platform/forms/dispatch.h"

namespace forms {

Timer::Timer(QObject* parent, int interval, bool enabled)
    : QObject(parent), interval_(std::max(0, interval)), enabled_(enabled)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout(this, &Timer::Tick);
    restart();
}

void Timer::setInterval(int milliseconds)
{
    interval_ = std::max(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::restart()
{
    // An interval of 0 has to stop the clock, as a QTimer started with 0 fires on every pass of
    // the event loop.
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}

void Timer::Tick()
{
    if (ticking_)
        return; // the previous tick is still running (a box or dialog opened inside it)
    ticking_ = true;
    // onTimer may delete this timer; the pointer is then null and ticking_ must not be touched.
    QPointer<Timer> alive(this);
    Dispatch([&] { if (onTimer) onTimer(); });
    if (alive)
        ticking_ = false;
}

} // namespace forms
