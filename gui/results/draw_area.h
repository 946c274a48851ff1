// TDrawArea: the page geometry of one drawing of a graph: the whole
// surface, the plotting rectangle inside the axes, the soil layer band, the
// device resolution and the base text height. The window, the printer and
// an image each lay one out; DrawPlot paints into it.
#pragma once

#include "plot_scale.h"

#include <QPoint>

class TGraphPlot;

struct TDrawArea {
    TPixelRect Bounds;     // the whole surface: client area, printable page, image
    TPixelRect GraphArea;  // the plotting rectangle inside the axes
    TPixelRect LayersArea; // the soil layer band right of the graph, when shown
    QPoint PixelsPerInch{96, 96};
    int FontPixels = 14;      // height of the surface's base text, size 10
    bool MessedUp = false;    // rendering into an image
    bool PrintLegend = false; // the legend is painted onto the surface (printer, image)
};

// The base text height of a device of `pixelsPerInchY`: 14 pixels at 96
// pixels per inch, the same size in inches on any device.
int BaseFontPixels(int pixelsPerInchY);

// Text height h at `size` tenths of the base size: the window lays out and
// spaces the ticks with it.
int ScaledFontHeight(const TDrawArea& area, int size);

// The soil layer band: the right inch of the graph area, a fifth of an inch
// from what remains of the graph.
void TakeLayerBand(TDrawArea& area);

// The layout of a window of `bounds` (also used for images): room for the
// axis titles and labels around the graph area, for a graph title when
// `titleRoom` and the graph has one, and for the layer band when shown.
TDrawArea ScreenLayout(const TGraphPlot& plot, const TPixelRect& bounds, QPoint pixelsPerInch,
                       bool titleRoom);
