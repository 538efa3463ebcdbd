/*
 * Keeps a tree of menu objects in step with Qt's menus and actions. A top-level Menu owns a QMenu
 * from the start; an item has a QAction in its parent's QMenu and gets a QMenu of its own when
 * qmenu() is first called on it. A parent holds plain pointers to its named items and arrays,
 * while a MenuArray owns its elements; the destructors clear these links so that either side can
 * go first. itemOf leads from a QAction back to its Menu, and Click runs the handler through
 * Dispatch.
 */
#include "platform/forms/menu.h"

#include <algorithm>

#include <QAction>
#include <QMenu>

#include "platform/forms/dispatch.h"
#include "platform/forms/raise.h"

namespace forms {
namespace {

constexpr int NoSuchElement = 340;
constexpr int AlreadyLoaded = 360;
constexpr int DesignElement = 362;

QString shown(const QString& caption)
{
    QString s = caption;
    return s.replace(u'&', QStringLiteral("&&")); // "&" stands for itself
}

} // namespace

Menu::Menu(const QString& name, const QString& caption) : name_(name), caption_(caption)
{
    menu_ = std::make_unique<QMenu>();
    menu_->setSeparatorsCollapsible(false);
    menu_->setTitle(shown(caption));
}

// Passes -1 as the index because the item belongs to no array. Such items are listed in the
// parent's items_; array elements are not, and itemOf reaches them through arrays_.
Menu::Menu(Menu& parent, const QString& name, const QString& caption) : Menu(parent, name, caption, -1, nullptr)
{
    parent.items_.push_back(this);
}

Menu::Menu(Menu& parent, const QString& name, const QString& caption, int16_t index, QAction* before)
    : name_(name), index_(index), parent_(&parent)
{
    QMenu& host = parent.qmenu();
    action_ = new QAction(&host);
    // QAction ignores setChecked on an action that is not checkable.
    action_->setCheckable(true);
    action_->setChecked(false);
    setCaption(caption);
    parent.insertAction(action_, before);
}

Menu::~Menu()
{
    // Items may outlive this menu. Their actions are children of its QMenu and are deleted with
    // it, so a null parent_ tells each item's destructor to leave action_ alone.
    for (Menu* item : items_)
        item->parent_ = nullptr;
    for (MenuArray* array : arrays_) {
        array->parent_ = nullptr;
        for (auto& [index, element] : array->items_)
            element->parent_ = nullptr;
    }
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        delete action_; // leaves the parent's menu
    }
}

void Menu::insertAction(QAction* action, QAction* before)
{
    if (before)
        qmenu().insertAction(before, action);
    else
        qmenu().addAction(action);
}

void Menu::setCaption(const QString& caption)
{
    caption_ = caption;
    if (!action_) {
        menu_->setTitle(shown(caption));
        return;
    }
    // A caption of exactly "-" makes the item a separator line; setting another caption later
    // turns it back into a normal item.
    action_->setSeparator(caption == u"-");
    action_->setText(shown(caption));
}

bool Menu::Checked() const { return action_ && action_->isChecked(); }
void Menu::setChecked(bool checked)
{
    if (action_)
        action_->setChecked(checked);
}

void Menu::setVisible(bool visible)
{
    visible_ = visible;
    if (action_)
        action_->setVisible(visible);
}

bool Menu::Enabled() const { return action_ ? action_->isEnabled() : menu_->isEnabled(); }
void Menu::setEnabled(bool enabled)
{
    if (action_)
        action_->setEnabled(enabled);
    else
        menu_->setEnabled(enabled);
}

void Menu::Click()
{
    Dispatch([&] { if (onClick) onClick(); });
}

QMenu& Menu::qmenu()
{
    // Only an item can lack a QMenu here, since the top-level constructor creates one, so action_
    // is set and can take the submenu.
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        menu_->setSeparatorsCollapsible(false);
        action_->setMenu(menu_.get());
    }
    return *menu_;
}

Menu* Menu::itemOf(const QAction* action)
{
    if (!action)
        return nullptr;
    for (Menu* item : items_) {
        if (item->action_ == action)
            return item;
        if (Menu* inner = item->menu_ ? item->itemOf(action) : nullptr)
            return inner;
    }
    for (MenuArray* array : arrays_)
        if (Menu* element = array->find(action))
            return element;
    return nullptr;
}

MenuArray::MenuArray(Menu& parent, const QString& name, const QString& caption, int lbound)
    : parent_(&parent), name_(name), lbound_(lbound)
{
    std::unique_ptr<Menu> first(new Menu(parent, name, caption, static_cast<int16_t>(lbound), nullptr));
    const auto i = static_cast<int16_t>(lbound);
    // Passes the element's click on to the array's handler with its index. The array's onClick is
    // read at click time, so it may be assigned after the elements are made.
    first->onClick = [this, i] { if (onClick) onClick(i); };
    items_[lbound] = std::move(first);
    parent.arrays_.push_back(this);
}

MenuArray::~MenuArray()
{
    if (parent_) {
        auto& arrays = parent_->arrays_;
        arrays.erase(std::remove(arrays.begin(), arrays.end(), this), arrays.end());
    }
    // The elements are destroyed here, and each deletes its own action if the parent menu still
    // exists.
    items_.clear();
}

Menu& MenuArray::operator()(int index) const
{
    auto it = items_.find(index);
    if (it == items_.end())
        RaiseFailure(NoSuchElement, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return *it->second;
}

bool MenuArray::Exists(int index) const { return items_.count(index) != 0; }

Menu& MenuArray::Load(int index)
{
    if (Exists(index))
        RaiseFailure(AlreadyLoaded, QStringLiteral("Object already loaded"));
    if (!parent_)
        RaiseFailure(NoSuchElement, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    // The new item goes after the elements of lower index, or before the first one.
    QAction* before = nullptr;
    auto next = items_.upper_bound(index);
    if (next != items_.begin()) {
        const QList<QAction*> actions = parent_->qmenu().actions();
        // With elements 0 and 3 loaded, Load(2) finds 3 as next and 0 before it. If 0's action is
        // at position 4, the new one goes in front of whatever is at 5, or at the end when nothing
        // is there.
        const qsizetype at = actions.indexOf(std::prev(next)->second->action()) + 1;
        before = at < actions.size() ? actions[at] : nullptr;
    } else {
        // Reached for an index below the lowest element. The map is not empty, because the
        // constructor adds element lbound_ and Unload refuses to remove it.
        before = next->second->action();
    }
    // The lowest element is the pattern for caption, visibility and enabled state. Its check mark
    // is not copied, so the new item starts unchecked.
    const Menu& first = *items_.begin()->second;
    std::unique_ptr<Menu> element(new Menu(*parent_, name_, first.Caption(), static_cast<int16_t>(index), before));
    element->setVisible(first.Visible());
    element->setEnabled(first.Enabled());
    const auto i = static_cast<int16_t>(index);
    element->onClick = [this, i] { if (onClick) onClick(i); };
    Menu& made = *element;
    items_[index] = std::move(element);
    return made;
}

void MenuArray::Unload(int index)
{
    auto it = items_.find(index);
    if (it == items_.end())
        RaiseFailure(NoSuchElement, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    if (index == lbound_)
        RaiseFailure(DesignElement, QStringLiteral("Can't unload controls created at design time"));
    // Erasing destroys the Menu, so references to it obtained from Load or operator() are no
    // longer valid.
    items_.erase(it);
}

int MenuArray::LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
int MenuArray::UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

Menu* MenuArray::find(const QAction* action) const
{
    for (const auto& [index, item] : items_)
        if (item->action() == action)
            return item.get();
    return nullptr;
}

} // namespace forms
