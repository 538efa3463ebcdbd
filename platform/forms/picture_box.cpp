/*
 * Stores a look and repaints it in layers: background, then picture, then border, so the border
 * stays visible over the picture. The border style doubles as the border's thickness in pixels, 0
 * or 1.
 */
#include "platform/forms/picture_box.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget* container, const QString& name) : QWidget(container), Control(this, name)
{
    resize(100, 100);
}

void PictureBox::setPicture(const StdPicture& picture) { picture_ = picture; update(); }
void PictureBox::setBackColor(int32_t rgb) { backColor_ = rgb; update(); }
// Any value other than vbFixedSingle becomes vbBSNone, which keeps the sums that use the style as
// a thickness right.
void PictureBox::setBorderStyle(int style) { borderStyle_ = style == vbFixedSingle ? vbFixedSingle : vbBSNone; update(); }

// A 100 pixel wide box with a border has 98 pixels inside.
int PictureBox::ScaleWidth() const { return std::max(0, width() - 2 * borderStyle_); }
int PictureBox::ScaleHeight() const { return std::max(0, height() - 2 * borderStyle_); }

void PictureBox::copyLookFrom(const PictureBox& other)
{
    copyPlaceFrom(other);
    picture_ = other.picture_;
    backColor_ = other.backColor_;
    borderStyle_ = other.borderStyle_;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(borderStyle_, borderStyle_, picture_.pixmap());
    if (borderStyle_ == vbFixedSingle) {
        p.setPen(Qt::black);
        // The pen reaches one pixel past the rectangle's size, so it is shrunk by one to keep the
        // right and bottom edges inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace forms
