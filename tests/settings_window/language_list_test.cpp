// The language list of the settings window: its rows, the check mark, picking a row and the
// scrolling by half rows.
#include "localisation/Module_Language.h"
#include "settings_fixture.h"

namespace settings_test {
namespace {

using namespace Module_Language;

class LanguageList : public Settings {
protected:
    // The language list as the language file gives it, before the window opens.
    static Frm_Config_Window& openWith(const QStringList& names, int16_t current)
    {
        Noms_Langues = names;
        Nb_Langues = static_cast<int16_t>(names.size());
        Num_Langue = current;
        return open();
    }
    static int marks(const Frm_Config_Window& w)
    {
        int n = 0;
        w.Img_Option_Lang_1.forEach([&](int i, const forms::Image& m) { n += i > 0 && m.Visible(); });
        return n;
    }
};

TEST_F(LanguageList, OneRowPerLanguageAndArrowsOnlyBeyondThree)
{
    const QStringList all = {"English", "Français", "Deutsch", "Español", "Italiano"};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        Frm_Config_Window& w = openWith(all.mid(0, n), 1);
        EXPECT_EQ(w.Img_Option_Lang_0.UBound(), n);
        EXPECT_EQ(w.Lbl_Nom_Lang.UBound(), n);
        EXPECT_EQ(w.Pic_Langue.Height(), 20 * n);
        EXPECT_EQ(w.Pic_Langue.Top(), 0);
        for (int i = 1; i <= n; ++i) {
            EXPECT_EQ(w.Lbl_Nom_Lang(i).Caption(), all[i - 1]);
            EXPECT_EQ(w.Lbl_Nom_Lang(i).Top(), (i - 1) * 20 + 2);
            EXPECT_EQ(w.Img_Option_Lang_0(i).Top(), (i - 1) * 20);
            EXPECT_TRUE(w.Img_Option_Lang_0(i).Visible());
        }
        EXPECT_FALSE(w.Lbl_Nom_Lang(0).Visible()); // the templates stay hidden
        EXPECT_FALSE(w.Img_Option_Lang_0(0).Visible());
        EXPECT_EQ(marks(w), 1);
        EXPECT_FALSE(w.Lbl_Scroll(0).Visible());
        EXPECT_EQ(w.Lbl_Scroll(1).Visible(), n > 3);
        Frm_Config.Unload();
    }
}

TEST_F(LanguageList, FourLanguagesScrollByHalfRows)
{
    Frm_Config_Window& w = openWith({"A", "B", "C", "D"}, 1);
    const struct {
        int arrow;
        int top;
        bool up, down;
    } steps[] = {{1, -10, true, true}, {1, -20, true, false}, {1, -20, true, false},
                 {0, -10, true, true}, {0, 0, false, true}, {0, 0, false, true}};
    for (const auto& s : steps) {
        // The hidden arrow cannot be clicked: its handler stands for the release.
        w.Lbl_Scroll_MouseUp(static_cast<int16_t>(s.arrow), 1, 0, 0, 0);
        EXPECT_EQ(w.Pic_Langue.Top(), s.top);
        EXPECT_EQ(w.Lbl_Scroll(0).Visible(), s.up) << s.top;
        EXPECT_EQ(w.Lbl_Scroll(1).Visible(), s.down) << s.top;
    }
    // Through the mouse: the down arrow.
    click(w.Lbl_Scroll(1));
    EXPECT_EQ(w.Pic_Langue.Top(), -10);
}

TEST_F(LanguageList, PickingARowMovesTheMark)
{
    Frm_Config_Window& w = openWith({"English", "Français", ""}, 2);
    EXPECT_TRUE(w.Img_Option_Lang_1(2).Visible());
    EXPECT_EQ(marks(w), 1);
    EXPECT_EQ(w.Lbl_Nom_Lang(3).Caption(), ""); // a language line ending in ";"

    click(w.Lbl_Nom_Lang(1)); // the names have no handler
    EXPECT_FALSE(w.Langue_Modifiee);
    click(w.Img_Option_Lang_0(3));
    EXPECT_TRUE(w.Img_Option_Lang_1(3).Visible());
    EXPECT_EQ(marks(w), 1);
    EXPECT_EQ(w.Langue_Choisie, "");
    EXPECT_TRUE(w.Langue_Modifiee);
    click(w.Img_Option_Lang_0(1));
    EXPECT_TRUE(w.Img_Option_Lang_1(1).Visible());
    EXPECT_EQ(marks(w), 1);
    EXPECT_EQ(w.Langue_Choisie, "English");
}

TEST_F(LanguageList, ALanguageThatIsNotListedHasNoMark)
{
    for (int16_t current : {int16_t{3}, int16_t{0}}) {
        Frm_Config_Window& w = openWith({"English", "Français"}, current);
        EXPECT_EQ(marks(w), 0) << current;
        click(w.Img_Option_Lang_0(2));
        EXPECT_EQ(marks(w), 1);
        Frm_Config.Unload();
    }
}

} // namespace
} // namespace settings_test
