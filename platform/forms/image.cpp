/*
 * Paints one picture, at its own size from the top-left corner or scaled to the widget, and
 * resizes the widget to the picture while stretching is off.
 */
#include "platform/forms/image.h"

#include <QPainter>

namespace forms {

Image::Image(QWidget* container, const QString& name) : QWidget(container), Control(this, name)
{
    resize(32, 32);
}

void Image::setPicture(const StdPicture& picture)
{
    picture_ = picture;
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    if (!stretch_ && !picture_.isNull())
        resize(picture_.size());
    update();
}

void Image::copyLookFrom(const Image& other)
{
    copyPlaceFrom(other);
    // The fields are assigned directly, because setPicture and setStretch could resize the control
    // to the picture.
    stretch_ = other.stretch_;
    picture_ = other.picture_;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), picture_.pixmap());
    } else {
        p.drawPixmap(0, 0, picture_.pixmap());
    }
}

} // namespace forms
