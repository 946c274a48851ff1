// A graph rendered into an image of a chosen size and resolution, laid out
// as the plot window lays itself out, with the legend box at the lower
// right of the graph: what saving a graph to disk and the command line
// draw.
#pragma once

#include <QImage>
#include <QSize>

class TGraphPlot;

// The graph's full view with its active curves; a null image when the
// graph has no view (an axis without a usable range).
QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch);
