#pragma once
// Moving a borderless window with the mouse. A drag is armed by a press (the caller asks for it
// inside its MouseDown); it begins only once the mouse has moved past the drag distance with the
// button held, so clicks and double-clicks still arrive. It then asks the window system to move
// the window, or, where there is none to ask, moves the window itself until the release.
class QMouseEvent;
class QWidget;

namespace forms {

// Arms a drag of the top-level window of `window` for the mouse button held now. Returns at
// once; false when no mouse button is held.
bool BeginWindowDrag(QWidget* window);
// True between the arming and the release of the button.
bool WindowDragArmed();
// The toolkit's forms and controls note each press here before raising MouseDown: a drag starts
// from that press.
void NoteMousePress(const QMouseEvent& event);
void NoteMouseRelease(const QMouseEvent& event);

} // namespace forms
