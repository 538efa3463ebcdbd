#pragma once
// Mouse and keyboard input made by code, delivered the way the window system's input is: mouse
// events go to the top-level window at a point and Qt routes them (a release after a press goes
// to the widget that got the press). For tests of windows on the offscreen platform.
#include <QPoint>
#include <QString>

class QWidget;

namespace forms::input {

// `at` is in the coordinates of `widget`; `buttons` are the buttons held after the event.
void Press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Move(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::NoButton,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press and release at the same point.
void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Press, release, the second press as a double-click, release.
void DoubleClick(QWidget* widget, QPoint at);
// A key press and release sent to `widget`, carrying `text` (empty for keys without a character).
void Key(QWidget* widget, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace forms::input
