// The check boxes and the CD drives of the settings window.
#include <QDir>

#include "localisation/Module_Config.h"
#include "localisation/Module_Language.h"
#include "player/Module_Player.h"
#include "support/simulated_input.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using Module_Language::Texte;
using W = Frm_Config_Window;

// Each option is a pair of images in the same place: element 0 is the empty box and element 1 the
// mark. The mark's visibility is the option's state, so the test reads nothing else.
TEST_F(Settings, ACheckBoxTurnsOnAtItsBoxAndOffAtItsMark)
{
    // Pointers to members let one loop cover three options of the same window.
    const struct {
        const char* name;
        forms::ControlArray<forms::Image> W::*pair;
        forms::Label W::*caption;
    } boxes[] = {{"transparency", &W::Img_Option_Sub, &W::Label9},
                 {"repeat", &W::Img_Option_Playlist1, &W::Label2},
                 {"saving", &W::Img_Option_Param1, &W::Label8}};
    W& w = open();
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        auto& pair = w.*b.pair;
        // The mark is hidden first because the options do not all load in the same state.
        pair(1).setVisible(false);
        click(pair(0));
        EXPECT_TRUE(pair(1).Visible());
        click(w.*b.caption); // the caption does nothing
        EXPECT_TRUE(pair(1).Visible());
        click(pair(1)); // the mark covers the box
        EXPECT_FALSE(pair(1).Visible());
        click(w.*b.caption);
        EXPECT_FALSE(pair(1).Visible());
    }
}

// A trailing slash is dropped from the chosen folder, so "/mnt/disc/" is shown as "/mnt/disc" and
// the root "/" becomes an empty text.
TEST_F(Settings, AChosenFolderBecomesTheDrivesPath)
{
    const QString home = QDir::homePath();
    const struct {
        const char* chosen;
        const char* shown;
    } cases[] = {{"/media/usb0", "/media/usb0"}, {"/mnt/disc/", "/mnt/disc"}, {"/", ""}};
    W& w = open();
    for (const auto& c : cases) {
        boxes->folderAnswers.push_back(QString(c.chosen));
        click(w.Lbl_CD1);
        EXPECT_EQ(w.Lbl_CD(1).Caption(), c.shown) << c.chosen;
        const forms::FolderDialogRequest& r = boxes->folderDialogs.back();
        EXPECT_EQ(r.prompt, Texte(317));
        EXPECT_EQ(r.directory, home); // "4096" is no folder
        EXPECT_EQ(r.owner, &w);
    }
    // Cancelled: the path stays, and the dialog object keeps the start text.
    click(w.Lbl_CD1);
    EXPECT_EQ(w.Lbl_CD(1).Caption(), "");
    // The last folder chosen was "/", so finding "4096" here shows that the start text is set
    // again before each opening. The stored path below is unchanged because OK was not clicked.
    EXPECT_EQ(Module_Player::Dialogue->InitDir(), "4096");
    EXPECT_EQ(Module_Config::Config.CD1, "/media/cdrom");
}

// The left button opens the folder dialog and the right button writes the no-drive text. The first
// drive has no such choice, so its right button does nothing.
TEST_F(Settings, TheSecondDriveTakesTheNoDriveValueWithTheRightButton)
{
    ASSERT_EQ(Texte(314), "Aucun");
    W& w = open();
    boxes->folderAnswers.push_back(QString("/media/dvd"));
    // Press and release are sent apart to show that the dialog belongs to the press and that the
    // release opens no second one.
    press(w.Lbl_CD2); // the dialog opens as the button goes down
    EXPECT_EQ(boxes->folderDialogs.size(), 1u);
    forms::input::Release(&w, w.Lbl_CD2.widget()->geometry().center());
    EXPECT_EQ(w.Lbl_CD(2).Caption(), "/media/dvd");

    click(w.Lbl_CD2, Qt::RightButton);
    EXPECT_EQ(w.Lbl_CD(2).Caption(), "Aucun");
    click(w.Lbl_CD2); // cancelled: the no-drive text stays
    EXPECT_EQ(w.Lbl_CD(2).Caption(), "Aucun");
    // This answer is queued as bait: a dialog opened by either of the next two clicks would take
    // it and change a caption.
    boxes->folderAnswers.push_back(QString("/media/dvd"));
    click(w.Lbl_CD2, Qt::MiddleButton);
    click(w.Lbl_CD1, Qt::RightButton);
    // The two dialogs are the answered one at the start and the cancelled one.
    EXPECT_EQ(boxes->folderDialogs.size(), 2u); // neither opened the dialog
    EXPECT_EQ(w.Lbl_CD(2).Caption(), "Aucun");
    EXPECT_EQ(w.Lbl_CD(1).Caption(), "/media/cdrom");

    click(w.Img_Btn(0));
    // Only OK carries the caption into the settings.
    EXPECT_EQ(Module_Config::Config.CD2, "Aucun");
}

} // namespace
} // namespace settings_test
