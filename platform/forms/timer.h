#pragma once
// A timer: while Enabled and Interval > 0 it raises onTimer every Interval milliseconds, also
// while a modal box or dialog is open. A tick that comes while the previous tick of the same
// timer is still running is dropped; a failure escaping a tick is shown in a stop box.
#include <functional>

#include <QObject>
#include <QTimer>

namespace forms {

class Timer : public QObject {
    Q_OBJECT
public:
    // Off by default: a timer ticks once it is both enabled and given an interval.
    explicit Timer(QObject* parent = nullptr, int interval = 0, bool enabled = false);

    int Interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True while a tick runs.
    bool Ticking() const { return ticking_; }

    std::function<void()> onTimer;

    // Runs one tick now, as the clock would (tests).
    void Tick();

private:
    void restart();

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = false;
    bool ticking_ = false;
};

} // namespace forms
