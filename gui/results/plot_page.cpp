/*
 * Turns the page setup's margins and a device's resolution into the pixel rectangles a graph is
 * drawn in. PrintBounds gives the printable bounds that PrintLayout shrinks into a graph area, and
 * ImagePixels gives the image size that ImageLayout lays out at the window's resolution.
 */
#include "plot_page.h"

#include "graph_plot.h"

#include <algorithm>
#include <cmath>

namespace {

// Image sides beyond this many pixels cannot be allocated anyway; the
// bound keeps absurd entries from overflowing the pixel count.
constexpr double kMaxImageSide = 1e9;

// Thousandths of an inch become device pixels, rounded to nearest: 1000 at 600 pixels per inch
// gives 600.
int marginPixels(int thousandths, int pixelsPerInch) {
    return static_cast<int>(std::lrint(thousandths * pixelsPerInch / kThousandthsPerInch));
}

} // namespace

TPixelRect PrintBounds(const TPageMargins& margins, QPoint pixelsPerInch, QSize page,
                       QPoint offset) {
    const int ox = offset.x();
    const int oy = offset.y();
    TPixelRect b;
    // A margin counts from the paper's edge but is never smaller than the printable area's offset,
    // then shifts into printable-area coordinates: a 600-pixel margin with offset 25 gives Left
    // 575.
    b.Left = std::max(marginPixels(margins.Left, pixelsPerInch.x()), ox) - ox;
    b.Right = page.width() + ox - std::max(marginPixels(margins.Right, pixelsPerInch.x()), ox);
    b.Top = std::max(marginPixels(margins.Top, pixelsPerInch.y()), oy) - oy;
    b.Bottom = page.height() + oy - std::max(marginPixels(margins.Bottom, pixelsPerInch.y()), oy);
    return b;
}

TDrawArea PrintLayout(const TGraphPlot& plot, const TPixelRect& bounds, QPoint pixelsPerInch) {
    TDrawArea a;
    a.Bounds = bounds;
    a.PixelsPerInch = pixelsPerInch;
    a.FontPixels = BaseFontPixels(pixelsPerInch.y());
    a.PrintLegend = true;
    const int h = ScaledFontHeight(a, plot.SizeFont);
    const int px = pixelsPerInch.x();
    const int py = pixelsPerInch.y();
    // At 600 pixels per inch with a 50-pixel text height this is 100 + 75 + 6 = 181 pixels.
    const int labelRoom = 2 * h + px / 8 + h / 8;
    TPixelRect& g = a.GraphArea;
    g = bounds;
    g.Left += labelRoom;
    if (plot.XOnTop)
        g.Top += labelRoom;
    else
        g.Bottom -= labelRoom;
    if (!plot.UserCaption.isEmpty()) {
        if (plot.UserCaptionOnTop)
            g.Top += py / 4;
        else
            g.Bottom -= py / 2;
    }
    // The layer band takes the right inch of the graph, as on screen.
    if (plot.ShowLayers)
        TakeLayerBand(a);
    return a;
}

QSize ImagePixels(double widthInches, double heightInches, int pixelsPerInch) {
    const auto side = [pixelsPerInch](double inches) {
        // Clamping before rounding keeps the int conversion in range; 6.25 inches at 96 gives 600.
        return static_cast<int>(std::lrint(std::clamp(pixelsPerInch * inches, 0.0, kMaxImageSide)));
    };
    return {side(widthInches), side(heightInches)};
}

TDrawArea ImageLayout(const TGraphPlot& plot, QSize pixels, QPoint windowPixelsPerInch) {
    TDrawArea a =
        ScreenLayout(plot, {0, 0, pixels.width(), pixels.height()}, windowPixelsPerInch, false);
    a.MessedUp = true;
    a.PrintLegend = true;
    return a;
}
