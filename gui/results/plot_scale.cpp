/*
 * Derives a graph's full view and its tick marks. ComputeBounds collects every curve point, widens
 * a flat range, and rounds each end outward to a power-of-ten step from RoundingStep. ComputeMarks
 * then divides the view by how many six-text-height intervals fit the graph area. It rounds each
 * interval with NiceSpacing and splits it into five minor ticks, given as integer indices.
 */
#include "plot_scale.h"

#include "graph_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// An axis's range is widened by this much on each side when all its values
// are equal.
constexpr double kEmptyRangeMargin = 0.01;
// Text heights between major ticks.
constexpr int kTextHeightsPerInterval = 6;
constexpr int kMinorPerMajor = 5;
// Tick values within this fraction of a spacing of an end still count as
// inside it, against the rounding of the division.
constexpr double kTickTolerance = 1e-9;

// Both ends start at 0, so without a seed the range always contains 0.
struct Range {
    double minimum = 0.0;
    double maximum = 0.0;

    // The else is enough because minimum never exceeds maximum.
    void add(double v) {
        if (v < minimum)
            minimum = v;
        else if (v > maximum)
            maximum = v;
    }
    // A flat range such as 0..0 becomes -0.01..0.01, so RoundingStep gets a positive range.
    void widenIfEmpty() {
        if (maximum == minimum) {
            maximum += kEmptyRangeMargin;
            minimum -= kEmptyRangeMargin;
        }
    }
};

bool usable(double step) {
    return std::isfinite(step) && step > 0.0;
}

// Tick indices beyond this lie far outside any view a window shows.
constexpr double kMaxTickIndex = 1e9;

// The clamp keeps the int conversion defined for views far beyond any window.
int tickIndex(double v) {
    return static_cast<int>(std::clamp(v, -kMaxTickIndex, kMaxTickIndex));
}
// First and last tick index within lo..hi.
int firstTick(double lo, double spacing) {
    return tickIndex(std::ceil(lo / spacing - kTickTolerance));
}
int lastTick(double hi, double spacing) {
    return tickIndex(std::floor(hi / spacing + kTickTolerance));
}

} // namespace

double RoundOutward(double v) {
    return v > 0.0 ? std::ceil(v) : std::floor(v);
}

double RoundInward(double v) {
    return v > 0.0 ? std::floor(v) : std::ceil(v);
}

double RoundingStep(double range) {
    const double r = std::log10(range);
    const double whole = std::floor(r);
    const double step = std::pow(10.0, whole);
    // For a range of 0.02, the log is -1.699 and the floor is -2, so the step is 0.01; the
    // fraction 0.301 lies below log10(3), which is about 0.477, so the step becomes 0.001.
    return r - whole < std::log10(3.0) ? step / 10.0 : step;
}

std::optional<TFloatRect> ComputeBounds(const TGraphPlot& plot) {
    Range x;
    Range y;
    // Seeding y with the first point keeps 0 out of an elevation graph's range.
    if (plot.Yreversed && plot.LineCount() > 0 && plot.Count() > 0)
        y.minimum = y.maximum = plot.Data(0, 0).y;
    for (int i = 0; i < plot.LineCount(); ++i)
        for (const TFloatPoint& p : plot.Lines(i).Points()) {
            x.add(p.x);
            y.add(p.y);
        }
    x.widenIfEmpty();
    y.widenIfEmpty();
    const double sx = RoundingStep(x.maximum - x.minimum);
    const double sy = RoundingStep(y.maximum - y.minimum);
    if (!usable(sx) || !usable(sy))
        return std::nullopt;
    TFloatRect b;
    // For x from 0 to 37, the step is 10 (fraction 0.568), which gives Left 0 and Right 40.
    b.Left = sx * RoundOutward(x.minimum / sx);
    b.Right = sx * RoundOutward(x.maximum / sx);
    if (plot.Yreversed) {
        b.Top = sy * RoundOutward(y.maximum / sy);
        b.Bottom = sy * RoundInward(y.minimum / sy);
    } else {
        b.Top = sy * RoundOutward(y.minimum / sy);
        b.Bottom = sy * RoundOutward(y.maximum / sy);
    }
    return b;
}

double NiceSpacing(double spacing) {
    const double e = std::pow(10.0, std::floor(std::log10(spacing)));
    // 0.37 gives e 0.1 and f 3, so 0.2; 7 gives 5; 9 gives 10.
    const int f = static_cast<int>(spacing / e);
    if (f <= 1)
        return e;
    if (f <= 4)
        return 2.0 * e;
    if (f <= 8)
        return 5.0 * e;
    return 10.0 * e;
}

std::optional<TPlotMarks> ComputeMarks(const TPixelRect& g, const TFloatRect& b, int h,
                                       bool yReversed) {
    if (h <= 0)
        return std::nullopt;
    // An area 600 pixels wide with h 10 fits 600 / 60 = 10 intervals.
    const int nx = std::abs(g.Right - g.Left) / (kTextHeightsPerInterval * h);
    const int ny = std::abs(g.Bottom - g.Top) / (kTextHeightsPerInterval * h);
    if (nx == 0 || ny == 0)
        return std::nullopt;
    const double majorX = (b.Right - b.Left) / nx;
    const double majorY = (yReversed ? b.Top - b.Bottom : b.Bottom - b.Top) / ny;
    if (!usable(majorX) || !usable(majorY))
        return std::nullopt;
    TPlotMarks marks;
    marks.MarkSpacing = {NiceSpacing(majorX) / kMinorPerMajor,
                         NiceSpacing(majorY) / kMinorPerMajor};
    const double yLow = std::min(b.Top, b.Bottom);
    const double yHigh = std::max(b.Top, b.Bottom);
    marks.Start = {firstTick(b.Left, marks.MarkSpacing.x), firstTick(yLow, marks.MarkSpacing.y)};
    marks.Finish = {lastTick(b.Right, marks.MarkSpacing.x), lastTick(yHigh, marks.MarkSpacing.y)};
    return marks;
}
