// Build step of the skin: draws each SVG given at its own size and writes the pixels beside it
// (name.svg -> name.raster), the form in which windows load their pictures.
//   svg_raster FILE.svg...
#include <cstdio>

#include <QGuiApplication>

#include "platform/forms/picture.h"
#include "platform/forms/raise.h"

int main(int argc, char* argv[])
{
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int status = 0;
    for (const QString& svg : QGuiApplication::arguments().mid(1)) {
        try {
            if (!forms::WriteRaster(forms::RenderSvg(svg, QSize()), forms::RasterPathOf(svg))) {
                std::fprintf(stderr, "svg_raster: cannot write the raster of %s\n", qPrintable(svg));
                status = 1;
            }
        } catch (const std::exception& e) {
            const auto failure = forms::FailureOf(e);
            std::fprintf(stderr, "svg_raster: %s\n", failure ? qPrintable(failure->second) : e.what());
            status = 1;
        }
    }
    return status;
}
