/*
 * Implements the program's windows on top of QWidget: positions and sizes set in twips become
 * whole pixels, and Qt's events become calls of the Form_ handlers. Those handlers run through
 * Dispatch, so one that fails does not stop the code after it. A form loaded through a FormRefBase
 * and that ref point at each other, and loaded refs form a linked list starting at loadedHead().
 * Whichever of the two goes first must cut these links, which is what forget() and the resets of
 * ref_ are for.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/control.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/long_task.h"
#include "platform/forms/menu.h"
#include "platform/forms/window_drag.h"

namespace forms {
namespace {

// The windows loaded through their FormRef, most recent first.
FormRefBase*& loadedHead()
{
    // Handed out by reference, so that Load and forget() can relink the head itself.
    static FormRefBase* head = nullptr;
    return head;
}

} // namespace

Form::Form(const QString& name) : QWidget(nullptr), name_(name)
{
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Closing must not destroy the object: a loaded form is deleted by its ref.
    setAttribute(Qt::WA_DeleteOnClose, false);
    applyWindowFlags();
    resize(320, 240);
}

Form::~Form()
{
    // Reached with ref_ set only when something other than the ref deletes the form; the ref would
    // otherwise keep a dangling pointer.
    if (ref_)
        ref_->forget();
}

HWND Form::hWnd() { return handleOf(this); }

float Form::Left() const { return ToTwips(x()); }
float Form::Top() const { return ToTwips(y()); }
float Form::Width() const { return ToTwips(width()); }
float Form::Height() const { return ToTwips(height()); }

void Form::setLeft(double twips) { move(WholePixels(twips / TwipsPerPixel), y()); }
void Form::setTop(double twips) { move(x(), WholePixels(twips / TwipsPerPixel)); }

void Form::setWidth(double twips)
{
    const QSize before = size();
    resize(std::max(0, WholePixels(twips / TwipsPerPixel)), height());
    sizeChanged(before);
}

void Form::setHeight(double twips)
{
    const QSize before = size();
    resize(width(), std::max(0, WholePixels(twips / TwipsPerPixel)));
    sizeChanged(before);
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    const QSize before = size();
    const int l = WholePixels(left / TwipsPerPixel);
    const int t = top ? WholePixels(*top / TwipsPerPixel) : y();
    const int w = width ? std::max(0, WholePixels(*width / TwipsPerPixel)) : this->width();
    const int h = height ? std::max(0, WholePixels(*height / TwipsPerPixel)) : this->height();
    // All four values are applied in one step, so changing width and height together raises
    // Form_Resize once, not twice.
    setGeometry(l, t, w, h);
    sizeChanged(before);
}

void Form::sizeChanged(QSize before)
{
    // Compares with the size really reached, so a request that changes nothing raises nothing. A
    // Form_Resize that sets the size again nests here until the size settles.
    if (size() != before)
        Dispatch([this] { Form_Resize(); });
}

int Form::ScaleWidth() const { return width(); }
int Form::ScaleHeight() const { return height(); }

void Form::Show()
{
    // Qt reads this attribute while showing, so it has to be set before show().
    setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus_);
    show();
    raise();
    if (takesFocus_)
        activateWindow();
    if (!shownOnce_) {
        // Set before the call, so that a Show from inside Form_Resize does not raise it again.
        // This first Form_Resize comes even though the size has not changed.
        shownOnce_ = true;
        Dispatch([this] { Form_Resize(); });
    }
}

void Form::Hide() { hide(); }

void Form::Unload()
{
    if (ref_) {
        ref_->Unload();
        return;
    }
    // Without a ref the form is only hidden, and stays with whoever made it. Any non-zero cancel
    // keeps it on screen.
    int16_t cancel = 0;
    Dispatch([&] { Form_Unload(cancel); });
    if (!cancel)
        hide();
}

int Form::WindowState() const
{
    const Qt::WindowStates s = windowState();
    // Qt's states are flags: a window minimized while maximized carries both, and counts as
    // minimized.
    if (s & Qt::WindowMinimized)
        return vbMinimized;
    if (s & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    QWidget::setWindowState(state == vbMinimized ? Qt::WindowMinimized
                            : state == vbMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Form::ZOrder(int position)
{
    if (position == vbSendToBack)
        lower();
    else
        raise();
}

void Form::SetFocus()
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void Form::setPicture(const StdPicture& picture) { picture_ = picture; update(); }
void Form::setBackColor(int32_t rgb) { backColor_ = rgb; update(); }

float Form::TextWidth(const QString& text) const
{
    // The result is in pixels, not twips. The reference lasts until the next MetricsOf call, so
    // none may be added below.
    const QFontMetricsF& metrics = MetricsOf(Font());
    if (!text.contains(u'\n'))
        return static_cast<float>(metrics.horizontalAdvance(text));
    qreal widest = 0;
    // The widest line counts: "ab\nabcd" measures as "abcd".
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<float>(widest);
}

void Form::setShowInTaskbar(bool show) { showInTaskbar_ = show; applyWindowFlags(); }
void Form::setTakesFocus(bool takes) { takesFocus_ = takes; applyWindowFlags(); }
bool Form::StaysOnTop() const { return staysOnTop_; }
void Form::setStaysOnTop(bool onTop) { staysOnTop_ = onTop; applyWindowFlags(); }

void Form::applyWindowFlags()
{
    // A tool window stays out of the task bar.
    Qt::WindowFlags flags = (showInTaskbar_ ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint;
    if (!takesFocus_)
        flags |= Qt::WindowDoesNotAcceptFocus;
    if (staysOnTop_)
        flags |= Qt::WindowStaysOnTopHint;
    // Setting the flags hides the window, so unchanged flags are left alone.
    if (windowFlags() == flags)
        return;
    const bool visible = isVisible();
    setWindowFlags(flags); // hides the window
    setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus_);
    if (visible) {
        const bool quiet = testAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_ShowWithoutActivating, true); // a change of flags never activates
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    }
}

void Form::PopupMenu(Menu& menu)
{
    QAction* chosen = dialogHandler().popupMenu(menu.qmenu(), QCursor::pos());
    if (Menu* item = menu.itemOf(chosen))
        item->Click();
}

void Form::Form_MouseDown(int16_t, int16_t, float, float) {}
void Form::Form_MouseMove(int16_t, int16_t, float, float) {}
void Form::Form_MouseUp(int16_t, int16_t, float, float) {}
void Form::Form_KeyPress(int16_t&) {}
void Form::Form_Unload(int16_t&) {}

bool Form::raiseKeyPress(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    // Only the first UTF-16 unit counts: "A" gives 65, while U+AC00 (44032) does not fit in
    // int16_t and is refused, as are surrogates.
    const char16_t code = text.at(0).unicode();
    if (code == 0x7F || code > 0x7FFF)
        return false; // Delete carries no character; codes past 16 bits signed are not keys here
    int16_t key = static_cast<int16_t>(code);
    Dispatch([&] { Form_KeyPress(key); });
    return true;
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_.pixmap());
}

void Form::mousePressEvent(QMouseEvent* event)
{
    NoteMousePress(*event);
    const MouseArgs a = MouseArgsOf(*event);
    if (event->button() == Qt::LeftButton) {
        pressedLeft_ = true;
        doubleClicked_ = false;
    }
    Dispatch([&] { Form_MouseDown(a.Button, a.Shift, a.X, a.Y); });
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    const MouseArgs a = MouseArgsOf(*event);
    Dispatch([&] { Form_MouseMove(a.Button, a.Shift, a.X, a.Y); });
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    NoteMouseRelease(*event);
    const MouseArgs a = MouseArgsOf(*event);
    // Decided before the flags are cleared and before Form_MouseUp runs, since that handler may
    // move or resize the window. A release outside the window gives Form_MouseUp without
    // Form_Click.
    const bool click = event->button() == Qt::LeftButton && pressedLeft_ && !doubleClicked_
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressedLeft_ = doubleClicked_ = false;
    Dispatch([&] { Form_MouseUp(a.Button, a.Shift, a.X, a.Y); });
    if (click)
        Dispatch([this] { Form_Click(); });
}

void Form::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so for the other buttons it is handled as
    // an ordinary press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    NoteMousePress(*event);
    pressedLeft_ = true;
    // Keeps the release that follows from raising Form_Click as well.
    doubleClicked_ = true;
    Dispatch([this] { Form_DblClick(); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (!raiseKeyPress(*event))
        QWidget::keyPressEvent(event);
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // An activation answered in the middle of a long task is raised once the task has ended.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RaiseOrHold(*this, [this] { Form_GotFocus(); });
}

void Form::closeEvent(QCloseEvent* event)
{
    // Closed by the window system: unloaded like any other window.
    event->ignore();
    // The event is ignored first because Form_Unload may cancel; an accepted close would hide the
    // window regardless.
    Unload();
}

void FormRefBase::Load()
{
    if (form_)
        return;
    std::unique_ptr<Form> made = create();
    form_ = made.release(); // owned from here on; see Unload, UnloadAll and the destructor
    form_->ref_ = this;
    nextLoaded_ = loadedHead();
    loadedHead() = this;
    // The ref is already linked, so a Load from inside Form_Load does nothing. The local copy is
    // needed because Form_Load may unload the form, which clears form_.
    Form* form = form_;
    Dispatch([form] { form->Form_Load(); });
}

bool FormRefBase::Unload()
{
    if (!form_)
        return true;
    int16_t cancel = 0;
    Form* form = form_;
    Dispatch([&] { form->Form_Unload(cancel); });
    if (cancel)
        return false;
    if (form_ != form)
        return true; // Form_Unload unloaded it already
    // The links are cut now because the deletion comes later: by then the ref may hold a new form,
    // which the old one's destructor must not make it forget.
    forget();
    form->ref_ = nullptr;
    form->hide();
    // Unload may be called from one of the form's own handlers, so the object has to outlive the
    // current call.
    form->deleteLater();
    return true;
}

void FormRefBase::forget()
{
    // Walks the links rather than the refs, so removing the head needs no special case: with B ->
    // A, removing B makes loadedHead() point to A.
    for (FormRefBase** link = &loadedHead(); *link; link = &(*link)->nextLoaded_) {
        if (*link == this) {
            *link = nextLoaded_;
            break;
        }
    }
    nextLoaded_ = nullptr;
    form_ = nullptr;
}

FormRefBase::~FormRefBase()
{
    if (!form_)
        return;
    Form* form = form_;
    // The form goes without Form_Unload, so it cannot refuse.
    forget();
    form->ref_ = nullptr;
    // After the application object is gone no widget may be destroyed: the process is ending.
    if (QCoreApplication::instance())
        delete form;
}

void UnloadAll()
{
    // Starts again from the head each time, so refs that a form's destructor adds or removes do no
    // harm. Form_Unload is not raised, and the deletion is immediate: no handler of a loaded form
    // may be running.
    while (FormRefBase* ref = loadedHead()) {
        Form* form = ref->form();
        ref->forget();
        form->ref_ = nullptr;
        delete form;
    }
}

Form* FormOf(QWidget* widget)
{
    // Gives nullptr for no widget, and for one whose top-level window is not a Form.
    return widget ? qobject_cast<Form*>(widget->window()) : nullptr;
}

} // namespace forms
