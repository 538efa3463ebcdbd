/*
 * Starts the program for the settings tests and turns actions on controls into mouse events at
 * window points. SetUp has to succeed first; a test then calls open() and passes the window's
 * controls to the mouse helpers. These find the control's own top-level window, so they also serve
 * controls of other windows.
 */
#include "settings_fixture.h"

#include "support/simulated_input.h"

namespace settings_test {
namespace {

// The centre is mapped through all parents, so a control inside a panel, such as a language row,
// gets the right point as well.
QPoint centreInWindow(const forms::Control& control)
{
    QWidget* w = control.widget();
    return w->mapTo(w->window(), w->rect().center());
}

} // namespace

forms::FontDialogResult police(const QString& family, double points, bool bold, bool italic)
{
    forms::FontDialogResult r;
    r.family = family;
    r.pointSize = points;
    r.bold = bold;
    r.italic = italic;
    return r;
}

void Settings::SetUp()
{
    ProgramFolder::SetUp();
    ASSERT_TRUE(startUp());
    // A message box during the start would spoil later checks on the recorded boxes, so the test
    // stops here.
    ASSERT_TRUE(boxes->boxes.empty());
}

Frm_Config_Window& open()
{
    Frm_Config->Show();
    return *Frm_Config;
}

void click(const forms::Control& control, Qt::MouseButton button)
{
    forms::input::Click(control.widget()->window(), centreInWindow(control), button);
}

void press(const forms::Control& control, Qt::MouseButton button)
{
    forms::input::Press(control.widget()->window(), centreInWindow(control), button);
}

void hover(const forms::Control& control)
{
    forms::input::Move(control.widget()->window(), centreInWindow(control));
}

void hoverBody(QPoint at)
{
    forms::input::Move(Frm_Config.ifLoaded(), at);
}

} // namespace settings_test
