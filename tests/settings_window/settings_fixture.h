#pragma once
// The program started in its program folder (ProgramFolder), with helpers to open the settings
// window and click its controls as the window system delivers clicks.
#include <QString>
#include <ostream>

#include "platform/forms/forms.h"
#include "settings_window/Frm_Config.h"
#include "support/program_folder.h"

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace settings_test {

// Opens the settings window (loading it when it is not loaded).
Frm_Config_Window& open();
// Press and release of `button` at the centre of a control, as the window system delivers them
// to the window at that point; a press alone.
void click(const forms::Control& control, Qt::MouseButton button = Qt::LeftButton);
void press(const forms::Control& control, Qt::MouseButton button = Qt::LeftButton);
// A move of the mouse over a control, or over the settings window's body at a pixel point.
void hover(const forms::Control& control);
void hoverBody(QPoint at);

// A font dialog's answer.
forms::FontDialogResult police(const QString& family, double points, bool bold, bool italic);

class Settings : public ProgramFolder {
protected:
    void SetUp() override;
};

} // namespace settings_test
