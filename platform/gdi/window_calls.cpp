/*
 * Carries out window calls on the QWidget behind a handle: mask, stacking, place, visibility,
 * mouse capture and a move by dragging. SetWindowPos works in a fixed order: stacking, then
 * geometry, then showing or hiding.
 */
#include "platform/gdi/window_calls.h"

#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/units.h"
#include "platform/forms/window_drag.h"
#include "platform/gdi/object_table.h"

namespace gdi {

int32_t SetWindowRgn(HWND window, HRGN region, BOOL redraw)
{
    QWidget* w = forms::widgetOf(window);
    if (!w)
        return 0;
    if (region == 0) {
        w->clearMask();
    } else {
        const QRegion* r = detail::region(region);
        if (!r)
            return 0;
        // Copied first, because the release below destroys the object r points to.
        const QRegion mask = *r;
        detail::release(region); // the window owns it now
        // An empty mask would show the whole window: a region of nothing shows nothing.
        w->setMask(mask.isEmpty() ? QRegion(-1, -1, 1, 1) : mask);
    }
    if (redraw)
        w->update();
    return 1;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t flags)
{
    QWidget* w = forms::widgetOf(window);
    if (!w)
        return 0;
    auto* form = qobject_cast<forms::Form*>(w);
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
            if (form)
                form->setStaysOnTop(insertAfter == HWND_TOPMOST);
            else
                w->setWindowFlag(Qt::WindowStaysOnTopHint, insertAfter == HWND_TOPMOST);
        }
        // HWND_NOTOPMOST ends the staying on top without changing the order; values other than it
        // and HWND_BOTTOM raise the window.
        if (insertAfter == HWND_BOTTOM)
            w->lower();
        else if (insertAfter != HWND_NOTOPMOST)
            w->raise();
    }
    const bool move = !(flags & SWP_NOMOVE);
    const bool size = !(flags & SWP_NOSIZE);
    if (form && (move || size)) {
        // Move takes all four values together, so a part held by SWP_NOMOVE or SWP_NOSIZE is given
        // its present value, converted from pixels to twips like the rest.
        form->Move(forms::ToTwips(move ? x : w->x()), forms::ToTwips(move ? y : w->y()),
                   forms::ToTwips(size ? cx : w->width()), forms::ToTwips(size ? cy : w->height()));
    } else {
        if (move)
            w->move(x, y);
        if (size)
            w->resize(std::max(0, cx), std::max(0, cy));
    }
    if (flags & SWP_SHOWWINDOW) {
        // Set before show(), which reads it to leave the active window as it is.
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
    }
    if (flags & SWP_HIDEWINDOW)
        w->hide();
    return 1;
}

BOOL ReleaseCapture()
{
    // The grabber is looked up across the program's widgets; with none, the call still returns 1.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return 1;
}

std::intptr_t SendMessageA(HWND window, uint32_t message, std::intptr_t wParam, std::intptr_t)
{
    if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION)
        forms::BeginWindowDrag(forms::widgetOf(window));
    return 0;
}

} // namespace gdi
