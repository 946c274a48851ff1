// The view arithmetic of the plot window's mouse: a zoom rectangle becomes
// the new view, a right click doubles the view around a point, both kept
// within the full view the window opened with.
#pragma once

#include "draw_area.h"
#include "plot_scale.h"

#include <QPoint>

#include <optional>

// A zoom never shows less than this fraction of the full range of an axis.
inline constexpr double kZoomLimit = 20.0;

// One axis of a view: From at the edge where the axis starts (Left, or Top
// of the y axis), To at the other; From > To on a reversed (elevation) axis.
struct TAxisRange {
    double From = 0.0;
    double To = 0.0;
};

bool InsideArea(const TPixelRect& area, QPoint pixel);
// The pixel moved onto the nearest pixel of `area`, edges included.
QPoint ClampToArea(const TPixelRect& area, QPoint pixel);

// The range between the values a and b in the orientation of `current`:
// at least 1/20 of `full` wide, centred on the middle of a..b, and shifted
// back inside `full` when that widening crosses an end.
TAxisRange ZoomAxis(double a, double b, TAxisRange current, TAxisRange full);
// Twice `current` (at most `full`) around `at`, kept inside `full`.
TAxisRange ZoomOutAxis(double at, TAxisRange current, TAxisRange full);

// The view of a zoom rectangle dragged from `origin` to `release` on a
// drawing `area` that shows `view` of the full view `full`; none when the
// release lies on the pixel row or column of the origin.
std::optional<TFloatRect> ZoomIn(const TDrawArea& area, const TFloatRect& view,
                                 const TFloatRect& full, bool xOnTop, QPoint origin,
                                 QPoint release);
// The view after a right click at `at`: each axis twice as wide, up to the
// full view, centred on the clicked value as far as the full view allows.
TFloatRect ZoomOut(const TDrawArea& area, const TFloatRect& view, const TFloatRect& full,
                   bool xOnTop, QPoint at);
