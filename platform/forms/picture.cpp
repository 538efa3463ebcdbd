#include "platform/forms/picture.h"

#include <cstring>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

#include "platform/forms/app.h"
#include "platform/forms/raise.h"

namespace forms {
namespace {

constexpr int FileNotFound = 53;
constexpr int InvalidPicture = 481;

// A rasterised picture: this magic, the width and the height (32-bit little-endian), then the
// rows of premultiplied 32-bit ARGB pixels exactly as QImage holds them, so that the picture reads
// back with the very pixels it was drawn with.
constexpr char RasterMagic[8] = {'L', 'V', 'X', 'P', 'I', 'X', '0', '1'};
constexpr qsizetype RasterHeader = sizeof RasterMagic + 8;

void requireFile(const QFileInfo& file)
{
    if (!file.isFile())
        RaiseFailure(FileNotFound, QStringLiteral("File not found: ") + file.filePath());
}

QString skinFile(const QString& name) { return App::Path() + QStringLiteral("/skin/") + name + QStringLiteral(".svg"); }

// The raster made from `svg` when it is there, no older than the SVG, readable and, when `size` is
// valid, of that size; a null image otherwise. The rows are read straight into the image.
QImage readRaster(const QFileInfo& svg, QSize size)
{
    const QString path = RasterPathOf(svg.filePath());
    const QFileInfo raster(path);
    if (!raster.isFile() || raster.lastModified() < svg.lastModified())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    char header[RasterHeader];
    if (f.read(header, RasterHeader) != RasterHeader || std::memcmp(header, RasterMagic, sizeof RasterMagic) != 0)
        return {};
    const auto* dimensions = reinterpret_cast<const uchar*>(header) + sizeof RasterMagic;
    const qint32 width = qFromLittleEndian<qint32>(dimensions);
    const qint32 height = qFromLittleEndian<qint32>(dimensions + 4);
    const qint64 rowBytes = qint64(width) * 4;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384
        || f.size() - RasterHeader != rowBytes * height || (size.isValid() && size != QSize(width, height)))
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // 32-bit pixels: the image's rows follow one another without padding, as in the file.
    if (image.bytesPerLine() != rowBytes)
        return {};
    if (f.read(reinterpret_cast<char*>(image.bits()), rowBytes * height) != rowBytes * height)
        return {};
    return image;
}

StdPicture skinPicture(const QString& name, QSize size)
{
    const QFileInfo svg(skinFile(name));
    requireFile(svg);
    QImage image = readRaster(svg, size);
    if (image.isNull())
        image = RenderSvg(svg.filePath(), size);
    return StdPicture(QPixmap::fromImage(std::move(image)));
}

} // namespace

QImage RenderSvg(const QString& path, QSize size)
{
    requireFile(QFileInfo(path));
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        RaiseFailure(InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    if (!size.isValid() || size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        RaiseFailure(InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QString RasterPathOf(const QString& svg)
{
    return svg.left(svg.size() - 4) + QStringLiteral(".raster");
}

bool WriteRaster(const QImage& picture, const QString& path)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    uchar header[8];
    qToLittleEndian<qint32>(image.width(), header);
    qToLittleEndian<qint32>(image.height(), header + 4);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(RasterMagic, sizeof RasterMagic);
    f.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        f.write(reinterpret_cast<const char*>(image.constScanLine(y)), qint64(image.width()) * 4);
    return f.commit();
}

StdPicture LoadSkinPicture(const QString& name) { return skinPicture(name, QSize()); }

StdPicture LoadSkinPicture(const QString& name, QSize size) { return skinPicture(name, size); }

StdPicture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return StdPicture(QPixmap::fromImage(RenderSvg(path, QSize())));
    requireFile(QFileInfo(path));
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        RaiseFailure(InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return StdPicture(QPixmap::fromImage(std::move(image)));
}

} // namespace forms
