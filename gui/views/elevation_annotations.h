// What the elevation view writes over its section so that it reads on its
// own: the depth scale along the left edge of the bands, the water table
// with its mark and depth, and the legend of the shaft pieces' colours.
#pragma once

#include "elevation_geometry.h"

#include <QColor>

#include <cstddef>

class QFontMetrics;
class QPainter;
struct TElevationLayout;

// Fill colour of shaft piece `piece` in the order of ShaftPieces.
QColor ShaftPieceColour(std::size_t piece);

// The width of the depth scale's strip in `metrics`' text, at `scale`
// device pixels per screen pixel: title, labels and ticks.
int DepthScaleWidth(const QFontMetrics& metrics, double scale);

// The scale runs down the bands' left edge from the ground to the layout's
// last row: ticks, depths and its title with the unit, left of the edge.
void DrawDepthScale(QPainter& canvas, const TElevationSection& section,
                    const TElevationLayout& layout);

// A line across the bands at the water table's depth with the inverted
// triangle that marks it, right of the shaft, and its depth; nothing when
// it lies below the drawing.
void DrawWaterTable(QPainter& canvas, const TElevationSection& section,
                    const TElevationLayout& layout);

// A box in the lower right corner that says what each colour of the shaft
// is.
void DrawPieceLegend(QPainter& canvas, const TElevationLayout& layout);
