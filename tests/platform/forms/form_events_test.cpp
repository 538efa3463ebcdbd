// Mouse, keyboard, focus and failure handling of a form with a label and an image.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/runtime/failure.h"
#include "support/recording_dialogs.h"
#include "support/simulated_input.h"
#include "support/test_support.h"

using namespace forms;

namespace {

// One logged event. Clicks carry no button or position, so they are logged with zeros. The
// defaulted comparison checks the floats exactly, which works because the expected positions are
// whole multiples of 15.
struct Mouse {
    QString event;
    int16_t Button, Shift;
    float X, Y;
    bool operator==(const Mouse&) const = default;
};

// GoogleTest uses this operator to print the events when a comparison of logs fails.
std::ostream& operator<<(std::ostream& os, const Mouse& m)
{
    return os << m.event.toStdString() << "(" << m.Button << "," << m.Shift << "," << m.X << "," << m.Y << ")";
}

// A form that writes the mouse events of itself and its two controls into one log, so that their
// order across all three can be checked. The controls are members initialised with this as parent,
// after the Form base and before the constructor body that places them.
class Frm_Test : public Form {
public:
    Frm_Test() : Form(QStringLiteral("Frm_Test"))
    {
        // The form is measured in twips, 15 to a pixel, while the controls inside it are placed in
        // pixels.
        Move(1500, 1500, 4500, 3000); // 300 x 200 pixels
        Lbl_Info.Move(10, 20, 80, 17);
        Lbl_Info.setCaption(QStringLiteral("Info"));
        // The 10 by 10 size does not last: without Stretch, the picture set next gives the image
        // its own size.
        Img_Logo.Move(100, 20, 10, 10);
        // The picture is found through the application path, which must therefore be set before a
        // form of this class is built.
        Img_Logo.setPicture(LoadSkinPicture(QStringLiteral("sample")));
        for (Control* c : std::initializer_list<Control*>{&Lbl_Info, &Img_Logo}) {
            // The handlers run long after this loop, so each keeps its own copy of the name.
            const QString name = c->Name();
            c->onMouseDown = [this, name](int16_t b, int16_t s, float x, float y) { log.push_back({name + ".Down", b, s, x, y}); };
            c->onMouseUp = [this, name](int16_t b, int16_t s, float x, float y) { log.push_back({name + ".Up", b, s, x, y}); };
            c->onClick = [this, name] { log.push_back({name + ".Click", 0, 0, 0, 0}); };
            c->onDblClick = [this, name] { log.push_back({name + ".DblClick", 0, 0, 0, 0}); };
        }
    }

    void Form_MouseDown(int16_t b, int16_t s, float x, float y) override { log.push_back({"Form.Down", b, s, x, y}); }
    void Form_MouseUp(int16_t b, int16_t s, float x, float y) override { log.push_back({"Form.Up", b, s, x, y}); }
    void Form_Click() override { log.push_back({"Form.Click", 0, 0, 0, 0}); }
    void Form_DblClick() override { log.push_back({"Form.DblClick", 0, 0, 0, 0}); }
    void Form_KeyPress(int16_t& KeyAscii) override { keys.push_back(KeyAscii); }
    void Form_GotFocus() override { ++focuses; }

    Label Lbl_Info{this, QStringLiteral("Lbl_Info")};
    Image Img_Logo{this, QStringLiteral("Img_Logo")};
    std::vector<Mouse> log;
    std::vector<int16_t> keys;
    int focuses = 0;
};

class FormEvents : public ::testing::Test {
protected:
    // The path comes first because the form loads its picture while being constructed.
    void SetUp() override
    {
        App::setPath(test_support::source(QString()));
        form = std::make_unique<Frm_Test>();
        form->Show();
    }
    std::unique_ptr<Frm_Test> form;
    // As a member this is in place before SetUp runs, so failures raised while the form is built
    // or shown are recorded as well.
    ScopedDialogHandler dialogs;
};

} // namespace

TEST_F(FormEvents, LabelAndImageArePlacedInPixelsWithTheirPicture)
{
    EXPECT_EQ(form->Width(), 4500);
    EXPECT_EQ(form->ScaleWidth(), 300);
    EXPECT_EQ(form->Lbl_Info.Left(), 10);
    EXPECT_EQ(form->Lbl_Info.Height(), 17);
    // Without Stretch the image takes its picture's size: the SVG's own 48 x 24.
    EXPECT_EQ(form->Img_Logo.Width(), 48);
    EXPECT_EQ(form->Img_Logo.Height(), 24);
    // With Stretch on, the picture follows the size given by Move, and the width stays at 96
    // instead of returning to 48.
    form->Img_Logo.setStretch(true);
    form->Img_Logo.Move(100, 20, 96, 48);
    EXPECT_EQ(form->Img_Logo.Width(), 96);
    // The picture is really drawn: the middle of the sample's triangle is yellow.
    const QImage shot = form->grab().toImage();
    // The image starts at (100, 20) and is now 96 by 48, so half of each is added to reach its
    // middle in form coordinates.
    const QColor mid = shot.pixelColor(100 + 48, 20 + 24);
    EXPECT_GT(mid.red(), 200);
    EXPECT_LT(mid.blue(), 80);
}

TEST_F(FormEvents, PressAndReleaseCarryButtonShiftAndTwips)
{
    input::Press(&form->Lbl_Info, QPoint(4, 6), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    input::Release(&form->Lbl_Info, QPoint(4, 6), Qt::RightButton, Qt::AltModifier);
    input::Press(form.get(), QPoint(200, 150), Qt::MiddleButton);
    input::Release(form.get(), QPoint(200, 150), Qt::MiddleButton);
    // Buttons count 2 for right and 4 for middle. Shift is 1, Ctrl 2 and Alt 4, so Shift with Ctrl
    // gives 3, and each event carries the keys held at its own moment. The point (4, 6) becomes
    // (60, 90) at 15 twips a pixel.
    const std::vector<Mouse> expected{
        {"Lbl_Info.Down", 2, 3, 60, 90},
        {"Lbl_Info.Up", 2, 4, 60, 90},
        {"Form.Down", 4, 0, 3000, 2250},
        {"Form.Up", 4, 0, 3000, 2250},
    };
    EXPECT_EQ(form->log, expected); // no Click for other buttons than the left one
}

TEST_F(FormEvents, ReleaseGoesToTheControlThatGotThePress)
{
    // The press binds the image to the mouse. The move and release are sent to the form, yet the
    // release must still be reported by the image.
    input::Press(&form->Img_Logo, QPoint(5, 5));
    input::Move(form.get(), QPoint(250, 180), Qt::LeftButton);
    input::Release(form.get(), QPoint(250, 180)); // far outside the image, over the body
    ASSERT_EQ(form->log.size(), 2u);
    EXPECT_EQ(form->log[1].event.toStdString(), "Img_Logo.Up");
    // The image's left edge is at 100, so 250 on the form is 150 pixels into the image's
    // coordinates, or 2250 twips, well past its right edge.
    EXPECT_EQ(form->log[1].X, (250 - 100) * 15.f); // relative to the image, in twips
    // Released away from it: no click.
    EXPECT_EQ(form->log.back().event, "Img_Logo.Up");
}

TEST_F(FormEvents, ClicksAndDoubleClicksComeInTheOrderOfTheWindowSystem)
{
    // Taking the order also clears the log, so each double click is compared on its own.
    auto order = [this] {
        QStringList events;
        for (const Mouse& m : form->log)
            events << m.event;
        form->log.clear();
        return events.join(' ').toStdString();
    };
    input::DoubleClick(&form->Lbl_Info, QPoint(3, 3));
    // The second press arrives as DblClick in place of another Down, and its release gives an Up
    // without a second Click.
    EXPECT_EQ(order(), "Lbl_Info.Down Lbl_Info.Up Lbl_Info.Click Lbl_Info.DblClick Lbl_Info.Up");
    input::DoubleClick(form.get(), QPoint(250, 150));
    EXPECT_EQ(order(), "Form.Down Form.Up Form.Click Form.DblClick Form.Up");
}

TEST_F(FormEvents, DisabledControlsLeaveThePressToTheirContainer)
{
    form->Lbl_Info.setEnabled(false);
    input::Click(&form->Lbl_Info, QPoint(2, 2));
    ASSERT_FALSE(form->log.empty());
    EXPECT_EQ(form->log.front().event.toStdString(), "Form.Down");
    // The form receives the press in its own coordinates: the label's left of 10 plus 2 makes 12
    // pixels, or 180 twips.
    EXPECT_EQ(form->log.front().X, (10 + 2) * 15.f);
}

TEST_F(FormEvents, KeyPressGetsTheCharacterCodeOfKeysThatHaveOne)
{
    input::Key(form.get(), Qt::Key_A, QStringLiteral("a"));
    input::Key(form.get(), Qt::Key_F, QStringLiteral("F"), Qt::ShiftModifier);
    input::Key(form.get(), Qt::Key_Space, QStringLiteral(" "));
    input::Key(form.get(), Qt::Key_Return, QStringLiteral("\r"));
    input::Key(form.get(), Qt::Key_Escape, QStringLiteral("\x1b"));
    input::Key(form.get(), Qt::Key_Left);                         // no character
    input::Key(form.get(), Qt::Key_Delete, QStringLiteral("\x7f")); // no character either
    input::Key(form.get(), Qt::Key_Shift);
    // Only five of the eight keys are reported. Delete does bring a text with it, so checking for
    // an empty text would not be enough to leave it out.
    EXPECT_EQ(form->keys, (std::vector<int16_t>{97, 70, 32, 13, 27}));
}

TEST_F(FormEvents, FailureInAHandlerBecomesAStopBoxAndTheProgramGoesOn)
{
    // These replace the logging handlers set in the constructor. One throws the runtime's own
    // failure and the other a standard exception, since both kinds must end in a box instead of
    // escaping into Qt's event loop.
    form->Lbl_Info.onClick = [] { throw runtime::Failure(53); };
    form->Img_Logo.onClick = [] { throw std::runtime_error("broken"); };
    input::Click(&form->Lbl_Info, QPoint(1, 1));
    input::Click(&form->Img_Logo, QPoint(1, 1));
    input::Click(form.get(), QPoint(250, 150));
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_EQ(dialogs->boxes[0].icon, vbCritical);
    EXPECT_EQ(dialogs->boxes[0].buttons, vbOKOnly);
    EXPECT_EQ(dialogs->boxes[0].title, "Lunavex");
    EXPECT_TRUE(dialogs->boxes[0].prompt.contains("53"));
    // The numbered failure shows its number and message, whereas the standard exception shows the
    // text it was thrown with.
    EXPECT_TRUE(dialogs->boxes[0].prompt.contains("File not found"));
    EXPECT_TRUE(dialogs->boxes[1].prompt.contains("broken"));
    EXPECT_EQ(form->log.back().event, "Form.Click"); // later events still arrive
}

TEST_F(FormEvents, ActivationIsGotFocus)
{
    Frm_Test other;
    other.Show();
    // The other form takes the activation first. Without that, the form under test might be active
    // already and get no new event.
    other.SetFocus();
    QApplication::processEvents();
    // The count is read after pending events are processed, so activations from the setup are not
    // mistaken for the one tested.
    const int before = form->focuses;
    form->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(form->isActiveWindow());
    EXPECT_EQ(form->focuses, before + 1);
}

TEST_F(FormEvents, ADragByTheBodyStartsOnlyPastTheDragDistance)
{
    struct Dragged : Frm_Test {
        void Form_MouseDown(int16_t b, int16_t s, float x, float y) override
        {
            // The base handler logs the press before the drag is armed, so the log shows it even
            // when a drag follows.
            Frm_Test::Form_MouseDown(b, s, x, y);
            BeginWindowDrag(this);
        }
    } w;
    w.Show();
    const QPoint start = w.pos();
    // A small shake is still a click.
    input::Press(&w, QPoint(200, 150));
    // One pixel each way stays below the drag distance, so the window keeps its place and the
    // release still counts as a click.
    input::Move(&w, QPoint(201, 151), Qt::LeftButton);
    input::Release(&w, QPoint(201, 151));
    EXPECT_EQ(w.pos(), start);
    EXPECT_EQ(w.log.back().event, "Form.Click");
    // A real drag moves the window with the mouse (no window manager: the toolkit moves it).
    w.log.clear();
    input::Press(&w, QPoint(200, 150));
    input::Move(&w, QPoint(240, 170), Qt::LeftButton);
    // Positions are relative to the window. Once it has moved by (40, 20), the unmoved mouse is at
    // (200, 150) in it again, and this move must not shift the window further.
    input::Move(&w, QPoint(240, 170) - QPoint(40, 20), Qt::LeftButton); // the window moved under the mouse
    input::Release(&w, QPoint(200, 150));
    EXPECT_EQ(w.pos(), start + QPoint(40, 20));
    // The armed state is kept outside the form, so it must be cleared by the release or a later
    // mouse move could start a drag.
    EXPECT_FALSE(WindowDragArmed());
    ASSERT_EQ(w.log.size(), 1u); // the press only: the release ended the move, no click
    EXPECT_EQ(w.log[0].event, "Form.Down");
}
