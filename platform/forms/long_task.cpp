#include "platform/forms/long_task.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/forms/dispatch.h"

namespace forms {
namespace {

// How often the window system is answered: often enough that a window dragged over ours leaves
// no trail for long, seldom enough to cost nothing next to the task.
constexpr qint64 AnswerEvery_ms = 40;

struct Held {
    QPointer<QObject> receiver;
    std::function<void()> handler;
};

// UI thread only.
struct Tasks {
    int depth = 0;
    bool answering = false;
    QElapsedTimer sinceAnswered;
    std::vector<Held> held;
};

Tasks& tasks()
{
    static Tasks t;
    return t;
}

} // namespace

LongTask::LongTask()
{
    Tasks& t = tasks();
    if (t.depth++ == 0)
        t.sinceAnswered.start();
}

LongTask::~LongTask()
{
    Tasks& t = tasks();
    if (--t.depth > 0)
        return;
    // The input held is handled as soon as the event loop is back, not at the window system's
    // next event.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    for (Held& h : std::exchange(t.held, {}))
        if (h.receiver)
            QMetaObject::invokeMethod(
                h.receiver, [handler = std::move(h.handler)] { Dispatch(handler); }, Qt::QueuedConnection);
}

void AnswerWindowSystem()
{
    Tasks& t = tasks();
    if (t.depth == 0 || t.answering || !t.sinceAnswered.hasExpired(AnswerEvery_ms))
        return;
    t.answering = true;
    // The window system's input events stay queued, in their order, and so do the timers that
    // fall due; exposes, moves and resizes are handled, and the paints they and the task's own
    // changes ask for are done now. The activation of a window is held by RaiseOrHold.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers
                                    | QEventLoop::X11ExcludeTimers);
    t.answering = false;
    t.sinceAnswered.start();
}

void RaiseOrHold(QObject& receiver, std::function<void()> handler)
{
    Tasks& t = tasks();
    if (!t.answering) {
        Dispatch(handler);
        return;
    }
    t.held.push_back({&receiver, std::move(handler)});
}

} // namespace forms
