// The rounded region of a skinned window.
#include <QRegion>
#include <gtest/gtest.h>

#include "dialogs/Module_Interface.h"
#include "platform/forms/form.h"

namespace {

// A window 5400 x 2400 twips gets the region (0, 0)-(360, 160) with corners of the given
// diameter; the region is made from the size at the call and does not follow later changes.
TEST(WindowShape, CutsTheWindowToARoundedRectangleOfItsSize)
{
    const struct {
        int diameter;
        QPoint outside, inside; // near the top-left corner
    } cases[] = {{62, {8, 8}, {12, 12}}, {30, {3, 3}, {6, 6}}, {40, {5, 5}, {8, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        forms::Form window;
        window.Move(0, 0, 5400, 2400);
        Module_Interface::Arrondir_Fenetre(window, c.diameter);
        const QRegion mask = window.mask();
        EXPECT_EQ(mask.boundingRect(), QRect(0, 0, 360, 160));
        EXPECT_FALSE(mask.contains(c.outside));
        EXPECT_TRUE(mask.contains(c.inside));
        // The other three corners are cut alike.
        EXPECT_FALSE(mask.contains(QPoint(359 - c.outside.x(), c.outside.y())));
        EXPECT_FALSE(mask.contains(QPoint(c.outside.x(), 159 - c.outside.y())));
        EXPECT_FALSE(mask.contains(QPoint(359 - c.outside.x(), 159 - c.outside.y())));
        EXPECT_TRUE(mask.contains(QPoint(359 - c.inside.x(), 159 - c.inside.y())));
        EXPECT_TRUE(mask.contains(QPoint(180, 0)));
        EXPECT_TRUE(mask.contains(QPoint(0, 80)));

        window.Move(0, 0, 9000, 4500);
        EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 360, 160));
    }
}

} // namespace
