// The scale of a graph: the data bounds a window shows, rounded outward to
// a step that fits the data's range, and the tick spacing that fits the
// drawing's size and text height.
#pragma once

#include "plot_line.h"

#include <QPoint>

#include <optional>

class TGraphPlot;

// Data bounds of a graph: x from Left to Right; Top is the y at the edge
// where the x axis is labelled, Bottom the y at the opposite edge. Normally
// Top < Bottom; an elevation graph (Yreversed) has Top > Bottom.
struct TFloatRect {
    double Left = 0.0;
    double Right = 0.0;
    double Top = 0.0;
    double Bottom = 0.0;
};

// A pixel rectangle with the edges of a drawing: a frame drawn from
// (Left, Top) to (Right, Bottom) encloses it, both edges included.
struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The ceiling of v if v > 0, otherwise its floor; and the reverse.
double RoundOutward(double v);
double RoundInward(double v);

// The step to which an axis of range `range` (> 0) is rounded: the power of
// ten below the range, or a tenth of it when the range's mantissa is below
// 3 (25 gives 1, 40 gives 10).
double RoundingStep(double range);

// The full view of a graph: every point of every curve, rounded outward to
// each axis's step; without Yreversed both ranges contain 0, with it the
// larger y lies at the x-axis edge. None when an axis has no usable step
// (values too large for their range), as then no view exists.
std::optional<TFloatRect> ComputeBounds(const TGraphPlot& plot);

// Minor tick spacing on each axis and the first and last tick index within
// the bounds: tick i stands at i x spacing, so ticks fall on multiples of
// the spacing, and every fifth tick (index divisible by 5) is a major one
// with a grid line and a label.
struct TPlotMarks {
    TFloatPoint MarkSpacing;
    QPoint Start;
    QPoint Finish;
};

// A spacing rounded to 1, 2, 5 or 10 times its power of ten.
double NiceSpacing(double spacing);

// The ticks of graph area `g` showing `bounds`, with major intervals at
// least 6 text heights `h` apart; none when not one interval fits.
std::optional<TPlotMarks> ComputeMarks(const TPixelRect& g, const TFloatRect& bounds, int h,
                                       bool yReversed);
