/*
 * Paints a caption straight onto a widget: background, border, then text or a triangle. The
 * setters store a value and ask for a repaint, so paintEvent works out the look from the fields
 * each time. The font is the exception: fontChanged copies it into the widget, and paintEvent
 * draws text with that copy.
 */
#include "platform/forms/label.h"

#include <QPainter>
#include <QPainterPath>

namespace forms {
namespace {

// The up or down triangle that the symbol font draws for "5" and "6", centred in `area`.
void drawArrow(QPainter& p, const QRectF& area, bool up, int pixelSize, const QColor& colour)
{
    // Half the base, and also the full height. At 20 pixels it is 6, giving a triangle 12 wide and
    // 6 high; the floor of 2 applies to fonts of 6 pixels or less.
    const double half = std::max(2.0, pixelSize * 0.3);
    const QPointF c = area.center();
    QPainterPath path;
    if (up) {
        path.moveTo(c.x() - half, c.y() + half / 2);
        path.lineTo(c.x() + half, c.y() + half / 2);
        path.lineTo(c.x(), c.y() - half / 2);
    } else {
        path.moveTo(c.x() - half, c.y() - half / 2);
        path.lineTo(c.x() + half, c.y() - half / 2);
        path.lineTo(c.x(), c.y() + half / 2);
    }
    path.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, colour);
}

} // namespace

Label::Label(QWidget* container, const QString& name) : QWidget(container), Control(this, name)
{
    resize(100, 17);
    fontChanged();
}

void Label::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void Label::setForeColor(int32_t rgb) { foreColor_ = rgb; update(); }
void Label::setBackColor(int32_t rgb) { backColor_ = rgb; update(); }
// Values other than vbOpaque become vbTransparent, so the field holds one of the two.
void Label::setBackStyle(int style) { backStyle_ = style == vbOpaque ? vbOpaque : vbTransparent; update(); }
void Label::setBorderStyle(int style) { borderStyle_ = style == vbFixedSingle ? vbFixedSingle : vbBSNone; update(); }
void Label::setAlignment(int alignment) { alignment_ = alignment; update(); }
void Label::setWordWrap(bool wrap) { wordWrap_ = wrap; update(); }

void Label::fontChanged()
{
    QWidget::setFont(ToQFont(Font()));
    update();
}

void Label::copyLookFrom(const Label& other)
{
    copyPlaceFrom(other);
    caption_ = other.caption_;
    foreColor_ = other.foreColor_;
    backColor_ = other.backColor_;
    backStyle_ = other.backStyle_;
    borderStyle_ = other.borderStyle_;
    alignment_ = other.alignment_;
    wordWrap_ = other.wordWrap_;
    setFont(other.Font());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect area = rect();
    if (backStyle_ == vbOpaque)
        p.fillRect(area, ToQColor(backColor_));
    if (borderStyle_ == vbFixedSingle) {
        p.setPen(Qt::black);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
        // reduced: a 100 by 17 label passes 99 by 16, which keeps the right and bottom edges
        // inside the widget.
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (caption_.isEmpty())
        return;
    const QColor colour = ToQColor(foreColor_);
    if (IsSymbolArrowFont(FontName()) && (caption_ == u"5" || caption_ == u"6")) {
        drawArrow(p, area, caption_ == u"5", FontPixelSize(FontSize()), colour);
        return;
    }
    int flags = Qt::AlignTop;
    // An alignment that is neither vbCenter nor vbRightJustify is drawn to the left, since
    // setAlignment stores its argument unchecked.
    flags |= alignment_ == vbCenter ? Qt::AlignHCenter : alignment_ == vbRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    if (wordWrap_)
        flags |= Qt::TextWordWrap;
    p.setFont(QWidget::font());
    p.setPen(colour);
    // drawText takes the caption as plain text: no markup, "&" as it stands.
    p.drawText(area, flags, caption_);
}

} // namespace forms
