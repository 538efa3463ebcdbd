#pragma once
// Pictures of forms and controls. Skin pictures are SVG files in the skin/ folder of the
// program's folder; the build rasterises each one beside it (name.raster), and a window that
// loads reads those pixels instead of drawing the SVG again.
#include <QImage>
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

// "skin/<name>.svg" in the program's folder, at the SVG's own size (or at `size` pixels): the
// raster beside it when it is at that size and no older than the SVG, else the SVG drawn now.
// A missing or unreadable SVG is a failure 53 (file not found) or 481 (invalid picture).
StdPicture LoadSkinPicture(const QString& name);
StdPicture LoadSkinPicture(const QString& name, QSize size);
// Any picture file (SVG or a bitmap format Qt reads); an empty path gives no picture.
StdPicture LoadPicture(const QString& path);

// An SVG drawn at its own size (or at `size` pixels) into a premultiplied ARGB image; failures
// as above.
QImage RenderSvg(const QString& path, QSize size);
// Where the raster of an SVG file lives: beside it, "name.svg" -> "name.raster".
QString RasterPathOf(const QString& svg);
// Writes a raster that the skin pictures read back pixel for pixel; false when it cannot.
bool WriteRaster(const QImage& picture, const QString& path);

} // namespace forms
