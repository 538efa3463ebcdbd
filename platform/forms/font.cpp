#include "platform/forms/font.h"

#include <algorithm>
#include <cmath>

namespace forms {

int FontPixelSize(double points)
{
    if (!std::isfinite(points))
        return 1;
    return std::max(1, static_cast<int>(std::nearbyint(std::min(points, 10000.0) * 4.0 / 3.0)));
}

QString ResolveFamily(const QString& faceName)
{
    const QString face = faceName.trimmed().toCaseFolded();
    if (face.isEmpty() || face == u"arial" || face == u"ms sans serif" || face == u"microsoft sans serif"
        || face == u"ms shell dlg" || face == u"helvetica")
        return QStringLiteral("Liberation Sans");
    if (face == u"times new roman")
        return QStringLiteral("Liberation Serif");
    if (face == u"courier new")
        return QStringLiteral("Liberation Mono");
    if (face == u"marlett")
        return QStringLiteral("DejaVu Sans");
    return faceName;
}

QFont ToQFont(const StdFont& font)
{
    QFont f(ResolveFamily(font.Name));
    f.setPixelSize(FontPixelSize(font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.Strikethrough);
    return f;
}

bool IsSymbolArrowFont(const QString& faceName)
{
    return faceName.trimmed().compare(u"Marlett", Qt::CaseInsensitive) == 0;
}

StdFont ArialFont(double points, bool bold, bool italic)
{
    StdFont f;
    f.Name = QStringLiteral("Arial");
    f.Size = static_cast<float>(points);
    f.Bold = bold;
    f.Italic = italic;
    return f;
}

} // namespace forms
