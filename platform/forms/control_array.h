#pragma once
// Control arrays: controls of one kind sharing a name and told apart by an index, e.g.
// Img_Btn(0..12). Elements made with the window (Add) stay; elements loaded at run time (Load)
// can be unloaded again. The array's events carry the element's Index first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <QString>
#include <QWidget>

#include "platform/forms/control.h"

namespace forms {

// Failures of control arrays (number and description, raised as runtime failures).
[[noreturn]] void ThrowNoSuchElement(const QString& name, int index);   // 340
[[noreturn]] void ThrowAlreadyLoaded(const QString& name, int index);   // 360
[[noreturn]] void ThrowDesignElement(const QString& name, int index);   // 362
[[noreturn]] void ThrowUnloadInEvent(const QString& name, int index);   // 365

using IndexedMouseHandler = std::function<void(int16_t Index, int16_t Button, int16_t Shift, float X, float Y)>;
using IndexedEventHandler = std::function<void(int16_t Index)>;

template <class C>
class ControlArray {
public:
    // `container` holds the elements unless Add names another one.
    ControlArray(QWidget* container, const QString& name) : container_(container), name_(name) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // An element made with the window, in the array's container or in `container`.
    C& Add(int index, QWidget* container = nullptr)
    {
        if (Exists(index))
            ThrowAlreadyLoaded(name_, index);
        auto element = std::make_unique<C>(container ? container : container_, name_);
        C& c = *element;
        adopt(c, index);
        elements_[index] = Element{std::move(element), true};
        return c;
    }

    // Element `index`; a failure 340 when there is none.
    C& operator()(int index) const
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            ThrowNoSuchElement(name_, index);
        return *it->second.control;
    }
    bool Exists(int index) const { return elements_.count(index) != 0; }

    // A new element in the container of the lowest element, with its look (place, size, picture,
    // font, colours, caption...), hidden, in front of the other controls. A failure 360 when the
    // element exists, 340 when the array is empty.
    C& Load(int index)
    {
        if (Exists(index))
            ThrowAlreadyLoaded(name_, index);
        if (elements_.empty())
            ThrowNoSuchElement(name_, index);
        const C& first = *elements_.begin()->second.control;
        auto element = std::make_unique<C>(first.widget()->parentWidget(), name_);
        C& c = *element;
        c.copyLookFrom(first);
        c.setVisible(false);
        c.ZOrder(0);
        adopt(c, index);
        elements_[index] = Element{std::move(element), false};
        return c;
    }

    // Removes an element loaded at run time; a failure 362 for an element made with the window,
    // 340 when there is none, 365 from inside one of that element's own events.
    void Unload(int index)
    {
        auto it = elements_.find(index);
        if (it == elements_.end())
            ThrowNoSuchElement(name_, index);
        if (it->second.design)
            ThrowDesignElement(name_, index);
        if (static_cast<const Control&>(*it->second.control).busy_ > 0)
            ThrowUnloadInEvent(name_, index);
        elements_.erase(it);
    }

    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return static_cast<int>(elements_.size()); }
    const QString& Name() const { return name_; }

    // Walks the elements in index order.
    template <class F>
    void forEach(F&& f) const
    {
        for (const auto& [index, element] : elements_)
            f(index, *element.control);
    }

    IndexedMouseHandler onMouseDown, onMouseMove, onMouseUp;
    IndexedEventHandler onClick, onDblClick;

private:
    struct Element {
        std::unique_ptr<C> control;
        bool design = false;
    };

    void adopt(C& c, int index)
    {
        Control& base = c;
        base.index_ = static_cast<int16_t>(index);
        const auto i = static_cast<int16_t>(index);
        base.onMouseDown = [this, i](int16_t b, int16_t s, float x, float y) { if (onMouseDown) onMouseDown(i, b, s, x, y); };
        base.onMouseMove = [this, i](int16_t b, int16_t s, float x, float y) { if (onMouseMove) onMouseMove(i, b, s, x, y); };
        base.onMouseUp = [this, i](int16_t b, int16_t s, float x, float y) { if (onMouseUp) onMouseUp(i, b, s, x, y); };
        base.onClick = [this, i] { if (onClick) onClick(i); };
        base.onDblClick = [this, i] { if (onDblClick) onDblClick(i); };
    }

    QWidget* container_;
    QString name_;
    std::map<int, Element> elements_;
};

} // namespace forms
