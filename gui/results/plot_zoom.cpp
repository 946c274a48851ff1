/*
 * Converts mouse gestures on the plot window into new views. Pixels are first clamped into the
 * graph area and turned into data values with ToLogic, and each axis is then zoomed on its own.
 * ZoomAxis enforces a minimum width of 1/20 of the full range, and ZoomOutAxis doubles the width.
 * Both keep the current view's direction.
 */
#include "plot_zoom.h"

#include "draw_plot.h"

#include <algorithm>
#include <cmath>

namespace {

TAxisRange oriented(double low, double high, const TAxisRange& current) {
    // A reversed axis (From > To) stays reversed, so elevation graphs keep their orientation.
    return current.From > current.To ? TAxisRange{high, low} : TAxisRange{low, high};
}

TAxisRange xAxis(const TFloatRect& r) {
    return {r.Left, r.Right};
}
TAxisRange yAxis(const TFloatRect& r) {
    return {r.Top, r.Bottom};
}
TFloatRect view(TAxisRange x, TAxisRange y) {
    return {x.From, x.To, y.From, y.To};
}

} // namespace

bool InsideArea(const TPixelRect& area, QPoint pixel) {
    return pixel.x() >= area.Left && pixel.x() <= area.Right && pixel.y() >= area.Top &&
           pixel.y() <= area.Bottom;
}

QPoint ClampToArea(const TPixelRect& area, QPoint pixel) {
    // Taking the max keeps std::clamp's bounds ordered even on an inverted area.
    return {std::clamp(pixel.x(), area.Left, std::max(area.Left, area.Right)),
            std::clamp(pixel.y(), area.Top, std::max(area.Top, area.Bottom))};
}

TAxisRange ZoomAxis(double a, double b, TAxisRange current, TAxisRange full) {
    double low = std::min(a, b);
    double high = std::max(a, b);
    const double fullLow = std::min(full.From, full.To);
    const double fullHigh = std::max(full.From, full.To);
    const double fullSize = fullHigh - fullLow;
    // With full range 0..100 the minimum width is 5, so a drag from 10 to 12 becomes 8.5..13.5,
    // and a drag from 0 to 1 becomes 0..5 after being shifted back inside the range.
    if (fullSize > kZoomLimit * (high - low)) {
        const double width = fullSize / kZoomLimit;
        low = (low + high) / 2.0 - width / 2.0;
        high = low + width;
        if (low < fullLow) {
            low = fullLow;
            high = fullLow + width;
        } else if (high > fullHigh) {
            high = fullHigh;
            low = fullHigh - width;
        }
    }
    return oriented(low, high, current);
}

TAxisRange ZoomOutAxis(double at, TAxisRange current, TAxisRange full) {
    const double fullLow = std::min(full.From, full.To);
    const double fullHigh = std::max(full.From, full.To);
    // With full range 0..100 and a current view of 40..60, half is 20; a click at 10 is clamped to
    // the centre 20, which gives 0..40.
    const double half = std::min(std::abs(current.To - current.From), (fullHigh - fullLow) / 2.0);
    // The max keeps clamp's lower bound no higher than its upper bound when rounding makes half
    // slightly exceed half the full range.
    const double centre = std::clamp(at, fullLow + half, std::max(fullLow + half, fullHigh - half));
    return oriented(centre - half, centre + half, current);
}

std::optional<TFloatRect> ZoomIn(const TDrawArea& area, const TFloatRect& current,
                                 const TFloatRect& full, bool xOnTop, QPoint origin,
                                 QPoint release) {
    // A drag that does not change the row or column spans no area on one axis, so no zoom is made.
    if (release.x() == origin.x() || release.y() == origin.y())
        return std::nullopt;
    const TPixelRect& g = area.GraphArea;
    // Clamping both ends means a drag that leaves the graph stops at its edge.
    const TFloatPoint a = ToLogic(area, current, xOnTop, ClampToArea(g, origin));
    const TFloatPoint b = ToLogic(area, current, xOnTop, ClampToArea(g, release));
    return view(ZoomAxis(a.x, b.x, xAxis(current), xAxis(full)),
                ZoomAxis(a.y, b.y, yAxis(current), yAxis(full)));
}

TFloatRect ZoomOut(const TDrawArea& area, const TFloatRect& current, const TFloatRect& full,
                   bool xOnTop, QPoint at) {
    const TFloatPoint p = ToLogic(area, current, xOnTop, ClampToArea(area.GraphArea, at));
    return view(ZoomOutAxis(p.x, xAxis(current), xAxis(full)),
                ZoomOutAxis(p.y, yAxis(current), yAxis(full)));
}
