/*
 * Wraps Qt's list widget so that one number, listIndex_, is the selected row the program sees.
 * Qt's selection signal and setListIndex both end in selectionMoved, which compares Qt's selection
 * with listIndex_ and raises Click only on a difference. Code that adds or removes rows raises
 * quiet_ meanwhile and corrects listIndex_ itself, so shifting rows is not taken for a click.
 * Mouse events go both to Qt and to the shared Control handling, while character keys go to the
 * form first.
 */
#include "platform/forms/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/forms/raise.h"

namespace forms {
namespace {

constexpr int InvalidArgument = 5;
constexpr int InvalidPropertyValue = 380;

} // namespace

ListBox::ListBox(QWidget* container, const QString& name)
    : QListWidget(container), Control(this, name, false)
{
    clickOnRelease_ = false; // Click comes from the selection
    // Without tracking, the viewport reports moves only while a button is down, and mouseMoved
    // would miss the others.
    viewport()->setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setUniformItemSizes(true);
    resize(120, 100);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionMoved);
    applyColours();
    fontChanged();
}

void ListBox::AddItem(const QString& item, int index)
{
    if (index < -1 || index > count())
        RaiseFailure(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    ++quiet_;
    insertItem(index < 0 ? count() : index, item); // QListWidgetItem text is plain text
    --quiet_;
    // With row 2 selected, inserting at 1 or 2 makes it row 3; inserting at 3 or appending with -1
    // leaves it at 2.
    if (listIndex_ >= 0 && index >= 0 && index <= listIndex_)
        ++listIndex_; // the selected row moved down with the rows after it
}

void ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        RaiseFailure(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    ++quiet_;
    // takeItem gives up ownership of the row, so it has to be deleted here.
    delete takeItem(index);
    // With row 3 selected, removing row 1 gives 2, removing row 3 gives -1, and removing row 5
    // changes nothing.
    if (index == listIndex_)
        listIndex_ = -1;
    else if (index < listIndex_)
        --listIndex_;
    // Qt may move the selection to a neighbour of the removed row: put back ours.
    if (listIndex_ < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(listIndex_);
    }
    --quiet_;
}

void ListBox::Clear()
{
    ++quiet_;
    clear();
    listIndex_ = -1;
    --quiet_;
}

int ListBox::ListCount() const { return count(); }

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

void ListBox::setList(int index, const QString& text)
{
    if (QListWidgetItem* it = item(index))
        it->setText(text);
    else
        RaiseFailure(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        RaiseFailure(InvalidPropertyValue, QStringLiteral("Invalid property value"));
    if (index < 0) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index);
    }
    selectionMoved(); // also when Qt reported nothing
}

void ListBox::selectionMoved()
{
    if (quiet_)
        return;
    const QList<QListWidgetItem*> selected = selectedItems();
    const int now = selected.isEmpty() ? -1 : row(selected.front());
    if (now == listIndex_)
        return;
    // Stored before the handler runs, so onClick reads the new ListIndex, and a second call for
    // the same row stops at the comparison above. setListIndex relies on this when Qt's signal has
    // already brought it here.
    listIndex_ = now;
    Dispatch([&] { if (onClick) onClick(); });
}

void ListBox::setForeColor(int32_t rgb) { foreColor_ = rgb; applyColours(); }
void ListBox::setBackColor(int32_t rgb) { backColor_ = rgb; applyColours(); }

void ListBox::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(backColor_));
    p.setColor(QPalette::Window, ToQColor(backColor_));
    p.setColor(QPalette::Text, ToQColor(foreColor_));
    setPalette(p);
}

void ListBox::fontChanged()
{
    QListWidget::setFont(ToQFont(Font()));
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Character keys are the form's; the others (arrows, page keys) move the selection.
    if (Form* form = FormOf(this); form && form->raiseKeyPress(*event)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// Left empty to switch off Qt's type-ahead search.
void ListBox::keyboardSearch(const QString&)
{
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // Taken before the calls below can move the selection. When the press selects another row,
    // selectionMoved has already raised Click and listIndex_ differs from this value, so the test
    // at the end does not raise it twice.
    const int before = listIndex_;
    mousePressed(event);
    QListWidget::mousePressEvent(event);
    // A press on the row already selected changes nothing but is a click all the same.
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit && row(hit) == before && listIndex_ == before)
        Dispatch([&] { if (onClick) onClick(); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    mouseMoved(event);
    // Tracking also delivers moves with no button down; these are reported through mouseMoved but
    // not passed to Qt's list handling.
    if (event->buttons() != Qt::NoButton)
        QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    mouseReleased(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    mouseDoubleClicked(event);
}

} // namespace forms
