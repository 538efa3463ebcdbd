/*
 * Reports the screen's size, in twips worked out from PixelSize, which takes the size that was
 * set, else the primary screen's, else a fixed fallback.
 */
#include "platform/forms/screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/units.h"

namespace forms::Screen {
namespace {

std::optional<QSize>& overridden()
{
    static std::optional<QSize> size;
    return size;
}

} // namespace

QSize PixelSize()
{
    if (overridden())
        return *overridden();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}

void setPixelSize(std::optional<QSize> size) { overridden() = size; }

// At 1024 pixels this gives 15360 twips.
float Width() { return ToTwips(PixelSize().width()); }
float Height() { return ToTwips(PixelSize().height()); }
float TwipsPerPixelX() { return TwipsPerPixel; }
float TwipsPerPixelY() { return TwipsPerPixel; }

} // namespace forms::Screen
