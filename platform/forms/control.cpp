/*
 * Wraps a QWidget and turns its Qt mouse events into the control's own handlers. Events arrive
 * through an event filter, or from the widget's own handlers when no filter was asked for, and go
 * through the same four mouse functions. These keep the press and double-click state that decides
 * whether a release is also a click, then call the handlers through Dispatch with the busy count
 * raised. Place, visibility and enabled state are not stored here but read from the widget.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include <QMouseEvent>
#include <QTextDocument>
#include <QWidget>

#include "platform/forms/dispatch.h"
#include "platform/forms/units.h"
#include "platform/forms/window_drag.h"

namespace forms {
namespace {

// The values are bits that add up: a move with left and right held gives 1 + 2 = 3.
int16_t buttonsOf(Qt::MouseButtons buttons)
{
    int16_t b = 0;
    if (buttons & Qt::LeftButton)
        b |= vbLeftButton;
    if (buttons & Qt::RightButton)
        b |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        b |= vbMiddleButton;
    return b;
}

// Runs a control's event with the control marked busy, so that it is not destroyed under it.
class Busy {
public:
    // A count rather than a flag, because a handler can let further events of the same control run
    // inside it; the inner one ending must not clear the outer one's mark. The destructor lowers
    // it on every way out, exceptions included.
    explicit Busy(int& count) : count_(count) { ++count_; }
    ~Busy() { --count_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    int& count_;
};

} // namespace

// The keys add up as bits too: Shift with Alt gives 1 + 4 = 5.
int16_t ShiftState(Qt::KeyboardModifiers modifiers)
{
    int16_t s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        s |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        s |= vbAltMask;
    return s;
}

MouseArgs MouseArgsOf(const QMouseEvent& event)
{
    MouseArgs a;
    // A press or release names the button that changed; a move, the buttons held.
    a.Button = buttonsOf(event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button()));
    a.Shift = ShiftState(event.modifiers());
    a.X = ToTwips(event.position().x());
    a.Y = ToTwips(event.position().y());
    return a;
}

// Returning true stops the event before the widget's own handlers see it; returning false lets Qt
// carry on with it.
class Control::MouseFilter : public QObject {
public:
    explicit MouseFilter(Control& control) : control_(control) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!control_.self_->isEnabled())
            return false; // a disabled control leaves the mouse to its container
        switch (event->type()) {
        case QEvent::MouseButtonPress: control_.mousePressed(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseMove: control_.mouseMoved(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonRelease: control_.mouseReleased(static_cast<QMouseEvent*>(event)); return true;
        case QEvent::MouseButtonDblClick: control_.mouseDoubleClicked(static_cast<QMouseEvent*>(event)); return true;
        default: return false;
        }
    }

private:
    Control& control_;
};

Control::Control(QWidget* self, const QString& name, bool takeMouse) : self_(self), name_(name)
{
    if (takeMouse) {
        filter_ = std::make_unique<MouseFilter>(*this);
        self_->installEventFilter(filter_.get());
    }
    self_->setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and onMouseMove would miss
    // plain hovering.
    self_->setMouseTracking(true);
    self_->show(); // shown with its container
}

// The widget is not deleted here, and when a filter was installed it must still exist at this
// point.
Control::~Control()
{
    if (filter_)
        self_->removeEventFilter(filter_.get());
}

int Control::Left() const { return self_->x(); }
int Control::Top() const { return self_->y(); }
int Control::Width() const { return self_->width(); }
int Control::Height() const { return self_->height(); }

void Control::setLeft(double left) { self_->move(WholePixels(left), self_->y()); }
void Control::setTop(double top) { self_->move(self_->x(), WholePixels(top)); }
void Control::setWidth(double width) { self_->resize(std::max(0, WholePixels(width)), self_->height()); }
void Control::setHeight(double height) { self_->resize(self_->width(), std::max(0, WholePixels(height))); }

void Control::Move(double left, double top)
{
    self_->move(WholePixels(left), WholePixels(top));
}

void Control::Move(double left, double top, double width, double height)
{
    self_->setGeometry(WholePixels(left), WholePixels(top), std::max(0, WholePixels(width)),
                       std::max(0, WholePixels(height)));
}

// isHidden gives the control's own setting; isVisible would also be false whenever the container
// is hidden.
bool Control::Visible() const { return !self_->isHidden(); }
void Control::setVisible(bool visible) { self_->setVisible(visible); }
// This attribute marks a widget disabled by its own setting, so a disabled container does not
// change the answer, as isEnabled would.
bool Control::Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool enabled) { self_->setEnabled(enabled); }

// Any position other than vbSendToBack brings the control to the front.
void Control::ZOrder(int position)
{
    if (position == vbSendToBack)
        self_->lower();
    else
        self_->raise();
}

QString Control::ToolTipText() const
{
    // Read from the property because the widget's own tooltip holds the markup, not the plain
    // text.
    return self_->property("lvxToolTip").toString();
}

void Control::setToolTipText(const QString& text)
{
    self_->setProperty("lvxToolTip", text);
    // Qt guesses whether a tooltip is markup: give it the text already turned into markup.
    self_->setToolTip(text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
}

QWidget* Control::Container() const { return self_->parentWidget(); }

void Control::mousePressed(QMouseEvent* event)
{
    NoteMousePress(*event);
    event->accept();
    const MouseArgs a = MouseArgsOf(*event);
    // A new left press starts a fresh click, so what is left of an earlier double-click is
    // dropped.
    if (event->button() == Qt::LeftButton) {
        pressedLeft_ = true;
        doubleClicked_ = false;
    }
    Busy busy(busy_);
    Dispatch([&] { if (onMouseDown) onMouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void Control::mouseMoved(QMouseEvent* event)
{
    event->accept();
    const MouseArgs a = MouseArgsOf(*event);
    Busy busy(busy_);
    Dispatch([&] { if (onMouseMove) onMouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void Control::mouseReleased(QMouseEvent* event)
{
    NoteMouseRelease(*event);
    event->accept();
    const MouseArgs a = MouseArgsOf(*event);
    // Decided before the flags are cleared and before onMouseUp runs, since that handler may move
    // or resize the control. The release must be of the left button, follow a left press here that
    // was not a double-click, and lie inside the control.
    const bool click = event->button() == Qt::LeftButton && pressedLeft_ && !doubleClicked_
        && clickOnRelease_ && self_->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        pressedLeft_ = false;
        doubleClicked_ = false;
    }
    // One mark covers both handlers, so the control also counts as busy between MouseUp and Click.
    Busy busy(busy_);
    Dispatch([&] { if (onMouseUp) onMouseUp(a.Button, a.Shift, a.X, a.Y); });
    if (click)
        Dispatch([&] { if (onClick) onClick(); });
}

// Qt sends this event in place of the second press. A left double-click thus raises MouseDown,
// MouseUp, Click, DblClick, MouseUp: no second MouseDown and no second Click.
void Control::mouseDoubleClicked(QMouseEvent* event)
{
    // Only the left button has a double-click; for the others the second press is an ordinary
    // MouseDown.
    if (event->button() != Qt::LeftButton) {
        mousePressed(event);
        return;
    }
    NoteMousePress(*event);
    event->accept();
    pressedLeft_ = true;
    // Keeps the release that follows from raising Click, although pressedLeft_ is set.
    doubleClicked_ = true;
    Busy busy(busy_);
    Dispatch([&] { if (onDblClick) onDblClick(); });
}

void Control::copyPlaceFrom(const Control& other)
{
    self_->setGeometry(other.self_->geometry());
    self_->setEnabled(other.Enabled());
    // Goes through the setter so that both the plain text and its markup are set on this widget.
    setToolTipText(other.ToolTipText());
}

} // namespace forms
