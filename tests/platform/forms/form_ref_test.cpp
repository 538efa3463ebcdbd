// Single instances created on first use, loading and unloading, window units, screen, program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "platform/forms/forms.h"
#include "support/recording_dialogs.h"
#include "support/simulated_input.h"

using namespace forms;

namespace {

// Checks forms that come into being the first time code uses them, plus the twip units, window
// flags, screen size and program details around them. The sample form's handlers only bump shared
// counters, and the tests compare those counters before and after a use, an unload or a resize.
// Because the counters, the form reference and the screen size outlive a test, the fixture resets
// the counters before each test, then unloads the forms and drops the made-up screen size after
// it.
struct Counts {
    int constructed = 0, loads = 0, unloads = 0, resizes = 0;
};
Counts counts;
// Form_Unload copies this into Cancel: nonzero refuses the unload and keeps the window loaded.
int16_t cancelUnload = 0;

class Frm_Sample_Window : public Form {
public:
    Frm_Sample_Window() : Form(QStringLiteral("Frm_Sample")) { ++counts.constructed; }
    void Form_Load() override { ++counts.loads; Move(0, 0, 3000, 1500); }
    void Form_Unload(int16_t& Cancel) override { ++counts.unloads; Cancel = cancelUnload; }
    void Form_Resize() override { ++counts.resizes; }
    int value = 0;
};

// Defining the reference builds no form, and neither does asking Loaded(); going through -> or *
// does.
FormRef<Frm_Sample_Window> Frm_Sample;

class FormRefs : public ::testing::Test {
protected:
    void SetUp() override { counts = {}; cancelUnload = 0; }
    void TearDown() override { UnloadAll(); Screen::setPixelSize(std::nullopt); }
};

} // namespace

TEST_F(FormRefs, TheWindowIsCreatedAtFirstUseAndLoadsOnce)
{
    EXPECT_FALSE(Frm_Sample.Loaded());
    EXPECT_EQ(counts.constructed, 0);
    Frm_Sample->value = 7;
    Frm_Sample->value += 1;
    EXPECT_TRUE(Frm_Sample.Loaded());
    EXPECT_EQ(counts.constructed, 1);
    EXPECT_EQ(counts.loads, 1);
    EXPECT_EQ(Frm_Sample->value, 8);
    EXPECT_FALSE(Frm_Sample->Visible()); // loaded, not shown
}

TEST_F(FormRefs, UnloadRunsFormUnloadAndTheNextUseLoadsAFreshWindow)
{
    Frm_Sample->value = 5;
    // A QPointer turns null when its object is deleted, so it can tell a destroyed window from one
    // that is merely unloaded.
    QPointer<Form> first = Frm_Sample.ifLoaded();
    cancelUnload = 1;
    EXPECT_FALSE(Frm_Sample.Unload());
    EXPECT_TRUE(Frm_Sample.Loaded());
    cancelUnload = 0;
    EXPECT_TRUE(Frm_Sample.Unload());
    // The refused attempt ran Form_Unload as well, hence 2.
    EXPECT_EQ(counts.unloads, 2);
    EXPECT_FALSE(Frm_Sample.Loaded());
    // No event loop runs here, so the pending deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()); // destroyed once the event was over
    EXPECT_EQ(Frm_Sample->value, 0);
    EXPECT_EQ(counts.loads, 2);
}

TEST_F(FormRefs, UnloadFromInsideItsOwnHandlerIsSafe)
{
    Frm_Sample->Show();
    // The handler unloads the form that is the parent of the clicked label, so both must stay
    // alive until the click has returned.
    Label lbl(Frm_Sample.ifLoaded(), QStringLiteral("Lbl_Close"));
    lbl.Move(0, 0, 20, 20);
    lbl.onClick = [] { Frm_Sample->Unload(); };
    input::Click(&lbl, QPoint(5, 5));
    EXPECT_FALSE(Frm_Sample.Loaded());
    // Qt deletes children with their parent, and this label lives on the stack; it must be
    // detached before the deferred deletion runs.
    lbl.setParent(nullptr); // the label outlives the window in this test
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormRefs, PlaceAndSizeAreTwipsAndResizeFollowsSizeChangesOnly)
{
    Form& f = *Frm_Sample;
    // First use ran Form_Load, whose Move may already have counted a resize.
    counts.resizes = 0;
    f.setWidth(5400);
    f.setHeight(2400);
    EXPECT_EQ(f.width(), 360);
    EXPECT_EQ(f.height(), 160);
    EXPECT_EQ(f.Width(), 5400);
    EXPECT_EQ(counts.resizes, 2);
    f.Move(750, 1500);
    EXPECT_EQ(f.pos(), QPoint(50, 100));
    EXPECT_EQ(f.Left(), 750);
    EXPECT_EQ(counts.resizes, 2); // moving is not resizing
    f.setWidth(5400);
    EXPECT_EQ(counts.resizes, 2);
    // Width and height change in one call and count as one resize: 5250 / 15 = 350 and 300 / 15 =
    // 20.
    f.Move(0, 0, 5250, 300);
    EXPECT_EQ(f.size(), QSize(350, 20));
    EXPECT_EQ(counts.resizes, 3);
}

TEST_F(FormRefs, WindowSystemLooks)
{
    Form& f = *Frm_Sample;
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.windowType(), Qt::Tool); // out of the task bar by default
    f.setShowInTaskbar(true);
    EXPECT_EQ(f.windowType(), Qt::Window);
    f.setTakesFocus(false);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    f.Show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.testAttribute(Qt::WA_ShowWithoutActivating));
    // Qt hides a visible window when its flags are set, so the form has to show itself again.
    f.setStaysOnTop(true);
    EXPECT_TRUE(f.isVisible()); // changing the flags keeps it shown
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(f.hWnd(), handleOf(&f));
    EXPECT_EQ(widgetOf(f.hWnd()), &f);
}

TEST_F(FormRefs, ScreenIsInTwipsAtFifteenPerPixel)
{
    Screen::setPixelSize(QSize(1024, 768));
    EXPECT_EQ(Screen::Width(), 15360);
    EXPECT_EQ(Screen::Height(), 11520);
    EXPECT_EQ(Screen::TwipsPerPixelX(), 15);
    EXPECT_EQ(Screen::TwipsPerPixelY(), 15);
    Screen::setPixelSize(std::nullopt);
    EXPECT_EQ(Screen::PixelSize(), QGuiApplication::primaryScreen()->geometry().size());
}

TEST(App, FolderTitleAndCommandLine)
{
    App::setPath(QStringLiteral("/opt/lunavex/"));
    EXPECT_EQ(App::Path(), "/opt/lunavex");
    // The path is shared by the whole program, so the real folder is put back.
    App::setPath(QCoreApplication::applicationDirPath());
    EXPECT_EQ(App::Title(), "Lunavex");
    // Command() joins with single spaces and adds no quotes, so only Arguments() still shows that
    // "my list.lvx" is one argument.
    App::setArguments({QStringLiteral("my list.lvx"), QStringLiteral("--play")});
    EXPECT_EQ(App::Command(), "my list.lvx --play");
    EXPECT_EQ(App::Arguments().size(), 2);
    App::setArguments({});
    EXPECT_EQ(App::Command(), "");
}
