/*
 * Draws a graph's full view onto any QPainter surface and saves it as a PNG, SVG or PDF file.
 * PaintPlot computes the bounds, lays the graph out over the given pixel area with ScreenLayout
 * and draws it with DrawPlot. RenderPlotImage and the SVG and PDF branches of SavePlotFile each
 * supply a surface for it. Every format is written through WriteWholeFile, so a false result from
 * the drawing callback fails the save.
 */
#include "plot_image.h"

#include "draw_plot.h"
#include "graph_plot.h"
#include "whole_file.h"

#include <QFileInfo>
#include <QIODevice>

#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace {

// Converts the pixels-per-inch resolution into the dots per metre that QImage stores.
constexpr double kMetresPerInch = 0.0254;

} // namespace

bool WriteSvg(QIODevice& out, QSize pixels, int pixelsPerInch, const QString& title,
              const std::function<bool(QPainter&)>& paint) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(pixels);
    // The view box equals the size, so one SVG user unit is one pixel of the layout.
    svg.setViewBox(QRect(QPoint(), pixels));
    svg.setResolution(pixelsPerInch);
    svg.setTitle(title);
    QPainter canvas(&svg);
    // end() runs only after paint succeeded, because && short-circuits; its result also catches a
    // drawing the generator could not finish.
    return paint(canvas) && canvas.end();
}

bool PaintPlot(QPainter& canvas, const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
    const auto bounds = ComputeBounds(plot);
    if (!bounds)
        return false;
    TDrawArea area = ScreenLayout(plot, {0, 0, pixels.width(), pixels.height()},
                                  QPoint(pixelsPerInch, pixelsPerInch), false);
    // The legend is drawn into the picture itself. A default TLegendPlacement is passed because no
    // legend list was moved here.
    area.MessedUp = true;
    area.PrintLegend = true;
    DrawPlot(canvas, area, plot, *bounds, TLegendPlacement{});
    return true;
}

QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
    // The bounds are checked before the image is allocated, so a graph without a view yields a
    // null QImage rather than a blank one. This lets PaintPlot's result be ignored below.
    if (!ComputeBounds(plot))
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    // At 96 pixels per inch: 96 / 0.0254 = 3779.5, which rounds to 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter canvas(&image);
    PaintPlot(canvas, plot, pixels, pixelsPerInch);
    return image;
}

std::optional<QString> SavePlotFile(const TGraphPlot& plot, const QString& path, QSize pixels,
                                    int pixelsPerInch) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The extension is compared in lower case, so "Plot.PNG" is also saved as a PNG; the format is
    // named explicitly rather than taken from the extension.
    if (suffix == QLatin1String("png"))
        return SaveImageFile(RenderPlotImage(plot, pixels, pixelsPerInch), path, "PNG");
    return WriteWholeFile(path, [&](QIODevice& file) {
        if (suffix == QLatin1String("svg")) {
            return WriteSvg(file, pixels, pixelsPerInch, plot.Caption, [&](QPainter& canvas) {
                return PaintPlot(canvas, plot, pixels, pixelsPerInch);
            });
        }
        // Any extension other than png or svg produces a PDF. The page measures pixels /
        // pixelsPerInch inches: 960x720 at 96 gives 10x7.5 inches, with no margins, so the layout
        // fills the page exactly.
        QPdfWriter pdf(&file);
        pdf.setResolution(pixelsPerInch);
        pdf.setPageSize(QPageSize(QSizeF(pixels) / pixelsPerInch, QPageSize::Inch));
        pdf.setPageMargins(QMarginsF());
        pdf.setTitle(plot.Caption);
        QPainter canvas(&pdf);
        return PaintPlot(canvas, plot, pixels, pixelsPerInch) && canvas.end();
    });
}

std::optional<QString> SaveImageFile(const QImage& image, const QString& path, const char* format) {
    // With no format given, the upper-cased extension names it: "shot.bmp" gives "BMP".
    const QByteArray kind = format ? QByteArray(format) : QFileInfo(path).suffix().toUpper().toLatin1();
    return WriteWholeFile(path, [&](QIODevice& file) { return image.save(&file, kind.constData()); });
}
