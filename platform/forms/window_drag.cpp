/*
 * Moves a window by watching the mouse through an event filter on the application. The last
 * press's position and the buttons held sit in one shared record, which BeginWindowDrag reads, so
 * a press must be noted before a drag is asked for. Arming installs the filter; it lets mouse
 * moves pass until the drag distance is reached, then hands the move to the window system or
 * places the window itself.
 */
#include "platform/forms/window_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace forms {
namespace {

struct Press {
    QPointF global;
    Qt::MouseButtons buttons;
};

Press& lastPress()
{
    static Press p;
    return p;
}

// Watches the mouse between the arming press and its release.
class Drag : public QObject {
public:
    using QObject::QObject;
    void arm(QWidget* window)
    {
        window_ = window;
        // Distance counts from the noted press, not from where the mouse is when the drag is
        // armed.
        start_ = lastPress().global;
        origin_ = window->pos();
        moving_ = false;
        if (!armed_) {
            qApp->installEventFilter(this);
            armed_ = true;
        }
    }
    bool armed() const { return armed_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!window_) {
            disarm();
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            const bool moved = moving_;
            disarm();
            return moved; // after a move the release is the move's, not a click's
        }
        // A move with no button held means the release never came through here; without this the
        // window would stick to the mouse.
        if (mouse->buttons() == Qt::NoButton) {
            disarm();
            return false;
        }
        const QPointF delta = mouse->globalPosition() - start_;
        if (!moving_) {
            if (delta.manhattanLength() < QApplication::startDragDistance())
                return false;
            moving_ = true;
            if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove()) {
                disarm(); // the window system moves the window from here on
                return true;
            }
        }
        // Placed from the starting position each time, so rounding does not add up: origin (200,
        // 100), press at (500, 300) and mouse at (530, 310) give (230, 110).
        window_->move(origin_ + delta.toPoint());
        return true;
    }

private:
    void disarm()
    {
        if (armed_)
            qApp->removeEventFilter(this);
        armed_ = false;
        moving_ = false;
        window_.clear();
    }

    QPointer<QWidget> window_;
    QPointF start_;
    QPoint origin_;
    bool moving_ = false;
    bool armed_ = false;
};

Drag& drag()
{
    // The pointer clears itself when the application object deletes the filter, so a later
    // application gets a new one.
    static QPointer<Drag> d;
    if (!d)
        d = new Drag(qApp); // owned by the application object
    return *d;
}

} // namespace

void NoteMousePress(const QMouseEvent& event)
{
    lastPress() = Press{event.globalPosition(), event.buttons()};
}

void NoteMouseRelease(const QMouseEvent& event)
{
    // Only the buttons change; the press position stays.
    lastPress().buttons = event.buttons();
}

bool BeginWindowDrag(QWidget* window)
{
    if (!window || !qApp || lastPress().buttons == Qt::NoButton)
        return false;
    drag().arm(window->window());
    return true;
}

bool WindowDragArmed()
{
    return drag().armed();
}

} // namespace forms
