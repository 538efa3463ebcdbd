// The dialog object: its properties and the open and save dialogs, answered by the test handler.
#include <QWidget>
#include <gtest/gtest.h>

#include "dialogs/CdlgEx.h"
#include "support/recording_dialogs.h"

namespace {

const QChar Nul(u'\0');
constexpr std::int32_t Plusieurs = 0x280200; // OFN_EXPLORER | OFN_LONGNAMES | OFN_ALLOWMULTISELECT
constexpr std::int32_t Un = 0x280000;        // OFN_EXPLORER | OFN_LONGNAMES

QString nuls(qsizetype n)
{
    return QString(n, Nul);
}

// An answer for the handler's queue that chooses these files; a cancelled dialog is queued as
// std::nullopt instead.
forms::FileDialogResult chosen(const QStringList& files)
{
    return forms::FileDialogResult{files, 0};
}

// The handler is declared before the object, so it is in place when the object is built and is
// removed after it. Each test gets a new pair.
class Dialog : public ::testing::Test {
protected:
    forms::ScopedDialogHandler dialogs_;
    CdlgEx d_;
};

} // namespace

TEST_F(Dialog, NewObjectStartsEmpty)
{
    EXPECT_TRUE(d_.FileName().isEmpty());
    EXPECT_TRUE(d_.FileTitle().isEmpty());
    EXPECT_TRUE(d_.Filter().isEmpty());
    EXPECT_TRUE(d_.InitDir().isEmpty());
    EXPECT_TRUE(d_.FontName().isEmpty());
    EXPECT_EQ(d_.flags(), 0);
    EXPECT_EQ(d_.hOwner(), 0);
    EXPECT_EQ(d_.FilterIndex(), 0);
    EXPECT_EQ(d_.RGBResult(), 0);
    EXPECT_EQ(d_.ApiResult(), 0);
    EXPECT_FALSE(d_.CancelError());
    EXPECT_FALSE(d_.Bold());
    EXPECT_EQ(d_.IconSize(), 32); // a stored 0 reads as 32
}

// Of the values tried, 16 alone reads back as 16; the others, negative and larger ones included,
// read as 32.
TEST_F(Dialog, IconSizeIsSixteenOrThirtyTwo)
{
    const struct {
        std::int32_t stored, read;
    } cases[] = {{20, 32}, {16, 16}, {32, 32}, {0, 32}, {-16, 32}, {64, 32}};
    for (const auto& c : cases) {
        d_.setIconSize(c.stored);
        EXPECT_EQ(d_.IconSize(), c.read) << c.stored;
    }
}

TEST_F(Dialog, FileDialogStructureIsFilledFromTheProperties)
{
    QWidget owner;
    d_.setHOwner(forms::handleOf(&owner));
    // The value set is 0x2802E0; the structure must carry 0x280200.
    d_.setFlags(Plusieurs | 0xE0); // hook and template bits are never passed on
    d_.setFilterIndex(2);
    d_.setInitDir("/films");
    d_.setDialogTitle("Pick");
    d_.setDefaultExt("avi");
    d_.setFileName("/films/earlier.avi"); // not copied: the name box starts empty
    const struct {
        QString filter, passed;
    } filters[] = {
        {"Media|*.avi;*.mpg|Audio|*.wav", QStringLiteral("Media\0*.avi;*.mpg\0Audio\0*.wav\0\0")},
        {QStringLiteral("Media\0*.avi"), QStringLiteral("Media\0*.avi\0\0")},
        {"Me|dia|*.avi", QStringLiteral("Me\0dia\0*.avi\0\0")},
        {"", QStringLiteral("\0\0")},
    };
    // One object serves all the filters, so each ShowOpen has to fill the structure anew from the
    // current filter.
    for (const auto& f : filters) {
        d_.setFilter(f.filter);
        d_.ShowOpen();
        const commdlg::OPENFILENAME& s = d_.FileDialogData();
        // Each bar becomes a NUL and two NULs close the text. A bar inside a description separates
        // too, so "Me|dia|*.avi" gives three parts, and an empty filter leaves just the closing
        // pair.
        EXPECT_EQ(s.lpstrFilter, f.passed) << f.filter.toStdString();
        EXPECT_EQ(s.lStructSize, 76);
        EXPECT_EQ(s.hwndOwner, forms::handleOf(&owner));
        EXPECT_EQ(s.nFilterIndex, 2);
        EXPECT_EQ(s.lpstrFile, nuls(2048));
        EXPECT_EQ(s.nMaxFile, 2048);
        EXPECT_EQ(s.lpstrFileTitle, nuls(2048));
        EXPECT_EQ(s.nMaxFileTitle, 255);
        EXPECT_EQ(s.lpstrInitialDir, "/films");
        EXPECT_EQ(s.lpstrTitle, "Pick");
        EXPECT_EQ(s.Flags, Plusieurs);
        EXPECT_EQ(s.lpstrDefExt, "avi");
    }
    // The first request belongs to the Media and Audio filter; the later filters would give other
    // name filters. Its patterns lose their semicolons, and the one-based index 2 becomes the
    // zero-based 1.
    const forms::FileDialogRequest& r = dialogs_->fileDialogs.front();
    EXPECT_EQ(r.owner, &owner);
    EXPECT_TRUE(r.fileName.isEmpty());
    EXPECT_EQ(r.directory, "/films");
    EXPECT_EQ(r.title, "Pick");
    EXPECT_EQ(r.nameFilters, QStringList({"Media (*.avi *.mpg)", "Audio (*.wav)"}));
    EXPECT_EQ(r.filterIndex, 1); // the second of them
}

TEST_F(Dialog, OpenKeepsWholeBuffersAndSaveKeepsPlainTexts)
{
    d_.setFlags(Plusieurs);
    dialogs_->fileAnswers.push_back(chosen({"/films/a.avi"}));
    d_.ShowOpen();
    EXPECT_EQ(d_.ApiResult(), 1);
    // The path has 12 characters, so 2036 NULs must follow to fill the buffer of 2048; the title
    // has 5 and is followed by 2043. QString compares NULs like other characters, so the padding
    // counts.
    EXPECT_EQ(d_.FileName(), "/films/a.avi" + nuls(2048 - 12));
    EXPECT_EQ(d_.FileTitle(), "a.avi" + nuls(2048 - 5));

    d_.setFlags(Un);
    dialogs_->fileAnswers.push_back(chosen({"/lists/new.lvx"}));
    d_.ShowSave();
    EXPECT_TRUE(dialogs_->fileDialogs.back().save);
    // After a save the texts end with their last character: a single NUL behind them would make
    // the comparison fail.
    EXPECT_EQ(d_.FileName(), "/lists/new.lvx");
    EXPECT_EQ(d_.FileTitle(), "new.lvx");
    EXPECT_FALSE(d_.CancelError());
}

TEST_F(Dialog, CancelledDialogKeepsFileNameAndSetsCancelError)
{
    for (const bool save : {false, true}) {
        // A new object for each pass, so that the result of the open dialog cannot carry over to
        // the save dialog.
        CdlgEx d;
        d.setFileName("");
        d.setFileTitle("title before");
        d.setCancelError(false);
        dialogs_->fileAnswers.push_back(std::nullopt);
        save ? d.ShowSave() : d.ShowOpen();
        EXPECT_EQ(d.FileName(), "") << save;
        EXPECT_EQ(d.FileTitle(), "title before") << save;
        EXPECT_TRUE(d.CancelError()) << save;
        EXPECT_EQ(d.ApiResult(), 0) << save;
    }
}

TEST_F(Dialog, CancelErrorStaysTrueUntilTheCallerClearsIt)
{
    // The answers are used up in this order, one for each dialog shown: a cancel, then a.avi,
    // b.avi and c.avi.
    dialogs_->fileAnswers = {std::nullopt, chosen({"/films/a.avi"}), chosen({"/films/b.avi"}),
                             chosen({"/films/c.avi"})};
    d_.ShowOpen();
    ASSERT_TRUE(d_.CancelError());
    d_.ShowOpen();
    d_.ShowSave();
    EXPECT_TRUE(d_.CancelError());
    EXPECT_EQ(d_.FileName(), "/films/b.avi"); // the dialogs themselves went through
    // The last dialog then shows that a successful one leaves a cleared flag false.
    d_.setCancelError(false);
    d_.ShowOpen();
    EXPECT_FALSE(d_.CancelError());
}

TEST_F(Dialog, ActionRunsOnlyTheDialogsItNames)
{
    const struct {
        std::int32_t action;
        int shown; // 0 none, 1 open, 2 save
    } cases[] = {{1, 1}, {2, 2}, {0, 0}, {5, 0}, {6, 0}, {7, 0}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Clearing the record makes the size below count the dialogs of this action alone.
        dialogs_->fileDialogs.clear();
        d_.setAction(c.action);
        // It has to be an ASSERT: front() below must not be reached with an empty list.
        ASSERT_EQ(dialogs_->fileDialogs.size(), c.shown ? 1u : 0u) << c.action;
        if (c.shown) {
            EXPECT_EQ(dialogs_->fileDialogs.front().save, c.shown == 2) << c.action;
        }
    }
}

TEST(DialogHolder, CreatesItsObjectOnFirstUse)
{
    CdlgExRef holder;
    // Asking Created() must not create the object itself; the first -> does that.
    EXPECT_FALSE(holder.Created());
    holder->setFlags(Un);
    EXPECT_TRUE(holder.Created());
    EXPECT_EQ(holder->flags(), Un); // the same object from one use to the next
}
