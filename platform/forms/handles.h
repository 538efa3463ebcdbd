#pragma once
// Window handles: opaque numbers that stand for the program's windows when they are passed to the
// region, position and graph calls, mapped back to the widget they name.
#include <cstdint>

class QWidget;

namespace forms {

using HWND = std::intptr_t;

// The handle of a widget (0 for none). The same widget always gets the same handle.
HWND handleOf(QWidget* widget);
// The widget a handle names, or nullptr once that widget is gone.
QWidget* widgetOf(HWND handle);

} // namespace forms
