// Where a graph's legend box stands, chosen from the curves as drawn: in a
// corner, or else at a side, of the graph area where no curve passes under
// the box; when every such place is crossed, right of the graph area, which
// narrows to leave it room. A legend too tall for the room it has is laid
// out in columns, so that it never runs off the drawing.
#pragma once

#include "draw_area.h"
#include "plot_scale.h"

#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <vector>

class TGraphPlot;

// The rows of a legend as one device draws them.
struct TLegendRows {
    int Count = 0;     // rows listed
    int RowHeight = 1; // pixels from one row to the next
    int Width = 0;     // pixels across one column, its margins included
    int Frame = 0;     // pixels above the first row and below the last together
};

struct TLegendSpot {
    QRect Box;             // where the legend stands, in the surface's pixels
    int Columns = 1;       // the rows fill the columns top to bottom, left to right
    int RowsPerColumn = 0; // rows in a full column
    bool Outside = false;  // right of the graph area, which was narrowed for it
};

// True when the segment from `a` to `b` passes through or touches `r`
// (pixel rectangle, its right and bottom edges included).
bool SegmentMeetsRect(QPoint a, QPoint b, const QRect& r);

// The active visible curves of `plot` in the pixels of `area`, as drawn
// showing `bounds`.
std::vector<QPolygon> CurvePixels(const TDrawArea& area, const TGraphPlot& plot,
                                  const TFloatRect& bounds);

// Chooses the legend's place among the curves `curves` (pixels of `area`),
// keeping `gap` pixels from the graph's frame and from every curve. A
// legend that goes outside narrows the graph area of `area` and moves the
// soil layer band with it.
TLegendSpot PlaceLegend(TDrawArea& area, const std::vector<QPolygon>& curves,
                        const TLegendRows& rows, int gap);

// A legend the user put with its top left corner at `topLeft`: there, in
// columns when it is taller than the surface, and moved back onto it.
TLegendSpot LegendAt(QPoint topLeft, const TLegendRows& rows, const TPixelRect& surface);
