// A graph rendered into an image of a chosen size and resolution, laid out
// as the plot window lays itself out, with the legend box at the lower
// right of the graph: what saving a graph to disk and the command line
// draw.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;
class QPainter;
class TGraphPlot;

// The graph's full view with its active curves, painted on `canvas` from
// its origin over `pixels` at `pixelsPerInch`: on an image, a PDF page or
// an SVG drawing alike. False, and nothing painted, when the graph has no
// view (an axis without a usable range).
bool PaintPlot(QPainter& canvas, const TGraphPlot& plot, QSize pixels, int pixelsPerInch);

// The same on an image of its own; a null image when the graph has no view.
QImage RenderPlotImage(const TGraphPlot& plot, QSize pixels, int pixelsPerInch);

// An SVG drawing of `pixels` at `pixelsPerInch` titled `title` into `out`,
// painted by `paint`; false when `paint` or the drawing failed.
bool WriteSvg(QIODevice& out, QSize pixels, int pixelsPerInch, const QString& title,
              const std::function<bool(QPainter&)>& paint);

// Saves the graph whole or not at all into `path`, drawn on a surface of
// `pixels` at `pixelsPerInch`: a PNG image, or vector graphics in a PDF
// page of that size or an SVG drawing, by the file's extension. The reason
// when it could not be saved.
std::optional<QString> SavePlotFile(const TGraphPlot& plot, const QString& path, QSize pixels, int pixelsPerInch);

// Saves an image whole or not at all (a failed write leaves no file and the
// earlier one as it was): in `format` ("PNG", "BMP", ...), or by the file's
// extension when none is given. The reason when it could not be saved.
std::optional<QString> SaveImageFile(const QImage& image, const QString& path,
                                     const char* format = nullptr);
