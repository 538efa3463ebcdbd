/*
 * Builds Qt mouse and key events and sends them synchronously, so handlers have run when a call
 * returns. Press, Release and Move update one shared set of held buttons before sending, and Click
 * is built from the first two. DoubleClick starts with a Click, then finds the receiving widget
 * itself and bypasses the shared set. Keys go straight to the given widget, whatever has the
 * focus.
 */
#include "support/simulated_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace forms::input {
namespace {

// Lasts across calls and widgets: a Press without its Release leaves the button held in later
// events.
Qt::MouseButtons& held()
{
    static Qt::MouseButtons buttons;
    return buttons;
}

void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QWidget* top = widget->window();
    // Positions are turned into those of the top-level window: point (3, 4) of a widget placed at
    // (10, 20) becomes (13, 24).
    const QPoint local = widget->mapTo(top, at);
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent event(type, local, local, global, button, held(), modifiers);
    // The handle is null until the window has a native window.
    if (QWindow* window = top->windowHandle())
        QApplication::sendEvent(window, &event);
    else
        QApplication::sendEvent(widget, &event);
}

} // namespace

void Press(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Qt counts the pressed button among the held ones in a press event, but no longer in its
    // release, so both functions change the set before sending.
    held() |= button;
    send(widget, QEvent::MouseButtonPress, at, button, modifiers);
}

void Release(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    held() &= ~Qt::MouseButtons(button);
    send(widget, QEvent::MouseButtonRelease, at, button, modifiers);
}

void Move(QWidget* widget, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Replaces the whole set: a drag must pass its button on each Move, or the default clears it.
    held() = buttons;
    send(widget, QEvent::MouseMove, at, Qt::NoButton, modifiers);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    Press(widget, at, button, modifiers);
    Release(widget, at, button, modifiers);
}

void DoubleClick(QWidget* widget, QPoint at)
{
    Click(widget, at);
    // The window system turns the second press into a double-click event for the widget under
    // the mouse; that widget also gets the release that follows.
    QWidget* top = widget->window();
    const QPoint inTop = widget->mapTo(top, at);
    QWidget* target = top->childAt(inTop);
    // Disabled widgets and those transparent to the mouse are passed over in favour of their
    // parent, up to the window at most. childAt gives null where no child lies, and the window
    // itself is then the target.
    while (target && target != top && (!target->isEnabled() || target->testAttribute(Qt::WA_TransparentForMouseEvents)))
        target = target->parentWidget();
    if (!target)
        target = top;
    const QPoint local = target->mapFrom(top, inTop);
    const QPoint global = widget->mapToGlobal(at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
    QMouseEvent release(QEvent::MouseButtonRelease, local, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void Key(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace forms::input
