#include "platform/forms/picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/forms/app.h"
#include "platform/forms/raise.h"

namespace forms {
namespace {

constexpr int FileNotFound = 53;
constexpr int InvalidPicture = 481;

void requireFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        RaiseFailure(FileNotFound, QStringLiteral("File not found: ") + path);
}

StdPicture renderSvg(const QString& path, QSize size)
{
    requireFile(path);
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
    return StdPicture(QPixmap::fromImage(std::move(image)));
}

} // namespace

StdPicture LoadSkinPicture(const QString& name)
{
    return renderSvg(App::Path() + QStringLiteral("/skin/") + name + QStringLiteral(".svg"), QSize());
}

StdPicture LoadSkinPicture(const QString& name, QSize size)
{
    return renderSvg(App::Path() + QStringLiteral("/skin/") + name + QStringLiteral(".svg"), size);
}

StdPicture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return renderSvg(path, QSize());
    requireFile(path);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        RaiseFailure(InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return StdPicture(QPixmap::fromImage(std::move(image)));
}

} // namespace forms
