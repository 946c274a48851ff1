#include "plot_image.h"

#include "draw_plot.h"
#include "graph_plot.h"
#include "whole_file.h"

#include <QFileInfo>
#include <QIODevice>

#include <QPainter>

#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;

} // namespace

bool PaintPlot(QPainter& canvas, const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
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

QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch) {
    if (!ComputeBounds(plot))
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter canvas(&image);
    PaintPlot(canvas, plot, pixels, pixelsPerInch);
    return image;
}

std::optional<QString> SaveImageFile(const QImage& image, const QString& path, const char* format) {
    const QByteArray kind = format ? QByteArray(format) : QFileInfo(path).suffix().toUpper().toLatin1();
    return WriteWholeFile(path, [&](QIODevice& file) { return image.save(&file, kind.constData()); });
}
