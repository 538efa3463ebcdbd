#pragma once
// The program started in a temporary program folder (Lang.ini, lunav.ini and the skin copied
// from the sources, a 1024 x 768 pixel screen), with dialogs and boxes going to a recording
// handler, and helpers to open the settings window and click its controls as the window system
// delivers clicks. Every window is unloaded afterwards.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

#include "platform/forms/forms.h"
#include "settings_window/Frm_Config.h"
#include "support/recording_dialogs.h"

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

class Settings : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir_.filePath(name); }
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

    forms::ScopedDialogHandler dialogs;

private:
    QTemporaryDir dir_;
};

} // namespace settings_test
