#pragma once
// Calls on windows: region, stacking, capture and the system move.
#include "platform/gdi/handles.h"

namespace gdi {

inline constexpr HWND HWND_TOP = 0;
inline constexpr HWND HWND_BOTTOM = 1;
inline constexpr HWND HWND_TOPMOST = -1;
inline constexpr HWND HWND_NOTOPMOST = -2;
inline constexpr uint32_t SWP_NOSIZE = 0x0001;
inline constexpr uint32_t SWP_NOMOVE = 0x0002;
inline constexpr uint32_t SWP_NOZORDER = 0x0004;
inline constexpr uint32_t SWP_NOACTIVATE = 0x0010;
inline constexpr uint32_t SWP_SHOWWINDOW = 0x0040;
inline constexpr uint32_t SWP_HIDEWINDOW = 0x0080;

inline constexpr uint32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr int32_t HTCAPTION = 2;

// Cuts the window to `region` (its mask); the window owns the region afterwards, so the handle
// is no longer the program's to delete. Region 0 removes the cut. Returns 0 for an unknown window.
int32_t SetWindowRgn(HWND window, HRGN region, BOOL redraw);
// HWND_TOPMOST keeps the window above the others, HWND_NOTOPMOST ends that, HWND_TOP brings it to
// the front; place and size (pixels) unless SWP_NOMOVE / SWP_NOSIZE. The window is not activated.
BOOL SetWindowPos(HWND window, HWND insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy, uint32_t flags);
// Lets go of the mouse capture that a press gives a window.
BOOL ReleaseCapture();
// WM_NCLBUTTONDOWN with HTCAPTION: the press becomes a move of the window by the mouse (it
// starts once the mouse passes the drag distance; clicks still arrive). Returns at once with 0.
// Other messages are not handled and return 0.
std::intptr_t SendMessageA(HWND window, uint32_t message, std::intptr_t wParam, std::intptr_t lParam);

} // namespace gdi
