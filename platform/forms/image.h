#pragma once
// An image control: a picture drawn at the control's top-left corner, or stretched to the
// control when Stretch is on. Without Stretch, giving it a picture sizes the control to the
// picture. Its background is transparent.
#include <QWidget>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"

namespace forms {

class Image : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* container, const QString& name = {});
    // The control's own setters, not the widget's.
    using Control::setEnabled;
    using Control::setVisible;

    const StdPicture& Picture() const { return picture_; }
    void setPicture(const StdPicture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

    void copyLookFrom(const Image& other);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StdPicture picture_;
    bool stretch_ = false;
};

} // namespace forms
