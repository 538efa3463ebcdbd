// The colour, font and folder dialogs of the dialog object, answered by the test handler.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "dialogs/CdlgEx.h"
#include "platform/commdlg/folder_dialog.h"
#include "platform/forms/form.h"
#include "platform/gdi/handles.h"
#include "support/recording_dialogs.h"
#include "settings_fixture.h"

namespace {

using settings_test::police;

constexpr std::int32_t Plusieurs = 0x280200; // flags left by a multiple-selection open dialog

class MoreDialogs : public ::testing::Test {
protected:
    forms::ScopedDialogHandler dialogs_;
    CdlgEx d_;
};

TEST_F(MoreDialogs, ColourChosenOrCancelled)
{
    d_.setRGBResult(0x123456);
    d_.ShowColor(); // cancelled
    EXPECT_TRUE(d_.CancelError());
    EXPECT_EQ(d_.RGBResult(), 0x123456);
    EXPECT_EQ(d_.ApiResult(), 0);

    d_.setCancelError(false);
    dialogs_->colorAnswers.push_back(QColor(255, 128, 0));
    d_.ShowColor();
    EXPECT_FALSE(d_.CancelError());
    EXPECT_EQ(d_.RGBResult(), 0x0080FF); // red in the low byte
    EXPECT_NE(d_.ApiResult(), 0);
}

TEST_F(MoreDialogs, TheColourDialogStartsOnTheResultOnlyWhenTheFlagsSaySo)
{
    const struct {
        std::int32_t flags;
        bool starts;
    } cases[] = {{0, false}, {Plusieurs, false}, {1, true}, {0x0F, true}, {0x10, false}};
    for (const auto& c : cases) {
        d_.setFlags(c.flags);
        d_.setRGBResult(0x0000FF);
        d_.ShowColor();
        const forms::ColorDialogRequest& r = dialogs_->colorDialogs.back();
        EXPECT_EQ(r.initial.has_value(), c.starts) << c.flags;
        if (c.starts) {
            EXPECT_EQ(*r.initial, QColor(Qt::red));
        }
    }
}

TEST_F(MoreDialogs, FontChosen)
{
    forms::Form owner;
    d_.setHOwner(owner.hWnd());
    d_.setFontName("Arial");
    d_.setFontSize(12);
    d_.setBold(true);
    d_.setItalic(false);
    d_.setUnderline(true);
    d_.setRGBResult(0x00FF00);
    const int objects = gdi::LiveObjects();

    // Regular, 10.5 points: whole points toward zero, bold cleared.
    dialogs_->fontAnswers.push_back(police("DejaVu Sans", 10.5, false, true));
    d_.ShowFont();
    EXPECT_FALSE(d_.CancelError());
    EXPECT_EQ(d_.FontName(), "DejaVu Sans");
    EXPECT_EQ(d_.ApiResult(), QString("DejaVu Sans").size());
    EXPECT_EQ(d_.FontSize(), 10);
    EXPECT_FALSE(d_.Bold());
    EXPECT_TRUE(d_.Italic());
    EXPECT_FALSE(d_.Underline()); // the dialog offers no effects
    EXPECT_FALSE(d_.StrikeThru());
    EXPECT_EQ(d_.RGBResult(), 0x00FF00);
    EXPECT_EQ(gdi::LiveObjects(), objects); // the font made for the name is released
    // The settings before the call preselect nothing.
    EXPECT_TRUE(dialogs_->fontDialogs.back().family.isEmpty());

    // A name longer than the face field of a logical font comes back whole.
    const QString longName = "Lunavex Extra Long Family Name For Subtitles Condensed";
    dialogs_->fontAnswers.push_back(police(longName, 14, true, false));
    d_.ShowFont();
    EXPECT_EQ(d_.FontName(), longName);
    EXPECT_EQ(d_.FontSize(), 14);
    EXPECT_TRUE(d_.Bold());
    EXPECT_FALSE(d_.Italic());

    // Without an owner window the name comes back all the same.
    d_.setHOwner(0);
    dialogs_->fontAnswers.push_back(police("DejaVu Serif", 8, false, false));
    d_.ShowFont();
    EXPECT_EQ(d_.FontName(), "DejaVu Serif");
}

TEST_F(MoreDialogs, FontCancelledChangesNothing)
{
    d_.setFontName("Arial");
    d_.setFontSize(20);
    d_.setBold(true);
    d_.ShowFont();
    EXPECT_TRUE(d_.CancelError());
    EXPECT_EQ(d_.ApiResult(), 0);
    EXPECT_EQ(d_.FontName(), "Arial");
    EXPECT_EQ(d_.FontSize(), 20);
    EXPECT_TRUE(d_.Bold());
}

TEST_F(MoreDialogs, FolderDialog)
{
    QTemporaryDir start;
    const int lists = commdlg::LiveItemLists();
    const struct {
        const char* name;
        QString initDir;
        QString startsIn;
    } starts[] = {{"a folder", start.path(), start.path()},
                  {"not a folder", "4096", QDir::homePath()},
                  {"empty", "", QDir::homePath()},
                  {"a missing folder", start.path() + "/missing", QDir::homePath()}};
    d_.setFlags(Plusieurs);
    d_.setDialogPrompt("Choose the drive");
    for (const auto& s : starts) {
        SCOPED_TRACE(s.name);
        d_.setInitDir(s.initDir);
        EXPECT_EQ(d_.ShowFolder(), ""); // cancelled
        EXPECT_EQ(d_.InitDir(), s.initDir);
        EXPECT_EQ(dialogs_->folderDialogs.back().directory, s.startsIn);
        EXPECT_EQ(dialogs_->folderDialogs.back().prompt, "Choose the drive");
    }
    EXPECT_FALSE(d_.CancelError());

    // A chosen folder, even one with a path longer than 260 characters.
    const QString deep = "/media/" + QString(300, u'd');
    for (const QString& chosen : {QString("/media/cdrom"), QString("/"), deep}) {
        d_.setInitDir("4096");
        dialogs_->folderAnswers.push_back(chosen);
        EXPECT_EQ(d_.ShowFolder(), "");
        EXPECT_EQ(d_.InitDir(), chosen);
    }
    EXPECT_FALSE(d_.CancelError());
    EXPECT_EQ(d_.ApiResult(), 0);
    EXPECT_EQ(commdlg::LiveItemLists(), lists); // every item list released
}

TEST_F(MoreDialogs, ActionRunsTheColourFontAndFolderDialogs)
{
    d_.setAction(3);
    d_.setAction(4);
    d_.setAction(8);
    EXPECT_EQ(dialogs_->colorDialogs.size(), 1u);
    EXPECT_EQ(dialogs_->fontDialogs.size(), 1u);
    EXPECT_EQ(dialogs_->folderDialogs.size(), 1u);
}

} // namespace
