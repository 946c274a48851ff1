// Point markers of curves and legend rows: an outline polygon of 1/32 inch
// radius in the current pen. Shape m = (n mod 10) + 1 for curve n: 1 a
// triangle pointing down, 2 a square, 3 to 10 the regular m-gon with a
// vertex at the top (3 a triangle up, 4 a diamond, ... 10 a decagon).
#pragma once

#include <QPoint>

class QPainter;

void DrawMarker(QPainter& canvas, QPoint centre, int curveIndex, QPoint pixelsPerInch);
