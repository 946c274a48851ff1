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

// Where the legend list stands in its window, and the window's outer size.
// A legend the user placed is printed or saved at the same place in
// proportion; an automatic one is placed anew among the curves as the
// surface draws them.
struct TLegendPlacement {
    QPoint TopLeft;
    QSize Window{1, 1};
    bool Automatic = true;
};

// Paints `plot` showing `bounds` into `area`: white background, axis titles
// and graph title, ticks with dotted grid lines and labels, the active
// visible curves with markers, the legend box when the area prints its
// legend, the soil layer band when shown, and the frame. A legend box that
// finds no free place among the curves narrows the graph to stand right of
// it. A surface smaller than one inch either way stays blank.
void DrawPlot(QPainter& canvas, const TDrawArea& area, const TGraphPlot& plot,
              const TFloatRect& bounds, const TLegendPlacement& legend);

// The font of a soil layer band label: the graph's normal text at its base
// size, made smaller for a label that would be wider than the band.
QFont LayerLabelFont(const TDrawArea& area, const QString& label);

// The pixel of a data point in the graph area, and the data point of a
// pixel ((0, 0) for a pixel left or right of the graph area).
QPoint ToScreen(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, TFloatPoint point);
TFloatPoint ToLogic(const TDrawArea& area, const TFloatRect& bounds, bool xOnTop, QPoint pixel);
