/*
 * Gives each widget a number when first asked and keeps two maps in one shared registry, to go
 * from widget to number and back.
 */
#include "platform/forms/handles.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace forms {
namespace {

struct Registry {
    QHash<HWND, QPointer<QWidget>> widgets;
    QHash<const QWidget*, HWND> handles;
    HWND next = 0x1000;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

HWND handleOf(QWidget* widget)
{
    if (!widget)
        return 0;
    Registry& r = registry();
    auto it = r.handles.constFind(widget);
    // A new widget may reuse a dead one's address; the stored QPointer is null by then, so a fresh
    // number is issued.
    if (it != r.handles.constEnd() && r.widgets.value(*it) == widget)
        return *it;
    const HWND h = r.next;
    r.next += 4;
    r.handles.insert(widget, h);
    r.widgets.insert(h, widget);
    return h;
}

QWidget* widgetOf(HWND handle)
{
    return registry().widgets.value(handle).data();
}

} // namespace forms
