#pragma once
// What every control shares: a name (and an index inside a control array), its place in pixels
// inside its container, visibility, enabled state, stacking, tooltip, and the mouse events.
// Mouse events deliver Button (1 left, 2 right, 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt) and
// X, Y in twips relative to the control; a release and the moves of a drag go to the control
// that received the press, wherever the mouse is. Click and DblClick come from the left button.
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

class QMouseEvent;
class QWidget;

namespace forms {

using MouseHandler = std::function<void(int16_t Button, int16_t Shift, float X, float Y)>;
using EventHandler = std::function<void()>;

// The Button, Shift, X and Y (twips) of a Qt mouse event.
struct MouseArgs {
    int16_t Button = 0;
    int16_t Shift = 0;
    float X = 0;
    float Y = 0;
};
MouseArgs MouseArgsOf(const QMouseEvent& event);
// The Shift state of the keyboard modifiers held now.
int16_t ShiftState(Qt::KeyboardModifiers modifiers);

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    const QString& Name() const { return name_; }
    // Index inside a control array, -1 when the control is not an element.
    int16_t Index() const { return index_; }

    // Place and size in pixels inside the container. Sizes below 0 become 0.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void Move(double left, double top);
    void Move(double left, double top, double width, double height);

    bool Visible() const;
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);
    // vbBringToFront (0) or vbSendToBack (1) among the container's controls.
    void ZOrder(int position = 0);

    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    QWidget* widget() const { return self_; }
    QWidget* Container() const;

    MouseHandler onMouseDown, onMouseMove, onMouseUp;
    EventHandler onClick, onDblClick;

protected:
    // `self` is the control's widget; its mouse events are taken in and raised as the control's
    // events unless `takeMouse` is false (the widget then calls the mouse* functions itself).
    Control(QWidget* self, const QString& name, bool takeMouse = true);

    // Called by the widget's own mouse handlers; they raise the events through Dispatch.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void mouseDoubleClicked(QMouseEvent* event);
    // Copies place, size, visibility, enabled state and tooltip (the array template's look).
    void copyPlaceFrom(const Control& other);

private:
    template <class> friend class ControlArray;
    class MouseFilter;
    QWidget* self_;
    std::unique_ptr<MouseFilter> filter_;
    QString name_;
    int16_t index_ = -1;
    bool pressedLeft_ = false;   // the left button was pressed here: its release is a click
    bool doubleClicked_ = false; // the press was the second of a double-click
    int busy_ = 0;               // events of this control running now

protected:
    bool clickOnRelease_ = true; // a left release over the control raises Click
};

} // namespace forms
