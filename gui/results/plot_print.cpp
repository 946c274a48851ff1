/*
 * Prints one graph or paints it into an image through DrawPlot. For printing, the user's margins
 * are swapped for the printer's minimum, the page is drawn, and the user's layout is put back. For
 * images, the resolution is written into the image's metadata.
 */
#include "plot_print.h"

#include "graph_plot.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double kMetresPerInch = 0.0254;

int thousandths(double inches) {
    return static_cast<int>(std::lrint(inches * kThousandthsPerInch));
}

} // namespace

// Thousandths become inches for Qt: 250 sets a quarter-inch margin.
void SetPrinterMargins(QPrinter& printer, const TPageMargins& m) {
    printer.setPageMargins(QMarginsF(m.Left, m.Top, m.Right, m.Bottom) / kThousandthsPerInch,
                           QPageLayout::Inch);
}

TPageMargins PrinterMargins(const QPrinter& printer) {
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
    // Inches are rounded to the nearest thousandth, so 0.25 inch reads back as 250.
    return {thousandths(m.left()), thousandths(m.top()), thousandths(m.right()),
            thousandths(m.bottom())};
}

// The painter's origin is the corner of the printable area, as the page's
// margins are set to the printer's own minimum for the job; the user's
// margins are measured from the paper's edge by PrintBounds.
bool PrintPlot(QPrinter& printer, const TGraphPlot& plot, const TFloatRect& view,
               const TPageMargins& margins, const TLegendPlacement& legend) {
    printer.setDocName(plot.Caption);
    printer.setFullPage(false);
    const QPageLayout userLayout = printer.pageLayout();
    // This is set before the painter begins, so the job is laid out with the minimum margins.
    printer.setPageMargins(userLayout.minimumMargins(), userLayout.units());
    QPainter canvas;
    const bool started = canvas.begin(&printer);
    if (started) {
        const QPoint pixelsPerInch(printer.logicalDpiX(), printer.logicalDpiY());
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
        const TPixelRect bounds =
            PrintBounds(margins, pixelsPerInch, page.size(), page.topLeft() - paper.topLeft());
        DrawPlot(canvas, PrintLayout(plot, bounds, pixelsPerInch), plot, view, legend);
        canvas.end();
    }
    // The user's layout is restored whether or not painting started, so the page setup keeps the
    // user's margins.
    printer.setPageLayout(userLayout);
    return started;
}

QImage PlotImage(const TGraphPlot& plot, const TFloatRect& view, QSize pixels, int pixelsPerInch,
                 QPoint windowPixelsPerInch, const TLegendPlacement& legend) {
    QImage image(pixels, QImage::Format_RGB32);
    // A failed allocation gives a null image, which is returned unpainted.
    if (image.isNull())
        return image;
    // Qt stores resolution per metre: 96 / 0.0254 gives 3779.5, rounded to 3780.
    const int dotsPerMetre = static_cast<int>(std::lrint(pixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter canvas(&image);
    DrawPlot(canvas, ImageLayout(plot, pixels, windowPixelsPerInch), plot, view, legend);
    return image;
}
