/*
 * Computes a graph's drawing geometry from the device resolution and the graph's font size. The
 * base font scales with vertical resolution. The graph area is inset for axis labels on the side
 * where the X axis sits, and it can shrink further for a title and for the layer band.
 */
#include "draw_area.h"

#include "graph_plot.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kBaseFontPoints = 10.5; // 14 pixels at 96 pixels per inch
constexpr double kPointsPerInch = 72.0;

} // namespace

int BaseFontPixels(int pixelsPerInchY) {
    // For example, at 300 pixels per inch: 10.5 * 300 / 72 = 43.75, which rounds to 44.
    return static_cast<int>(std::lround(kBaseFontPoints * pixelsPerInchY / kPointsPerInch));
}

int ScaledFontHeight(const TDrawArea& area, int size) {
    // For example, with FontPixels 14, size 10 gives 14 and size 15 gives 210 / 10 = 21.
    return std::abs(area.FontPixels * size) / 10;
}

void TakeLayerBand(TDrawArea& area) {
    TPixelRect& g = area.GraphArea;
    const int px = area.PixelsPerInch.x();
    area.LayersArea.Right = g.Right;
    g.Right -= px;
    // For example, at 96 pixels per inch the band starts 96 / 5 = 19 pixels right of the reduced
    // graph.
    area.LayersArea.Left = g.Right + px / 5;
    area.LayersArea.Top = g.Top;
    area.LayersArea.Bottom = g.Bottom;
}

TDrawArea ScreenLayout(const TGraphPlot& plot, const TPixelRect& bounds, QPoint pixelsPerInch,
                       bool titleRoom) {
    TDrawArea a;
    a.Bounds = bounds;
    a.PixelsPerInch = pixelsPerInch;
    a.FontPixels = BaseFontPixels(pixelsPerInch.y());
    const int h = ScaledFontHeight(a, plot.SizeFont);
    const int px = pixelsPerInch.x();
    const int py = pixelsPerInch.y();
    TPixelRect& g = a.GraphArea;
    g.Left = 2 * h + px / 8 + h / 8;
    g.Right = bounds.Right - px / 4 - h / 2;
    if (plot.XOnTop) {
        g.Top = 2 * h + py / 8 + h / 8;
        g.Bottom = bounds.Bottom - py / 4 - h / 2;
    } else {
        g.Top = h / 2 + py / 4;
        g.Bottom = bounds.Bottom - 2 * h - py / 8 - h / 8;
    }
    if (titleRoom && !plot.UserCaption.isEmpty()) {
        if (plot.UserCaptionOnTop)
            g.Top += h / 8 + h;
        else
            g.Bottom -= h;
    }
    if (plot.ShowLayers)
        TakeLayerBand(a);
    return a;
}
