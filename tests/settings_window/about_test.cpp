// The About box: the version, what closes it, and no keyboard commands.
#include "player/Frm_Player.h"
#include "settings_window/Frm_About.h"
#include "support/simulated_input.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using A = Frm_About_Window;

// The handler is called directly instead of sending a double click to the control window. The
// caption changed below tells a second load from a mere showing, since a load would put "0.5b"
// back.
TEST_F(Settings, ADoubleClickOnTheControlWindowShowsTheVersion)
{
    Frm_Player->Form_DblClick();
    ASSERT_TRUE(Frm_About.Loaded());
    A& a = *Frm_About;
    EXPECT_TRUE(a.Visible());
    EXPECT_EQ(a.Lbl_Version.Caption(), "0.5b");
    EXPECT_EQ(a.Label1.Caption(), "Version ");
    EXPECT_EQ(a.Label3.Caption(), "- août 2000");
    EXPECT_EQ(a.ScaleWidth(), 312);
    EXPECT_EQ(a.ScaleHeight(), 178);
    EXPECT_EQ(a.BackColor(), forms::vbBlack);

    // Shown again while open: not loaded again.
    a.Lbl_Version.setCaption("kept");
    Frm_Player->Form_DblClick();
    EXPECT_EQ(Frm_About->Lbl_Version.Caption(), "kept");
}

// Clicks go to the window at a point, so the control in front there decides the result, as it
// would with a real mouse.
TEST_F(Settings, TheBodyThePictureAndVersionCloseTheAboutBox)
{
    // The points are functions because the window is loaded again after a closing case, and a
    // position can only be read from the current one. The body point lies at half of the 312 pixel
    // width, near the top edge.
    const struct {
        const char* name;
        QPoint (*at)(A&);
        bool closes;
    } cases[] = {
        {"credit line", [](A& a) { return a.Label2.widget()->geometry().center(); }, false},
        {"date line", [](A& a) { return a.Label3.widget()->geometry().center(); }, false},
        {"version number", [](A& a) { return a.Lbl_Version.widget()->geometry().center(); }, false},
        {"picture", [](A& a) { return a.Image1.widget()->geometry().center(); }, true},
        {"Version", [](A& a) { return a.Label1.widget()->geometry().center(); }, true},
        {"body", [](A&) { return QPoint(156, 10); }, true},
    };
    for (const auto& c : cases) {
        // The window is fetched in each round, since a closing case has unloaded the one used
        // before.
        A& a = *Frm_About;
        a.Show();
        forms::input::Click(&a, c.at(a));
        EXPECT_EQ(!Frm_About.Loaded(), c.closes) << c.name;
    }
    // Keys run no command ("0" would open media).
    Frm_About->Show();
    forms::input::Key(Frm_About.ifLoaded(), Qt::Key_0, "0");
    // The open command would have asked for a file, so an empty list of file dialogs shows that
    // the key was ignored.
    EXPECT_TRUE(boxes->fileDialogs.empty());
}

} // namespace
} // namespace settings_test
