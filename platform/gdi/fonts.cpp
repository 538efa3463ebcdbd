/*
 * Turns a LOGFONT into a QFont kept in the object table and finds it again by handle for drawing.
 * CreateFontIndirectA reads the face, resolves a family, picks a pixel size by the sign of
 * lfHeight and stores the result; FontOf looks it up later.
 */
#include "platform/gdi/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/forms/font.h"
#include "platform/gdi/object_table.h"

namespace gdi {
namespace {

// The pixel size whose cell (ascent + descent) is `cell` pixels high in `family`.
int pixelSizeForCell(const QString& family, int cell)
{
    QFont probe(family);
    probe.setPixelSize(100);
    const QFontMetricsF& m = forms::MetricsOf(probe);
    // Measured at 100 pixels and scaled: if ascent and descent add up to 125 there, the ratio is
    // 0.8 and a cell of 20 gives a pixel size of 16.
    const double ratio = 100.0 / std::max(1.0, m.ascent() + m.descent());
    return std::max(1, static_cast<int>(std::nearbyint(cell * ratio)));
}

} // namespace

void SetFaceName(LOGFONT& font, const QString& face)
{
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    const QByteArray bytes = detail::utf8Within(face, LF_FACESIZE - 1);
    std::memcpy(font.lfFaceName, bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString FaceName(const LOGFONT& font)
{
    // strnlen stops at the array's end, so a name that fills all 32 bytes without a NUL is still
    // read within bounds.
    return QString::fromUtf8(font.lfFaceName, static_cast<qsizetype>(strnlen(font.lfFaceName, LF_FACESIZE)));
}

HFONT CreateFontIndirectA(const LOGFONT& lf)
{
    detail::FontObject made;
    made.face = FaceName(lf);
    const QString family = forms::ResolveFamily(made.face);
    QFont f(family);
    if (lf.lfHeight < 0)
        f.setPixelSize(std::max(1, -lf.lfHeight));
    else if (lf.lfHeight > 0)
        f.setPixelSize(pixelSizeForCell(family, lf.lfHeight));
    else
        f.setPixelSize(forms::FontPixelSize(forms::StdFont{}.Size));
    f.setWeight(lf.lfWeight <= 0 ? QFont::Normal : static_cast<QFont::Weight>(std::clamp<int32_t>(lf.lfWeight, 100, 900)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    made.font = f;
    if (made.face.isEmpty())
        made.face = family;
    return detail::addFont(made);
}

QFont FontOf(HFONT font)
{
    const detail::FontObject* f = detail::font(font);
    return f ? f->font : forms::ToQFont(forms::StdFont{});
}

} // namespace gdi
