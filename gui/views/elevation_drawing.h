// DrawElevation: the one drawing of the elevation view, on whatever the
// painter paints: the view's window, a printer page, a PDF file or an
// image. The layout says where things go on the device; the screen and the
// printer layouts differ only in it.
#pragma once

#include "elevation_geometry.h"
#include "units.h"

#include <QColor>
#include <QPen>
#include <QString>

#include <optional>

class QFont;
class QImage;
class QPagedPaintDevice;
class QPainter;

// Title of the printed section's job or document.
inline constexpr const char* kElevationPrintTitle = "Soil-Pile Profile";

struct TElevationLayout {
    TSectionMapping Map;
    // The bands and the ground line span these pixel columns.
    int BandLeft = 0;
    int BandRight = 0;
    // Left edge of the layer texts; the text stands in the middle of its band,
    // or with its top one text height below the band's top line.
    int TextLeft = 0;
    bool TextCentred = true;
    // Written after the depths of a layer: empty, " ft" or " m".
    QString DepthUnit;
    // The strokes along the ground line: from StrokeFirst by StrokeStep
    // while below StrokeLimit, each StrokeLength across and down.
    int StrokeFirst = 0;
    int StrokeStep = 1;
    int StrokeLimit = 0;
    int StrokeLength = 0;
    QPen Pen;
    // Device pixels per pixel of a screen of 96 pixels per inch: hatch
    // lines, ticks and marks keep their size on a device of finer
    // resolution.
    double DeviceScale = 1;
    // The last row the depth scale, the water table and the legend may use.
    int ScaleBottom = 0;
    // What the hatch lines are drawn over.
    QColor Background = Qt::white;
};

// The window `shown` stretched over a client area of `client` pixels: the
// depth scale in a strip at the left edge as wide as `font` needs, the
// bands across the rest, texts 10 pixels into the bands, strokes every 20
// pixels, a thin pen.
TElevationLayout ScreenLayout(const TSectionRect& shown, QSize client, QColor background,
                              const QFont& font);

// A page of `page` pixels at `dotsPerInch`: the section between a tenth
// and nine tenths of the page, the depth scale in the left margin, the
// depths with their unit, a pen 12 pixels wide. Nothing when the section
// has no depth to scale.
std::optional<TElevationLayout> PrinterLayout(const TElevationSection& section, QSize page,
                                              int dotsPerInch, UnitSystem units);

// The text line of layer `number` (from 1): "Layer n; depth= t - b; name",
// the depths with two decimals in the user's number format, followed by
// `depthUnit`.
QString LayerText(int number, const TElevationLayer& layer, const QString& depthUnit);

// Paints the soil layers as bands with a text line each, the ground
// surface, the water table, the shaft pieces, the depth scale and the
// legend of the pieces' colours. With `omitHatches` the bands are white;
// lines and texts stay.
void DrawElevation(QPainter& canvas, const TElevationSection& section,
                   const TElevationLayout& layout, bool omitHatches);

// Prints the section on a landscape page of `page` (a printer or a PDF
// writer) in the printer layout, writing with `font`; false when the page
// cannot be painted on.
bool PrintElevation(QPagedPaintDevice& page, const TElevationSection& section, UnitSystem units,
                    bool omitHatches, const QFont& font);

// The section fitted into an image of `size` on white, in the screen
// layout; a null image when the section cannot be fitted.
QImage RenderElevationImage(const TElevationSection& section, QSize size, bool omitHatches);
