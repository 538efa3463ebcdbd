#pragma once
// Pop-up menus: a top-level Menu holds items (Menu objects made with it as their parent) and item
// arrays (MenuArray) that grow and shrink at run time. A caption "-" makes a separator line.
// Captions are plain text ("&" is shown as it stands). Form::PopupMenu pops a top-level menu up
// at the mouse; the chosen item's onClick (or its array's onClick with the Index) runs after the
// menu closes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QAction>
#include <QPointer>
#include <QString>

class QMenu;

namespace forms {

class MenuArray;

class Menu {
public:
    // A top-level menu (never shown in a menu bar; popped up by Form::PopupMenu).
    Menu(const QString& name, const QString& caption);
    // An item of `parent`, placed after the items made before it.
    Menu(Menu& parent, const QString& name, const QString& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const QString& Name() const { return name_; }
    int16_t Index() const { return index_; } // -1 outside an array

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Checked() const;
    void setChecked(bool checked);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const;
    void setEnabled(bool enabled);

    std::function<void()> onClick;

    // Runs the item's Click as a choice in the menu would (tests, keyboard).
    void Click();

    QMenu& qmenu();          // the pop-up of a top-level menu (or of an item with items)
    QAction* action() const { return action_; }
    // The item whose action this is, among this menu's items and arrays; nullptr if none.
    Menu* itemOf(const QAction* action);

private:
    friend class MenuArray;
    Menu(Menu& parent, const QString& name, const QString& caption, int16_t index, QAction* before);
    void insertAction(QAction* action, QAction* before);

    QString name_;
    QString caption_;
    int16_t index_ = -1;
    bool visible_ = true;
    Menu* parent_ = nullptr;
    std::unique_ptr<QMenu> menu_;    // top-level menus and items with items
    QPointer<QAction> action_;       // items: owned by the parent's QMenu
    std::vector<Menu*> items_;       // in menu order (not owned)
    std::vector<MenuArray*> arrays_;
};

// An item array: element `lbound` is made with the array; Load(i) adds element i, Unload(i)
// removes it again.
class MenuArray {
public:
    MenuArray(Menu& parent, const QString& name, const QString& caption, int lbound = 1);
    ~MenuArray();
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;

    // Element `index`; a failure 340 when it does not exist.
    Menu& operator()(int index) const;
    bool Exists(int index) const;
    // Adds element `index` after the elements of lower index, with the first element's caption,
    // visibility and enabled state, unchecked. A failure 360 when it exists already.
    Menu& Load(int index);
    // Removes element `index`; the first element cannot be removed (failure 362); a missing
    // element is a failure 340.
    void Unload(int index);
    int LBound() const;
    int UBound() const;
    int Count() const { return static_cast<int>(items_.size()); }

    std::function<void(int16_t Index)> onClick;

private:
    friend class Menu;
    Menu* find(const QAction* action) const;

    Menu* parent_;
    QString name_;
    int lbound_;
    std::map<int, std::unique_ptr<Menu>> items_;
};

} // namespace forms
