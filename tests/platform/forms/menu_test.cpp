// Pop-up menus with item arrays that grow and shrink, popped up through the dialog handler.
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/runtime/failure.h"
#include "support/recording_dialogs.h"

using namespace forms;

namespace {

// Builds a pop-up menu with two item arrays, opens it through a recording dialog handler and
// compares the items offered and the clicks raised. The constructor hides the stream and file
// elements and the separator between them, and the tests show, load or unload elements as a
// program would when the number of streams changes. Scripted answers stand for the user's choice:
// the chosen caption leads back to the array's onClick with the element's index.
class Frm_Menu : public Form {
public:
    Frm_Menu()
    {
        Mnu_Num_Stream(1).setVisible(false);
        Mnu_Separation.setVisible(false);
        Mnu_Audio_Secondaire(1).setVisible(false);
        Mnu_Num_Stream.onClick = [this](int16_t i) { clicked.push_back("stream " + QString::number(i)); };
        Mnu_Audio_Secondaire.onClick = [this](int16_t i) { clicked.push_back("file " + QString::number(i)); };
    }
    // Must stay the first menu member, because the others take it as parent in their initializers.
    // Their declaration order is also the order in which the items pop up.
    Menu Mnu_Popup{QStringLiteral("Mnu_Popup"), QStringLiteral("Popup")};
    Menu Mnu_Info{Mnu_Popup, QStringLiteral("Mnu_Info"), QStringLiteral("-")};
    MenuArray Mnu_Num_Stream{Mnu_Popup, QStringLiteral("Mnu_Num_Stream"), QStringLiteral("Stream audio 1")};
    Menu Mnu_Separation{Mnu_Popup, QStringLiteral("Mnu_Separation"), QStringLiteral("-")};
    MenuArray Mnu_Audio_Secondaire{Mnu_Popup, QStringLiteral("Mnu_Audio_Secondaire"), QString()};
    Menu Mnu_Info2{Mnu_Popup, QStringLiteral("Mnu_Info2"), QStringLiteral("-")};
    QStringList clicked;
};

QStringList shown(const QList<PopupItem>& items)
{
    QStringList out;
    for (const PopupItem& i : items)
        out << (i.checked ? "[x] " : "") + i.caption;
    return out;
}

} // namespace

TEST(Menus, ItemArraysGrowInPlaceAndPopUpWithTheirChecks)
{
    ScopedDialogHandler dialogs;
    Frm_Menu w;
    w.Mnu_Num_Stream(1).setVisible(true);
    for (int k = 2; k <= 3; ++k) {
        w.Mnu_Num_Stream.Load(k).setVisible(true);
        w.Mnu_Num_Stream(k).setCaption("Stream audio " + QString::number(k));
    }
    w.Mnu_Audio_Secondaire(1).setVisible(true);
    w.Mnu_Audio_Secondaire(1).setCaption(QStringLiteral("Rock & Roll.wav"));
    w.Mnu_Separation.setVisible(true);
    w.Mnu_Num_Stream(2).setChecked(true);
    // One answer for each PopupMenu call below. The empty one chooses nothing, so three pop-ups
    // leave two clicks.
    dialogs->popupAnswers = {QStringLiteral("Stream audio 3"), QStringLiteral("Rock & Roll.wav"), QString()};
    w.PopupMenu(w.Mnu_Popup);
    w.PopupMenu(w.Mnu_Popup);
    w.PopupMenu(w.Mnu_Popup);
    ASSERT_EQ(dialogs->popups.size(), 3u);
    // Elements 2 and 3 stand directly after element 1 and not at the end of the menu.
    EXPECT_EQ(shown(dialogs->popups[0]), (QStringList{"-", "Stream audio 1", "[x] Stream audio 2", "Stream audio 3", "-",
                                                      "Rock & Roll.wav", "-"}));
    EXPECT_EQ(w.clicked, (QStringList{"stream 3", "file 1"}));
    // Shrinking back: the first element stays, hidden.
    for (int k = 3; k >= 2; --k)
        w.Mnu_Num_Stream.Unload(k);
    w.Mnu_Num_Stream(1).setVisible(false);
    // Left visible, it would put a second "-" right after the one from Mnu_Info.
    w.Mnu_Separation.setVisible(false);
    w.PopupMenu(w.Mnu_Popup);
    EXPECT_EQ(shown(dialogs->popups.back()), (QStringList{"-", "Rock & Roll.wav", "-"}));
    // Loaded again: the new element starts unchecked, with the first element's caption.
    EXPECT_FALSE(w.Mnu_Num_Stream.Load(2).Checked());
    // Element 2 was called "Stream audio 2" before it was unloaded; nothing of that survives.
    EXPECT_EQ(w.Mnu_Num_Stream(2).Caption(), "Stream audio 1");
}

TEST(Menus, LoadingAnExistingElementOrUnloadingTheFirstFails)
{
    Frm_Menu w;
    w.Mnu_Num_Stream.Load(2);
    // Runs a call and gives the number of its failure, or 0 if it did not fail. The return type is
    // deduced from both returns, so Number and the 0 must have the same type.
    auto number = [](auto&& f) {
        try {
            f();
        } catch (const runtime::Failure& e) {
            return e.Number;
        }
        return 0;
    };
    // Elements 1 and 2 exist here. Loading 2 again gives 360, unloading the first gives 362, and
    // an index without an element gives 340, whether it is unloaded or just looked up.
    EXPECT_EQ(number([&] { w.Mnu_Num_Stream.Load(2); }), 360);
    EXPECT_EQ(number([&] { w.Mnu_Num_Stream.Unload(1); }), 362);
    EXPECT_EQ(number([&] { w.Mnu_Num_Stream.Unload(3); }), 340);
    EXPECT_EQ(number([&] { w.Mnu_Num_Stream(4); }), 340);
    // The failed calls left the array as it was.
    EXPECT_EQ(w.Mnu_Num_Stream.UBound(), 2);
}

TEST(Menus, AFailureInAMenuClickIsAStopBox)
{
    ScopedDialogHandler dialogs;
    Frm_Menu w;
    w.Mnu_Num_Stream(1).setVisible(true);
    w.Mnu_Num_Stream.onClick = [](int16_t) { throw runtime::Failure(13); };
    dialogs->popupAnswers = {QStringLiteral("Stream audio 1")};
    // The failure thrown by the handler does not leave PopupMenu; it ends up as a box with the
    // text for number 13.
    w.PopupMenu(w.Mnu_Popup);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].prompt.contains("Type mismatch"));
}
