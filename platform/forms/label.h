#pragma once
// A label: a caption shown as plain text with its font, colours, alignment, border, transparent
// or opaque background, and word wrap. A caption "5" or "6" in the symbol font (Marlett) is
// drawn as an up or down triangle. Line feeds in the caption start new lines.
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/font.h"
#include "platform/forms/units.h"

namespace forms {

class Label : public QWidget, public Control, public FontProperties {
    Q_OBJECT
public:
    explicit Label(QWidget* container, const QString& name = {});
    // The control's own setters, not the widget's.
    using Control::setEnabled;
    using Control::setVisible;
    using FontProperties::setFont;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);

    int32_t ForeColor() const { return foreColor_; }
    void setForeColor(int32_t rgb);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t rgb);
    // vbTransparent (the default) or vbOpaque.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);
    // vbBSNone (the default) or vbFixedSingle.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // vbLeftJustify (the default), vbRightJustify, vbCenter.
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment);
    // Long captions break at blanks to the label's width (true by default).
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);


    // A new element of a control array: the same look as `other`.
    void copyLookFrom(const Label& other);

protected:
    void paintEvent(QPaintEvent* event) override;

protected:
    void fontChanged() override;

private:

    QString caption_;
    int32_t foreColor_ = vbBlack;
    int32_t backColor_ = 0xC0C0C0;
    int backStyle_ = 0;
    int borderStyle_ = 0;
    int alignment_ = 0;
    bool wordWrap_ = true;
};

} // namespace forms
