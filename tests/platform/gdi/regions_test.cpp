// Region handles: rounded rectangles, rectangles, combinations, boxes and deletion.
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"

using namespace gdi;

namespace {

bool sameRect(const RECT& a, const RECT& b)
{
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

} // namespace

TEST(Regions, RoundRectangleOfTheControlWindow)
{
    // 5400 x 2400 twips at 15 twips per pixel, corner ellipses of 62 x 62.
    const HRGN r = CreateRoundRectRgn(0, 0, 360, 160, 62, 62);
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), COMPLEXREGION);
    EXPECT_TRUE(sameRect(box, RECT{0, 0, 360, 160}));
    struct Point {
        int x, y;
        bool in;
    };
    const std::vector<Point> points{
        {180, 0, true},   {180, 159, true}, {0, 80, true},    {359, 80, true}, // the straight edges
        {0, 0, false},    {359, 0, false},  {0, 159, false},  {359, 159, false}, // the corners are cut
        {360, 80, false}, {180, 160, false},                                   // right and bottom edges excluded
        {5, 5, false},    {12, 12, true},   {354, 154, false}, {347, 147, true}, // around the arc at 45 degrees
        {31, 0, true},    {30, 30, true},   {0, 31, true},
    };
    for (const Point& p : points)
        EXPECT_EQ(PtInRegion(r, p.x, p.y) != 0, p.in) << p.x << "," << p.y;
    // The four corners are the same shape.
    const QRegion q = RegionOf(r);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 31; ++x) {
            const bool tl = q.contains(QPoint(x, y));
            ASSERT_EQ(tl, q.contains(QPoint(359 - x, y)));
            ASSERT_EQ(tl, q.contains(QPoint(x, 159 - y)));
        }
    DeleteObject(r);
}

TEST(Regions, SmallOrMissingCornersGiveARectangle)
{
    const HRGN r = CreateRoundRectRgn(10, 20, 0, 0, 0, 0); // corners given in any order
    RECT box;
    EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
    EXPECT_TRUE(sameRect(box, RECT{0, 0, 10, 20}));
    DeleteObject(r);
}

TEST(Regions, CombineModes)
{
    const HRGN a = CreateRectRgn(0, 0, 10, 10);
    const HRGN b = CreateRectRgnIndirect(RECT{5, 5, 15, 15});
    struct Case {
        int32_t mode;
        int32_t kind;
        RECT box;
        int area;
    };
    const std::vector<Case> cases{
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, 25},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, 175},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, 150},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, 75},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, 100},
    };
    for (const Case& c : cases) {
        const HRGN d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, c.mode), c.kind) << c.mode;
        RECT box;
        GetRgnBox(d, &box);
        EXPECT_TRUE(sameRect(box, c.box)) << c.mode;
        int area = 0;
        for (const QRect& r : RegionOf(d))
            area += r.width() * r.height();
        EXPECT_EQ(area, c.area) << c.mode;
        DeleteObject(d);
    }
    // The destination may be a source; disjoint parts give an empty intersection.
    const HRGN far = CreateRectRgn(100, 100, 110, 110);
    EXPECT_EQ(CombineRgn(far, far, a, RGN_AND), NULLREGION);
    RECT box{1, 2, 3, 4};
    EXPECT_EQ(GetRgnBox(far, &box), NULLREGION);
    EXPECT_TRUE(sameRect(box, RECT{}));
    EXPECT_EQ(CombineRgn(a, a, 0x7777, RGN_OR), RGN_ERROR); // an unknown handle
    for (HRGN h : {a, b, far})
        DeleteObject(h);
}

TEST(Regions, DeletingFreesTheHandleOnce)
{
    const int before = LiveObjects();
    const HRGN r = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(LiveObjects(), before + 1);
    EXPECT_EQ(DeleteObject(r), 1);
    EXPECT_EQ(DeleteObject(r), 0);
    EXPECT_EQ(LiveObjects(), before);
    EXPECT_EQ(PtInRegion(r, 0, 0), 0);
    EXPECT_NE(CreateRectRgn(0, 0, 1, 1), r); // numbers are not reused
}
