#pragma once
// Fonts of forms and controls: a face name and a size in points, taken at 96 dots per inch
// whatever the screen reports (pixel size = points x 4 / 3), so that captions fit layouts given
// in pixels. "Arial" resolves to Liberation Sans and "MS Sans Serif" to a sans font.
#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace forms {

struct StdFont {
    QString Name = QStringLiteral("MS Sans Serif");
    float Size = 8.25f; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    bool operator==(const StdFont&) const = default;
};

// The Arial font of the skinned windows' captions, at a size in points.
StdFont ArialFont(double points, bool bold = false, bool italic = false);

// The font properties of a form or control (FontName, FontSize, FontBold, ...), in points.
class FontProperties {
public:
    virtual ~FontProperties() = default;

    const StdFont& Font() const { return font_; }
    void setFont(const StdFont& font) { font_ = font; fontChanged(); }
    QString FontName() const { return font_.Name; }
    void setFontName(const QString& name) { font_.Name = name; fontChanged(); }
    float FontSize() const { return font_.Size; }
    void setFontSize(double points) { font_.Size = static_cast<float>(points); fontChanged(); }
    bool FontBold() const { return font_.Bold; }
    void setFontBold(bool bold) { font_.Bold = bold; fontChanged(); }
    bool FontItalic() const { return font_.Italic; }
    void setFontItalic(bool italic) { font_.Italic = italic; fontChanged(); }
    bool FontUnderline() const { return font_.Underline; }
    void setFontUnderline(bool underline) { font_.Underline = underline; fontChanged(); }
    bool FontStrikethru() const { return font_.Strikethrough; }
    void setFontStrikethru(bool strike) { font_.Strikethrough = strike; fontChanged(); }

protected:
    // Called after every change of the font.
    virtual void fontChanged() {}

private:
    StdFont font_;
};

// The pixel size a font of `points` gets at 96 dpi (whole pixels, at least 1).
int FontPixelSize(double points);
// The family that draws a face name ("Arial" -> "Liberation Sans", "MS Sans Serif" -> a sans).
QString ResolveFamily(const QString& faceName);
// The Qt font that draws `font`.
QFont ToQFont(const StdFont& font);
// The metrics of the Qt font that draws `font`, made once for each font (face, size, weight,
// styles) and kept for the next measurements (UI thread only; the reference holds until the
// next call).
const QFontMetricsF& MetricsOf(const StdFont& font);
// The metrics of a Qt font, kept in the same way.
const QFontMetricsF& MetricsOf(const QFont& font);
// Whether a face is the symbol font whose "5" and "6" are drawn as up and down triangles.
bool IsSymbolArrowFont(const QString& faceName);

} // namespace forms
