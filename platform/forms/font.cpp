#include "platform/forms/font.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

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

namespace {

// The fonts measured last: a layout measures with a handful of fonts (one face at a few sizes),
// so a short list searched from its newest entry finds them at once. Entries are dropped oldest
// first, which leaves the others where they are.
template <class Key, class Make>
const QFontMetricsF& Kept(const Key& key, Make qfont)
{
    constexpr size_t Kept_Fonts = 32;
    static std::deque<std::pair<Key, QFontMetricsF>> kept;
    const auto found = std::find_if(kept.rbegin(), kept.rend(), [&](const auto& e) { return e.first == key; });
    if (found != kept.rend())
        return found->second;
    if (kept.size() == Kept_Fonts)
        kept.pop_front();
    return kept.emplace_back(key, QFontMetricsF(qfont(key))).second;
}

} // namespace

const QFontMetricsF& MetricsOf(const StdFont& font) { return Kept(font, ToQFont); }

const QFontMetricsF& MetricsOf(const QFont& font)
{
    return Kept(font, [](const QFont& f) { return f; });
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
