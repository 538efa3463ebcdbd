#pragma once
// The screen: its size in twips at a fixed 15 twips per pixel. Tests may set the size in pixels
// the program sees.
#include <optional>

#include <QSize>

namespace forms::Screen {

float Width();  // twips
float Height(); // twips
float TwipsPerPixelX();
float TwipsPerPixelY();
// The size in pixels: the primary screen's, unless set.
QSize PixelSize();
void setPixelSize(std::optional<QSize> size);

} // namespace forms::Screen
