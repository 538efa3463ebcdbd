/*
 * Rounds coordinates to whole pixels and converts colours between RGB numbers and QColor.
 */
#include "platform/forms/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QColor>

namespace forms {

int WholePixels(double pixels)
{
    if (!std::isfinite(pixels))
        return 0;
    // Casting a double outside int's range is undefined, so it is clamped first; half the range
    // lets two results be added without overflow.
    const double limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::nearbyint(std::clamp(pixels, -limit, limit)));
}

QColor ToQColor(int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int32_t FromQColor(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

} // namespace forms
