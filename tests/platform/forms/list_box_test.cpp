// List boxes: rows, the selection and its Click, keys passed on to the form.
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/forms.h"
#include "platform/runtime/failure.h"
#include "support/simulated_input.h"

using namespace forms;

namespace {

// Drives a list box on a form that logs what the list's events deliver, then compares the logs
// with the selection. The fixture fills three rows and shows a new form for each test, so indexes
// start from a.avi, b.avi, <i>c</i>.avi with nothing selected. Tests that select a row only as
// preparation clear the click log afterwards, since selecting from code raises Click too.
class Frm_List : public Form {
public:
    Frm_List()
    {
        Move(0, 0, 3000, 3000);
        Lst.Move(0, 16, 147, 194);
        Lst.setBackColor(vbBlack);
        Lst.setForeColor(RGB(102, 153, 255));
        Lst.setFont(StdFont{QStringLiteral("Arial"), 6.75f});
        // Logging ListIndex() rather than a mere count proves that the selection has already
        // changed when Click runs.
        Lst.onClick = [this] { clicks.push_back(Lst.ListIndex()); };
        Lst.onDblClick = [this] { ++doubles; };
        Lst.onMouseUp = [this](int16_t b, int16_t, float, float) { ups.push_back(b); };
    }
    void Form_KeyPress(int16_t& k) override { keys.push_back(k); }

    ListBox Lst{this, QStringLiteral("Lst_Playlist")};
    std::vector<int> clicks;
    std::vector<int16_t> keys, ups;
    int doubles = 0;
};

class ListBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* row : {"a.avi", "b.avi", "<i>c</i>.avi"})
            w.Lst.AddItem(QString::fromUtf8(row));
        w.Show();
    }
    // visualItemRect answers in viewport coordinates, so these points must be sent to viewport()
    // and not to the list itself.
    QPoint rowPoint(int row) { return w.Lst.visualItemRect(w.Lst.item(row)).center(); }
    Frm_List w;
};

} // namespace

TEST_F(ListBoxes, RowsAreAddedRemovedAndReadBack)
{
    EXPECT_EQ(w.Lst.ListCount(), 3);
    EXPECT_EQ(w.Lst.List(2), "<i>c</i>.avi"); // plain text, as given
    // Reading past the end gives an empty text, while removing a row that does not exist fails
    // with number 5.
    EXPECT_EQ(w.Lst.List(9), "");
    w.Lst.AddItem(QStringLiteral("first"), 0);
    EXPECT_EQ(w.Lst.List(0), "first");
    // After the insertion row 1 is a.avi; removing it moves b.avi from 2 back to 1.
    w.Lst.RemoveItem(1);
    EXPECT_EQ(w.Lst.List(1), "b.avi");
    w.Lst.Clear();
    EXPECT_EQ(w.Lst.ListCount(), 0);
    EXPECT_EQ(w.Lst.ListIndex(), -1);
    EXPECT_TRUE(w.clicks.empty());
    try {
        w.Lst.RemoveItem(0);
        FAIL();
    } catch (const runtime::Failure& f) {
        EXPECT_EQ(f.Number, 5);
    }
}

TEST_F(ListBoxes, SelectingFromCodeRaisesClickLikeTheUser)
{
    EXPECT_EQ(w.Lst.ListIndex(), -1);
    w.Lst.setListIndex(1);
    EXPECT_EQ(w.clicks, std::vector<int>{1});
    w.Lst.setListIndex(1); // no change, no click
    EXPECT_EQ(w.clicks.size(), 1u);
    // -1 means no row; going there from row 1 is a change, so it raises Click as well.
    w.Lst.setListIndex(-1);
    EXPECT_EQ(w.clicks, (std::vector<int>{1, -1}));
    EXPECT_TRUE(w.Lst.selectedItems().isEmpty());
    w.Lst.setListIndex(2);
    EXPECT_EQ(w.Lst.selectedItems().size(), 1); // one selected row at most
    // With three rows the accepted range is -1 to 2.
    EXPECT_THROW(w.Lst.setListIndex(3), runtime::Failure);
}

TEST_F(ListBoxes, RemovingRowsKeepsTheSelectionOnItsRowWithoutAClick)
{
    w.Lst.setListIndex(2);
    w.clicks.clear();
    // The index follows the row: removing one above takes it from 2 to 1, and inserting one above
    // brings it back to 2.
    w.Lst.RemoveItem(0);
    EXPECT_EQ(w.Lst.ListIndex(), 1);
    EXPECT_EQ(w.Lst.List(w.Lst.ListIndex()), "<i>c</i>.avi");
    w.Lst.AddItem(QStringLiteral("new"), 0);
    EXPECT_EQ(w.Lst.ListIndex(), 2);
    w.Lst.RemoveItem(2); // the selected row itself
    EXPECT_EQ(w.Lst.ListIndex(), -1);
    EXPECT_TRUE(w.Lst.selectedItems().isEmpty());
    EXPECT_TRUE(w.clicks.empty());
}

TEST_F(ListBoxes, MouseSelectsWithClickThenMouseUpAndDoubleClicks)
{
    input::Click(w.Lst.viewport(), rowPoint(1));
    EXPECT_EQ(w.clicks, std::vector<int>{1});
    input::Click(w.Lst.viewport(), rowPoint(1)); // the same row again is a click too
    EXPECT_EQ(w.clicks, (std::vector<int>{1, 1}));
    input::Click(w.Lst.viewport(), rowPoint(0), Qt::RightButton);
    // Two left releases log 1 each, and the right one logs 2.
    EXPECT_EQ(w.ups, (std::vector<int16_t>{1, 1, 2}));
    input::DoubleClick(w.Lst.viewport(), rowPoint(2));
    EXPECT_EQ(w.doubles, 1);
    EXPECT_EQ(w.Lst.ListIndex(), 2);
}

TEST_F(ListBoxes, CharacterKeysGoToTheFormArrowsMoveTheSelection)
{
    w.Lst.setListIndex(0);
    w.clicks.clear();
    input::Key(&w.Lst, Qt::Key_B, QStringLiteral("b")); // no type-ahead to "b.avi"
    input::Key(&w.Lst, Qt::Key_Space, QStringLiteral(" "));
    // These are the character codes of "b" and the space. Index 0 below shows that neither key
    // acted on the list.
    EXPECT_EQ(w.keys, (std::vector<int16_t>{98, 32}));
    EXPECT_EQ(w.Lst.ListIndex(), 0);
    // An arrow key carries no text, so the list handles it itself and the move raises Click like
    // any other change of selection.
    input::Key(&w.Lst, Qt::Key_Down);
    EXPECT_EQ(w.Lst.ListIndex(), 1);
    EXPECT_EQ(w.clicks, std::vector<int>{1});
}
