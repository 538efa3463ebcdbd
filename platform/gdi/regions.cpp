/*
 * Builds pixel regions, stores them in the object table, and combines, measures and tests them by
 * handle. CombineRgn writes into a region that already exists, so its destination has to be
 * created first.
 */
#include "platform/gdi/regions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdi/object_table.h"

namespace gdi {
namespace {

QRect rectOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t l = std::min(x1, x2), r = std::max(x1, x2);
    const int32_t t = std::min(y1, y2), b = std::max(y1, y2);
    // Corners may come in any order: x from 10 to 4 gives left 4 and width 6, that is pixels 4 to
    // 9.
    return QRect(l, t, r - l, b - t);
}

int32_t kindOf(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace

HRGN CreateRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return detail::addRegion(QRegion(rectOf(x1, y1, x2, y2)));
}

HRGN CreateRectRgnIndirect(const RECT& rect)
{
    return CreateRectRgn(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

HRGN CreateRoundRectRgn(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t height)
{
    const QRect box = rectOf(x1, y1, x2, y2);
    // A corner larger than the box is cut to it: width 50 on a box 20 wide gives a radius of 10.
    const double a = std::clamp(std::abs(width), 0, box.width()) / 2.0;  // corner ellipse radii
    const double b = std::clamp(std::abs(height), 0, box.height()) / 2.0;
    // Stopping here also keeps b from being 0 in the division below.
    if (a < 1 || b < 1 || box.isEmpty())
        return detail::addRegion(QRegion(box));
    // Row by row: at the pixel centre's height, each corner ellipse leaves out the span between
    // the box's edge and the ellipse.
    std::vector<QRect> rows;
    rows.reserve(static_cast<size_t>(box.height()));
    for (int j = 0; j < box.height(); ++j) {
        const double yc = j + 0.5;
        double dy = 0;
        if (yc < b)
            dy = b - yc;
        else if (yc > box.height() - b)
            dy = yc - (box.height() - b);
        // With a and b at 5, the top row has dy 4.5 and inside about 2.18, so the inset is 3 and a
        // box 20 wide keeps 14 pixels.
        const double inside = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
        const int inset = static_cast<int>(std::nearbyint(a - inside));
        const int w = box.width() - 2 * inset;
        if (w > 0)
            rows.emplace_back(box.left() + inset, box.top() + j, w, 1);
    }
    QRegion region;
    region.setRects(rows.data(), static_cast<int>(rows.size()));
    return detail::addRegion(region);
}

int32_t CombineRgn(HRGN dest, HRGN src1, HRGN src2, int32_t mode)
{
    QRegion* d = detail::region(dest);
    const QRegion* a = detail::region(src1);
    // A copy does not look src2 up, so any value passes there.
    const QRegion* b = mode == RGN_COPY ? a : detail::region(src2);
    if (!d || !a || !b)
        return RGN_ERROR;
    // Built apart from the operands, since dest may be one of them; an unknown mode leaves dest as
    // it was.
    QRegion result;
    switch (mode) {
    case RGN_AND: result = *a & *b; break;
    case RGN_OR: result = *a | *b; break;
    case RGN_XOR: result = *a ^ *b; break;
    case RGN_DIFF: result = *a - *b; break;
    case RGN_COPY: result = *a; break;
    default: return RGN_ERROR;
    }
    *d = result;
    return kindOf(*d);
}

int32_t GetRgnBox(HRGN region, RECT* rect)
{
    const QRegion* r = detail::region(region);
    if (!r || !rect)
        return RGN_ERROR;
    // QRect::right() is the last pixel inside, so the excluded edges are worked out from width and
    // height.
    const QRect box = r->boundingRect();
    *rect = r->isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    return kindOf(*r);
}

BOOL PtInRegion(HRGN region, int32_t x, int32_t y)
{
    const QRegion* r = detail::region(region);
    return r && r->contains(QPoint(x, y)) ? 1 : 0;
}

QRegion RegionOf(HRGN region)
{
    const QRegion* r = detail::region(region);
    return r ? *r : QRegion();
}

} // namespace gdi
