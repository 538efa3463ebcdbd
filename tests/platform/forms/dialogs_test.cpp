// Message boxes through the replaceable handler, and the real boxes' keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/forms/dialogs.h"
#include "support/recording_dialogs.h"
#include "support/simulated_input.h"

using namespace forms;

TEST(MessageBoxes, TheTestHandlerRecordsAndAnswers)
{
    ScopedDialogHandler dialogs;
    // The single answer is used up by the first box. The second finds none and gets its own first
    // button.
    dialogs->boxAnswers = {vbNo};
    EXPECT_EQ(MsgBox(QStringLiteral("Delete?"), vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("Insert the disc"), vbOKCancel, QStringLiteral("Disc")), vbOK); // first button
    Beep();
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].prompt, "Delete?");
    // The caller passes buttons and icon as one sum, and the record holds them apart again.
    EXPECT_EQ(dialogs->boxes[0].buttons, vbYesNo);
    EXPECT_EQ(dialogs->boxes[0].icon, vbQuestion);
    EXPECT_EQ(dialogs->boxes[0].title, "Lunavex");
    EXPECT_EQ(dialogs->boxes[1].title, "Disc");
    EXPECT_EQ(dialogs->boxes[1].icon, 0);
    EXPECT_EQ(dialogs->beeps, 1);
}

TEST(MessageBoxes, HandlersAreReplacedAndPutBack)
{
    // The address is kept because the check is about identity: the very same handler must be back
    // once the inner scope ends.
    DialogHandler* before = &dialogHandler();
    {
        ScopedDialogHandler dialogs;
        EXPECT_EQ(&dialogHandler(), &*dialogs);
    }
    EXPECT_EQ(&dialogHandler(), before);
}

TEST(MessageBoxes, ButtonsInTheOrderShown)
{
    const std::vector<std::pair<int, QList<int16_t>>> cases{
        {vbOKOnly, {vbOK}}, {vbOKCancel, {vbOK, vbCancel}}, {vbYesNo, {vbYes, vbNo}},
        {vbYesNoCancel, {vbYes, vbNo, vbCancel}}, {vbRetryCancel, {vbRetry, vbCancel}}};
    // The icon value added to each button set must not change the buttons found.
    for (const auto& [buttons, order] : cases)
        EXPECT_EQ(ButtonsOf(buttons + vbCritical), order) << buttons;
}

namespace {

// Answers the real box shown next with a key, and notes what it showed.
struct KeyAnswer {
    int key = 0;
    QString text, title;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Call this before MsgBox, which does not return until the box is closed. The zero timer then
    // fires inside the box's own event loop. The lambda keeps this pointer, so the object has to
    // live until then.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            // If no message box is active, nothing is noted and no key is sent.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Everything is read before the key goes out, since the key closes the box.
            text = box->text();
            title = box->windowTitle();
            format = box->textFormat();
            icon = box->icon();
            input::Key(box, key, key == Qt::Key_Escape ? QStringLiteral("\x1b") : QStringLiteral("\r"));
        });
    }
};

} // namespace

TEST(MessageBoxes, EnterPicksTheFirstButtonEscapeTheCancelOrNo)
{
    // Escape takes Cancel where there is one, No in a yes/no box, and OK where that is the only
    // button.
    const std::vector<std::tuple<int, int, int16_t>> cases{
        {vbYesNo + vbQuestion, Qt::Key_Return, vbYes},
        {vbYesNo + vbQuestion, Qt::Key_Escape, vbNo},
        {vbOKCancel, Qt::Key_Return, vbOK},
        {vbOKCancel, Qt::Key_Escape, vbCancel},
        {vbOKOnly + vbCritical, Qt::Key_Escape, vbOK},
    };
    for (const auto& [buttons, key, answer] : cases) {
        // A new object for each case keeps the text and title of an earlier box from passing for
        // this one's.
        KeyAnswer a;
        a.key = key;
        a.arm();
        // No recording handler is installed here, so a real box opens and this call waits for the
        // armed key. The text looks like markup to show that it is kept and displayed as written.
        EXPECT_EQ(MsgBox(QStringLiteral("<b>x</b> & y"), buttons), answer) << buttons << " " << key;
        EXPECT_EQ(a.text, "<b>x</b> & y");
        EXPECT_EQ(a.format, Qt::PlainText);
        EXPECT_EQ(a.title, "Lunavex");
    }
    KeyAnswer stop;
    stop.key = Qt::Key_Return;
    stop.arm();
    MsgBox(QStringLiteral("stop"), vbCritical);
    EXPECT_EQ(stop.icon, QMessageBox::Critical);
}
