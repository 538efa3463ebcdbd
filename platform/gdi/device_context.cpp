/*
 * Keeps a table of device contexts, each tied to a window and holding a selected font and a path
 * of text outlines. Calls look their handle up through find, which turns away a context whose
 * window is gone. A path is built in a fixed order: BeginPath, TextOutA, EndPath, then
 * PathToRegion, which turns the outlines into pixels and registers them as a region. Nothing here
 * draws on the window itself.
 */
#include "platform/gdi/device_context.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <QBitmap>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/gdi/object_table.h"

namespace gdi {
namespace {

struct Context {
    QPointer<QWidget> window;
    HFONT selected = 0; // 0: the window's own font
    bool recording = false;
    bool pathReady = false;
    QPainterPath path;
};

struct Contexts {
    std::map<HDC, Context> byHandle;
    std::map<HWND, HDC> byWindow;
    HDC next = 0x3000;
};

Contexts& contexts()
{
    static Contexts c;
    return c;
}

// Null for an unknown handle and also once the window is destroyed, though the entry itself stays
// in the table.
Context* find(HDC dc)
{
    auto it = contexts().byHandle.find(dc);
    if (it == contexts().byHandle.end() || !it->second.window)
        return nullptr;
    return &it->second;
}

// A selected font comes first, then a form's own Font, then the widget's. A selected handle that
// yields no font object falls through to the window's font.
QFont fontOf(const Context& c)
{
    if (const detail::FontObject* f = detail::font(c.selected))
        return f->font;
    if (const forms::Form* form = qobject_cast<const forms::Form*>(c.window.data()))
        return forms::ToQFont(form->Font());
    return c.window->font();
}

QString faceOf(const Context& c)
{
    if (const detail::FontObject* f = detail::font(c.selected))
        return f->face;
    if (const forms::Form* form = qobject_cast<const forms::Form*>(c.window.data()))
        return form->FontName();
    return c.window->font().family();
}

// The pixels inside a path (non-zero winding, as glyph outlines are drawn), within the bounds.
QRegion rasterise(const QPainterPath& path, const QRect& bounds)
{
    // The image is only as large as the visible part: an outline from x = 5 to 900 in a window 300
    // wide needs 295 columns.
    const QRect box = path.boundingRect().toAlignedRect() & bounds;
    if (box.isEmpty())
        return {};
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Without antialiasing a pixel is either fully covered or clear, so the mask has no faint
    // edges to decide on.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(-box.topLeft());
    QPainterPath filled = path;
    // The default odd-even rule would leave gaps where outlines overlap.
    filled.setFillRule(Qt::WindingFill);
    p.fillPath(filled, Qt::black);
    p.end();
    QRegion region(QBitmap::fromImage(image.createAlphaMask()));
    // Undoes the shift made for drawing, back to window coordinates.
    region.translate(box.topLeft());
    return region;
}

} // namespace

HDC GetDC(HWND window)
{
    QWidget* w = forms::widgetOf(window);
    if (!w)
        return 0;
    Contexts& all = contexts();
    auto it = all.byWindow.find(window);
    // The old number is given again only while its window lives; otherwise a new context replaces
    // it in byWindow, and numbers are not reused.
    if (it != all.byWindow.end() && find(it->second))
        return it->second;
    const HDC dc = all.next;
    all.next += 4;
    all.byWindow[window] = dc;
    Context made;
    made.window = w;
    all.byHandle[dc] = made;
    return dc;
}

int32_t ReleaseDC(HWND, HDC dc)
{
    // Frees nothing: the selected font and the path are still there at the next GetDC of the
    // window.
    return find(dc) ? 1 : 0;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    Context* c = find(dc);
    if (!c)
        return 0;
    // Zero passes because it stands for the window's own font, so handing back the returned value
    // restores the earlier state.
    if (object != 0 && !detail::font(object))
        return 0; // only fonts are selected into our contexts
    const HGDIOBJ previous = c->selected;
    c->selected = object;
    return previous;
}

int32_t GetDeviceCaps(HDC dc, int32_t index)
{
    if (!find(dc))
        return 0;
    return index == LOGPIXELSX || index == LOGPIXELSY ? 96 : 0;
}

QString TextFace(HDC dc)
{
    const Context* c = find(dc);
    return c ? faceOf(*c) : QString();
}

int32_t GetTextFaceA(HDC dc, int32_t count, char* buffer)
{
    const Context* c = find(dc);
    if (!c || !buffer || count <= 0)
        return 0;
    // Whole characters only, and room for the NUL.
    qsizetype copied = 0;
    const QByteArray bytes = detail::utf8Within(faceOf(*c), count - 1, &copied);
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    buffer[bytes.size()] = '\0';
    return static_cast<int32_t>(copied);
}

BOOL BeginPath(HDC dc)
{
    Context* c = find(dc);
    if (!c)
        return 0;
    // Starting again discards outlines already gathered, including a finished path not yet turned
    // into a region.
    c->recording = true;
    c->pathReady = false;
    c->path = QPainterPath();
    return 1;
}

BOOL EndPath(HDC dc)
{
    Context* c = find(dc);
    if (!c || !c->recording)
        return 0;
    c->recording = false;
    c->pathReady = true;
    return 1;
}

BOOL TextOutA(HDC dc, int32_t x, int32_t y, const QString& text, int32_t count)
{
    Context* c = find(dc);
    if (!c)
        return 0;
    if (!c->recording)
        return 1; // outside a path nothing is kept: windows paint themselves
    // A negative count is taken as 0, since QString::left would return the whole text for it.
    const QString shown = text.left(std::max(0, count));
    if (shown.isEmpty())
        return 1;
    const QFont font = fontOf(*c);
    const QFontMetricsF& metrics = forms::MetricsOf(font);
    // addText wants the baseline while y is the cell's top: y = 10 with an ascent of 12 puts the
    // baseline at 22.
    c->path.addText(QPointF(x, y + metrics.ascent()), font, shown);
    return 1;
}

HRGN PathToRegion(HDC dc)
{
    Context* c = find(dc);
    if (!c || !c->pathReady)
        return 0;
    // A second call returns 0 until another path has been begun and ended.
    c->pathReady = false;
    // A window's region shows only inside the window: a line of text many screens wide is cut at
    // its edges rather than drawn into a picture of its own width.
    const QRegion region = rasterise(c->path, c->window->rect());
    c->path = QPainterPath();
    return detail::addRegion(region);
}

} // namespace gdi
