#include "legend_placement.h"

#include "draw_plot.h"
#include "graph_plot.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The places tried inside the graph area, in order: the lower right corner
// (where a legend has always stood), the other corners, then the middles of
// the sides. Each is a fraction of the free room left of and above the box.
constexpr std::array<QPointF, 8> kInsidePlaces = {
    QPointF{1, 1},   QPointF{1, 0},   QPointF{0, 1},   QPointF{0, 0},
    QPointF{1, 0.5}, QPointF{0, 0.5}, QPointF{0.5, 1}, QPointF{0.5, 0},
};

bool CurvesMeetRect(const std::vector<QPolygon>& curves, const QRect& r) {
    for (const QPolygon& curve : curves) {
        if (curve.size() == 1 && r.contains(curve.front()))
            return true;
        for (qsizetype j = 1; j < curve.size(); ++j)
            if (SegmentMeetsRect(curve[j - 1], curve[j], r))
                return true;
    }
    return false;
}

int LegendHeight(const TLegendRows& rows, int rowsPerColumn) {
    return rowsPerColumn * rows.RowHeight + rows.Frame;
}

// The first place inside the graph area whose box, widened by half the
// gap for the curves' markers, no curve meets.
std::optional<QRect> FreePlace(const TPixelRect& g, const std::vector<QPolygon>& curves,
                               QSize box, int gap) {
    const int roomX = g.Right - g.Left - 2 * gap - box.width();
    const int roomY = g.Bottom - g.Top - 2 * gap - box.height();
    if (roomX < 0 || roomY < 0)
        return std::nullopt;
    for (const QPointF& place : kInsidePlaces) {
        const QRect r(QPoint(g.Left + gap + qRound(place.x() * roomX),
                             g.Top + gap + qRound(place.y() * roomY)),
                      box);
        if (!CurvesMeetRect(curves, r.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2)))
            return r;
    }
    return std::nullopt;
}

// As many columns as a box of `rows` needs to fit `height`.
TLegendSpot InColumns(const TLegendRows& rows, int height) {
    const int fitting = std::max(1, (height - rows.Frame) / std::max(1, rows.RowHeight));
    TLegendSpot spot;
    spot.Columns = std::max(1, (rows.Count + fitting - 1) / fitting);
    spot.RowsPerColumn = (rows.Count + spot.Columns - 1) / spot.Columns;
    spot.Box.setSize(QSize(spot.Columns * rows.Width, LegendHeight(rows, spot.RowsPerColumn)));
    return spot;
}

// Right of the graph and its layer band, as high as the graph area, in as
// many columns as that height needs; the graph and the band move left by
// the box's width and the gap.
TLegendSpot OutsidePlace(TDrawArea& area, const TLegendRows& rows, int gap) {
    TPixelRect& g = area.GraphArea;
    TPixelRect& band = area.LayersArea;
    const bool hasBand = band.Right > g.Right;
    TLegendSpot spot = InColumns(rows, g.Bottom - g.Top);
    spot.Outside = true;
    spot.Box.moveTopRight(QPoint((hasBand ? band.Right : g.Right) - 1, g.Top));
    const int shift = spot.Box.width() + gap;
    g.Right -= shift;
    if (hasBand) {
        band.Left -= shift;
        band.Right -= shift;
    }
    return spot;
}

// Keeps the box on the surface, its top left corner in view first.
QRect KeptOnSurface(QRect box, const TPixelRect& s) {
    box.moveRight(std::min(box.right(), s.Right - 1));
    box.moveBottom(std::min(box.bottom(), s.Bottom - 1));
    box.moveLeft(std::max(box.left(), s.Left));
    box.moveTop(std::max(box.top(), s.Top));
    return box;
}

} // namespace

bool SegmentMeetsRect(QPoint a, QPoint b, const QRect& r) {
    // Liang-Barsky: the part of the segment a + t (b - a), 0 <= t <= 1,
    // inside each edge's half-plane p t <= q.
    double t0 = 0.0;
    double t1 = 1.0;
    const auto clip = [&](double p, double q) {
        if (p == 0.0)
            return q >= 0.0;
        const double t = q / p;
        if (p < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    return clip(-dx, a.x() - r.left()) && clip(dx, r.right() - a.x()) &&
           clip(-dy, a.y() - r.top()) && clip(dy, r.bottom() - a.y());
}

std::vector<QPolygon> CurvePixels(const TDrawArea& area, const TGraphPlot& plot,
                                  const TFloatRect& bounds) {
    std::vector<QPolygon> curves;
    if (plot.Count() < 2)
        return curves;
    for (int i = 0; i < plot.LineCount(); ++i) {
        const TLine& line = plot.Lines(i);
        if (!line.Active || !line.Visible)
            continue;
        QPolygon& curve = curves.emplace_back();
        for (const TFloatPoint& point : line.Points())
            curve << ToScreen(area, bounds, plot.XOnTop, point);
    }
    return curves;
}

TLegendSpot PlaceLegend(TDrawArea& area, const std::vector<QPolygon>& curves,
                        const TLegendRows& rows, int gap) {
    const QSize box(rows.Width, LegendHeight(rows, rows.Count));
    TLegendSpot spot;
    if (const auto inside = FreePlace(area.GraphArea, curves, box, gap)) {
        spot.Box = *inside;
        spot.RowsPerColumn = rows.Count;
    } else {
        spot = OutsidePlace(area, rows, gap);
    }
    spot.Box = KeptOnSurface(spot.Box, area.Bounds);
    return spot;
}

TLegendSpot LegendAt(QPoint topLeft, const TLegendRows& rows, const TPixelRect& surface) {
    TLegendSpot spot = InColumns(rows, surface.Bottom - surface.Top);
    spot.Box.moveTopLeft(topLeft);
    spot.Box = KeptOnSurface(spot.Box, surface);
    return spot;
}
