#pragma once
// A picture box: a container of controls (created with the picture box as their container),
// painted with its background colour and its picture at the top-left corner (not stretched).
// Positions inside it are pixels.
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"
#include "platform/forms/units.h"

namespace forms {

class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* container, const QString& name = {});
    // The control's own setters, not the widget's.
    using Control::setEnabled;
    using Control::setVisible;

    const StdPicture& Picture() const { return picture_; }
    void setPicture(const StdPicture& picture);
    int32_t BackColor() const { return backColor_; }
    void setBackColor(int32_t rgb);
    // vbBSNone (the default) or vbFixedSingle.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // Inner size in pixels.
    int ScaleWidth() const;
    int ScaleHeight() const;

    void copyLookFrom(const PictureBox& other);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StdPicture picture_;
    int32_t backColor_ = 0xC0C0C0;
    int borderStyle_ = 0;
};

} // namespace forms
