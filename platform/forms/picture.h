#pragma once
// Pictures of forms and controls. Skin pictures are SVG files in the skin/ folder of the
// program's folder, rasterised when a window loads.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace forms {

class StdPicture {
public:
    StdPicture() = default;
    explicit StdPicture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}

    bool isNull() const { return pixmap_.isNull(); }
    // Size in pixels.
    int Width() const { return pixmap_.width(); }
    int Height() const { return pixmap_.height(); }
    QSize size() const { return pixmap_.size(); }
    const QPixmap& pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
};

// "skin/<name>.svg" in the program's folder, at the SVG's own size (or at `size` pixels).
// A missing or unreadable file is a failure 53 (file not found) or 481 (invalid picture).
StdPicture LoadSkinPicture(const QString& name);
StdPicture LoadSkinPicture(const QString& name, QSize size);
// Any picture file (SVG or a bitmap format Qt reads); an empty path gives no picture.
StdPicture LoadPicture(const QString& path);

} // namespace forms
