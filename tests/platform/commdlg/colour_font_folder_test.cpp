// The colour, font and folder dialogs in the platform's shapes, answered by the test handler.
#include <QDir>
#include <gtest/gtest.h>

#include "platform/commdlg/colour_font_dialogs.h"
#include "platform/commdlg/folder_dialog.h"
#include "support/recording_dialogs.h"

namespace {

using namespace commdlg;

// lStructSize is filled in only after the first call, so that call must be turned away before a
// dialog is shown and before the queued answer is used. The second call depends on this, because
// it takes the same queued blue.
TEST(ChooseColour, RefusesAStructureOfTheWrongSize)
{
    forms::ScopedDialogHandler dialogs;
    CustomColours custom{};
    CHOOSECOLOR cc;
    cc.lpCustColors = &custom;
    cc.rgbResult = 7;
    dialogs->colorAnswers.push_back(QColor(Qt::blue));
    EXPECT_EQ(ChooseColorA(cc), 0);
    EXPECT_TRUE(dialogs->colorDialogs.empty());
    cc.lStructSize = CHOOSECOLOR_SIZE;
    EXPECT_NE(ChooseColorA(cc), 0);
    // Red sits in the low byte and blue in the high one, so pure blue reads 0xFF0000 here.
    EXPECT_EQ(cc.rgbResult, 0xFF0000);
}

TEST(ChooseFont, DescribesTheChosenFont)
{
    forms::ScopedDialogHandler dialogs;
    const struct {
        double points;
        bool bold, italic, underline;
        std::int32_t flags;
        // pointSize is in tenths of a point and height in pixels, negative because it measures the
        // character and not the cell. At 96 dots per inch, 10.5 points give 105 and 10.5 * 96 / 72
        // = 14, hence -14.
        std::int32_t pointSize, height, type;
        // The dialog's underline reaches the logical font only with CF_EFFECTS: the first case
        // answers an underline without that flag and expects none.
        bool underlined;
    } cases[] = {
        {12, false, false, true, CF_SCREENFONTS, 120, -16, SCREEN_FONTTYPE | REGULAR_FONTTYPE, false},
        {10.5, true, false, true, CF_SCREENFONTS | CF_EFFECTS, 105, -14, SCREEN_FONTTYPE | BOLD_FONTTYPE, true},
        {9, true, true, false, CF_SCREENFONTS, 90, -12, SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE, false},
    };
    for (const auto& c : cases) {
        gdi::LOGFONT lf;
        CHOOSEFONT cf;
        cf.lStructSize = CHOOSEFONT_SIZE;
        cf.lpLogFont = &lf;
        cf.Flags = c.flags;
        forms::FontDialogResult answer{"DejaVu Sans", c.points, c.bold, c.italic, c.underline, false};
        dialogs->fontAnswers.push_back(answer);
        ASSERT_NE(ChooseFontA(cf), 0);
        EXPECT_EQ(cf.iPointSize, c.pointSize) << c.points;
        EXPECT_EQ(lf.lfHeight, c.height) << c.points;
        EXPECT_EQ(cf.nFontType, c.type) << c.points;
        EXPECT_EQ(lf.lfWeight, c.bold ? gdi::FW_BOLD : gdi::FW_NORMAL);
        EXPECT_EQ(lf.lfItalic != 0, c.italic);
        EXPECT_EQ(lf.lfUnderline != 0, c.underlined);
        EXPECT_EQ(gdi::FaceName(lf), "DejaVu Sans");
        EXPECT_EQ(cf.lpszFaceName, "DejaVu Sans");
    }
    // Only CF_INITTOLOGFONTSTRUCT starts the dialog on the logical font.
    gdi::LOGFONT lf;
    gdi::SetFaceName(lf, "Liberation Serif");
    lf.lfItalic = 1;
    CHOOSEFONT cf;
    cf.lStructSize = CHOOSEFONT_SIZE;
    cf.lpLogFont = &lf;
    cf.iPointSize = 140;
    cf.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    EXPECT_EQ(ChooseFontA(cf), 0); // cancelled
    EXPECT_EQ(dialogs->fontDialogs.back().family, "Liberation Serif");
    // The 140 tenths in iPointSize are 14 points.
    EXPECT_EQ(dialogs->fontDialogs.back().pointSize, 14);
    EXPECT_TRUE(dialogs->fontDialogs.back().italic);
    EXPECT_EQ(cf.iPointSize, 140);
    cf.lpLogFont = nullptr;
    EXPECT_EQ(ChooseFontA(cf), 0);
}

TEST(BrowseForFolder, ItemListsCarryPathsUntilReleased)
{
    forms::ScopedDialogHandler dialogs;
    // Counted first, so that the comparison at the end holds whatever lists were alive before this
    // test.
    const int before = LiveItemLists();
    BROWSEINFO bi;
    bi.pidlRoot = SHSimpleIDListFromPath("/");
    QString name;
    bi.pszDisplayName = &name;
    dialogs->folderAnswers.push_back(QString("/media/cdrom/../dvd/"));
    const PIDLIST chosen = SHBrowseForFolderA(bi);
    EXPECT_EQ(dialogs->folderDialogs.back().directory, "/");
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(name, "dvd");
    // Four characters cannot hold the ten of /media/dvd and a NUL, so the call has to enlarge the
    // buffer to 11.
    QString buffer(4, QChar(u'\0'));
    ASSERT_NE(SHGetPathFromIDListA(chosen, buffer), 0);
    EXPECT_EQ(buffer, QString("/media/dvd") + QChar(u'\0')); // grown to hold the path
    EXPECT_EQ(SHGetPathFromIDListA(0, buffer), 0);
    EXPECT_EQ(SHBrowseForFolderA(bi), 0); // cancelled
    CoTaskMemFree(chosen);
    CoTaskMemFree(bi.pidlRoot);
    CoTaskMemFree(0);
    // The number is still held here but names no list any more, so looking it up must fail and not
    // return the old path.
    EXPECT_EQ(SHGetPathFromIDListA(chosen, buffer), 0); // released
    EXPECT_EQ(LiveItemLists(), before);
}

} // namespace
