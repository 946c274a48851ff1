// A graph rendered into an image of a chosen size and resolution, laid out
// as the plot window lays itself out, with the legend box at the lower
// right of the graph: what saving a graph to disk and the command line
// draw.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class TGraphPlot;

// The graph's full view with its active curves; a null image when the
// graph has no view (an axis without a usable range).
QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch);

// Saves an image whole or not at all (a failed write leaves no file and the
// earlier one as it was): in `format` ("PNG", "BMP", ...), or by the file's
// extension when none is given. The reason when it could not be saved.
std::optional<QString> SaveImageFile(const QImage& image, const QString& path,
                                     const char* format = nullptr);

// The graph rendered as RenderPlotImage does and saved whole as a PNG file,
// or drawn by the same routine into an SVG file of that size; the reason
// when it could not be (no range to draw, a failed write).
std::optional<QString> SavePlotPng(const TGraphPlot& plot, QSize pixels, int pixelsPerInch, const QString& path);
std::optional<QString> SavePlotSvg(const TGraphPlot& plot, QSize pixels, int pixelsPerInch, const QString& path);
