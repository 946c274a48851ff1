// DrawPlot: the one drawing of a graph, on whatever surface the painter
// paints: the plot window, a printer page or an image. Only the page
// geometry (TDrawArea) differs between them.
#pragma once

#include "draw_area.h"
#include "plot_scale.h"

#include <QPoint>
#include <QSize>

class QFont;
class QPainter;
class QString;
class TGraphPlot;

// Where the legend list stands in its window, and the window's outer size:
// a printed or saved graph puts its legend box at the same place in
// proportion.
struct TLegendPlacement {
    QPoint TopLeft;
    QSize Window{1, 1};
};

// Paints `plot` showing `bounds` into `area`: white background, axis titles
// and graph title, ticks with dotted grid lines and labels, the active
// visible curves with markers, the legend box when the area prints its
// legend, the soil layer band when shown, and the frame. A surface smaller
// than one inch either way stays blank.
void DrawPlot(QPainter& canvas, const TDrawArea& area, const TGraphPlot& plot,
              const TFloatRect& bounds, const TLegendPlacement& legend);

// The font of a soil layer band label: the graph's normal text at its base
// size, made smaller for a label that would be wider than the band.
QFont LayerLabelFont(const TDrawArea& area, const QString& label);

// The pixel of a data point in the graph area, and the data point of a
// pixel ((0, 0) for a pixel left or right of the graph area).
QPoint ToScreen(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, TFloatPoint point);
TFloatPoint ToLogic(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, QPoint pixel);
