#pragma once
// A list box of plain-text rows with one selected row at most. Click is raised whenever the
// selected row changes (by the mouse, the keyboard, or ListIndex set from code) and when the
// left button presses a row; DblClick on a double-click. Character keys typed while the list has
// the focus go on to its form's KeyPress (the list does no type-ahead search); arrow keys move
// the selection.
#include <QListWidget>

#include "platform/forms/control.h"
#include "platform/forms/font.h"
#include "platform/forms/units.h"

namespace forms {

class ListBox : public QListWidget, public Control, public FontProperties {
    Q_OBJECT
public:
    explicit ListBox(QWidget* container, const QString& name = {});
    // The control's own setters, not the widget's.
    using Control::setEnabled;
    using Control::setVisible;
    using FontProperties::setFont;

    // Appends a row, or inserts it at `index` (0 .. ListCount).
    void AddItem(const QString& item, int index = -1);
    // Removes row `index`; the selection is cleared when it was that row (no Click).
    // An index outside the rows is a failure 381 (invalid property array index).
    void RemoveItem(int index);
    // Removes every row; no row is selected afterwards (no Click).
    void Clear();
    int ListCount() const;
    // The text of row `index` (an index outside the rows gives the empty text).
    QString List(int index) const;
    void setList(int index, const QString& text);
    // The selected row from 0, -1 when none. Setting it selects that row (-1: none) and raises
    // Click when the selection changes; an index outside -1 .. ListCount - 1 is a failure 380.
    int ListIndex() const { return listIndex_; }
    void setListIndex(int index);

    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t rgb);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t rgb);

protected:
    void fontChanged() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void selectionMoved();
    void applyColours();

    int listIndex_ = -1;
    int quiet_ = 0; // >0 while rows are removed: selection changes raise nothing
    int32_t foreColor_ = vbBlack;
    int32_t backColor_ = vbWhite;
};

} // namespace forms
