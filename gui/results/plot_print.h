// Printing a graph and saving it as an image: DrawPlot paints the printed
// page and the image as it paints the window, with their own page geometry
// (plot_page.h) and the legend drawn as a box where the window's legend
// list stands.
#pragma once

#include "draw_plot.h"
#include "plot_page.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class QPrinter;
class TGraphPlot;

// The page setup's margins on `printer`, and back, in thousandths of an inch.
void SetPrinterMargins(QPrinter& printer, const TPageMargins& margins);
TPageMargins PrinterMargins(const QPrinter& printer);

// Prints `view` of the graph on one page of `printer` within `margins`; the
// print job is named after the graph. False when the printer cannot start.
bool PrintPlot(QPrinter& printer, const TGraphPlot& plot, const TFloatRect& view,
               const TPageMargins& margins, const TLegendPlacement& legend);

// An image of `pixels` at `pixelsPerInch` showing `view` of the graph, laid
// out at the window's resolution; a null image when it cannot be allocated.
QImage PlotImage(const TGraphPlot& plot, const TFloatRect& view, QSize pixels, int pixelsPerInch,
                 QPoint windowPixelsPerInch, const TLegendPlacement& legend);
