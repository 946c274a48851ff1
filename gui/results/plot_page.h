// The page geometry of a printed or saved graph: the printable page inside
// the page setup's margins, the graph area of a printed page, and the size
// and layout of a saved image.
#pragma once

#include "draw_area.h"

#include <QPoint>
#include <QSize>

class TGraphPlot;

// Page margins are kept in thousandths of an inch.
inline constexpr double kThousandthsPerInch = 1000.0;

// Page margins, one inch each unless the user sets them in the page setup.
struct TPageMargins {
    int Left = 1000;
    int Top = 1000;
    int Right = 1000;
    int Bottom = 1000;
};

// The drawing surface of a printed page, in the printer's pixels counted
// from the printable area's corner: `page` is the printable area's size and
// `offset` its distance from the paper's edge, which no margin undercuts.
TPixelRect PrintBounds(const TPageMargins& margins, QPoint pixelsPerInch, QSize page,
                       QPoint offset);

// The layout of a printed page of `bounds`: room for the axis titles and
// labels on the labelled sides only, for a graph title, and for the layer
// band when shown. The legend box is printed.
TDrawArea PrintLayout(const TGraphPlot& plot, const TPixelRect& bounds, QPoint pixelsPerInch);

// The pixels of an image of the given size in inches at a resolution, each
// side rounded to the nearest pixel.
QSize ImagePixels(double widthInches, double heightInches, int pixelsPerInch);

// The layout of a saved image of `pixels`: the window's layout at the
// window's resolution `windowPixelsPerInch`, without extra room for a
// graph title; the legend box is painted into the image.
TDrawArea ImageLayout(const TGraphPlot& plot, QSize pixels, QPoint windowPixelsPerInch);
