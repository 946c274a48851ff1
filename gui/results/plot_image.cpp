#include "plot_image.h"

#include "draw_plot.h"
#include "graph_plot.h"
#include "whole_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>
#include <QSvgGenerator>

#include <QPainter>

#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;

// The graph's full view with its legend, laid out in `pixels` as the window
// lays itself out; false when the graph has no view.
bool PaintFullView(QPainter& canvas, const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
    const auto bounds = ComputeBounds(plot);
    if (!bounds)
        return false;
    TDrawArea area = ScreenLayout(plot, {0, 0, pixels.width(), pixels.height()},
                                  QPoint(pixelsPerInch, pixelsPerInch), false);
    area.MessedUp = true;
    area.PrintLegend = true;
    DrawPlot(canvas, area, plot, *bounds, TLegendPlacement{});
    return true;
}

const char* const kNoView = "the graph's curves span no range to draw";

} // namespace

QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
    if (!ComputeBounds(plot))
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter canvas(&image);
    PaintFullView(canvas, plot, pixels, pixelsPerInch);
    return image;
}

std::optional<QString> SavePlotPng(const TGraphPlot& plot, QSize pixels, int pixelsPerInch, const QString& path) {
    const QImage image = RenderPlotImage(plot, pixels, pixelsPerInch);
    if (image.isNull())
        return QString::fromLatin1(kNoView);
    return SaveImageFile(image, path, "PNG");
}

std::optional<QString> SavePlotSvg(const TGraphPlot& plot, QSize pixels, int pixelsPerInch, const QString& path) {
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(pixels);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setResolution(pixelsPerInch);
    generator.setTitle(plot.Caption);
    {
        QPainter canvas(&generator);
        canvas.fillRect(QRect(QPoint(0, 0), pixels), Qt::white);
        if (!PaintFullView(canvas, plot, pixels, pixelsPerInch))
            return QString::fromLatin1(kNoView);
    }
    return WriteWholeFile(path, svg.data());
}

std::optional<QString> SaveImageFile(const QImage& image, const QString& path, const char* format) {
    const QByteArray kind = format ? QByteArray(format) : QFileInfo(path).suffix().toUpper().toLatin1();
    return WriteWholeFile(path, [&](QIODevice& file) { return image.save(&file, kind.constData()); });
}
