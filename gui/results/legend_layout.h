// The size of a graph's legend list: one row per active curve, in the
// legend font of LegendFont points scaled by the text size; rows 3/2 of
// the font's point size high; wide enough for the widest name with its
// visibility mark " *" and a quarter inch, never narrower than `minimumWidth`;
// a frame of 3 pixels.
#pragma once

#include "legend_placement.h"

#include <QFont>
#include <QSize>

class TGraphPlot;

QFont LegendListFont(int points);
int LegendItemHeight(int points);
TLegendRows LegendListRows(const TGraphPlot& plot, int points, int pixelsPerInch,
                           int minimumWidth);
// The list in one column.
QSize LegendListSize(const TLegendRows& rows);
