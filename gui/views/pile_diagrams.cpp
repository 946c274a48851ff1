/*
 * Turns the capacity curves of a graph plot into 3-D outlines and peak labels for the view, plus
 * helpers for the options dialog. BuildPileDiagrams scales all shown curves by one width per
 * value, so the largest magnitude among the first three curves reaches two diameters times the
 * size factor. Each curve becomes line strips in the x–z plane, based at x = D, with depth running
 * along −z. The helpers pick the plot to draw, step the size factor and place the dialog.
 */
#include "pile_diagrams.h"

#include "graph_plot.h"
#include "pixel_rounding.h"
#include "view3d_scene.h"

#include <algorithm>
#include <cmath>

namespace {

// Only the first three curves are used, drawn red, green and blue in curve order.
constexpr int kCurves = 3;
constexpr std::array<TRgba, kCurves> kCurveColours = {
    {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
// The largest magnitude reaches this many diameters times the size factor.
constexpr double kWidthInDiameters = 2.0;
// The peak's value is written half a diameter beyond the curve.
constexpr double kPeakLabelOffsetInDiameters = 0.5;
// Tolerance of the leading digit against the rounding of v / 10^e.
constexpr double kDigitTolerance = 1e-9;

int curveCount(const TGraphPlot& source) {
    return std::min(source.LineCount(), kCurves);
}

// The peak starts at value 0, and only a strictly larger magnitude replaces it, so the first
// occurrence wins. A curve of zeros gives value 0 at depth 0.
TDiagramPeak peakOf(const TLine& curve, const TDiagramPlacement& placement) {
    TDiagramPeak peak;
    for (const TFloatPoint& point : curve.Points())
        if (std::abs(point.x) > std::abs(peak.value))
            peak = {point.x, DiagramDepth(point.y, placement)};
    return peak;
}

// Hidden curves count as well, so hiding one never rescales the others.
double largestMagnitude(const TGraphPlot& source) {
    double V = 0.0;
    for (int k = 0; k < curveCount(source); ++k)
        for (const TFloatPoint& point : source.Lines(k).Points())
            V = std::max(V, std::abs(point.x));
    return V;
}

// One open outline per pair of neighbouring points; the last one closes
// back to the base line.
void addOutline(TPileDiagrams& out, const TLine& curve, const TDiagramPlacement& placement,
                double widthPerValue, TRgba colour) {
    const double base = placement.D;
    const int n = curve.Count();
    for (int j = 0; j + 1 < n; ++j) {
        const TFloatPoint& p0 = curve.Data(j);
        const TFloatPoint& p1 = curve.Data(j + 1);
        const double d0 = DiagramDepth(p0.y, placement);
        const double d1 = DiagramDepth(p1.y, placement);
        // Each strip runs from the base at d1 to the base at d0, out to the value at d0, then to
        // the value at d1. A curve of fewer than two points draws nothing.
        TPrimitive line{TPrimitiveKind::LineStrip,
                        colour,
                        {{base, 0.0, -d1},
                         {base, 0.0, -d0},
                         {base + p0.x * widthPerValue, 0.0, -d0},
                         {base + p1.x * widthPerValue, 0.0, -d1}}};
        if (j + 2 == n)
            line.points.push_back({base, 0.0, -d1});
        out.outlines.push_back(std::move(line));
    }
}

} // namespace

bool TPileDiagramOptions::ShowsCurve(int curve) const {
    switch (curve) {
    case 0:
        return ShowSkinFriction;
    case 1:
        return ShowTipResistance;
    case 2:
        return ShowTotalCapacity;
    default:
        return false;
    }
}

const TGraphPlot& Combineplt(const TGraphPlot& ultimate, const TGraphPlot& factored,
                             const TPileDiagramOptions& options) {
    // Only the value 1 picks the factored plot; any other value picks the ultimate one.
    return options.ShowUltimateResults == 1 ? factored : ultimate;
}

// Example: ValElevation 100 and y = 90 give depth 10, or 7 with Bz = 3. y = 101 gives −4 with Bz =
// 3 and is clamped to 0, but without Bz a negative depth stays.
double DiagramDepth(double y, const TDiagramPlacement& placement) {
    double depth = placement.UseElevation ? placement.ValElevation - y : y;
    if (placement.Bz > 0.0)
        depth = std::max(depth - placement.Bz, 0.0);
    return depth;
}

TPileDiagrams BuildPileDiagrams(const TGraphPlot& source, const TDiagramPlacement& placement,
                                const TPileDiagramOptions& options, const QLocale& locale) {
    TPileDiagrams diagrams;
    const double V = largestMagnitude(source);
    // Example: D = 2 and a factor of 1 give w = 4; with V = 500 that is 0.008 per unit, so a value
    // of 250 reaches 2 units beyond the base.
    const double w = kWidthInDiameters * placement.D * options.UltimateEffectsFactor;
    // Without any value there is no scale: the outlines lie on their base lines.
    const double widthPerValue = V > 0.0 ? w / V : 0.0;
    for (int k = 0; k < curveCount(source); ++k) {
        if (!options.ShowsCurve(k))
            continue;
        const TLine& curve = source.Lines(k);
        addOutline(diagrams, curve, placement, widthPerValue, kCurveColours[k]);
        if (options.ShowUltimateEffectsValues && V > 0.0) {
            const TDiagramPeak peak = peakOf(curve, placement);
            // The label stands at 1.5D plus the scaled peak, half a diameter past the curve's tip,
            // whose base is at D.
            const double x =
                (1.0 + kPeakLabelOffsetInDiameters) * placement.D + peak.value * widthPerValue;
            diagrams.peaks.push_back(
                {{x, 0.0, -peak.depth}, GetValueLabel(peak.value, locale), kCurveColours[k]});
        }
    }
    return diagrams;
}

double StepSizeFactor(double factor, int direction) {
    if (!(factor > 0.0))
        return 1.0;
    const double lg = std::log10(factor);
    // Truncating and then subtracting 1 for negative logs floors lg, except at exact negative
    // powers of ten. There, 0.1 gets e = −2 and m = 10, which is why the step handles m = 10: up
    // gives 0.2, down gives 0.09. The tolerance keeps 0.3 / 0.1 = 2.999… at digit 3.
    const int e = static_cast<int>(std::trunc(lg)) - (lg < 0.0 ? 1 : 0);
    const double d = std::pow(10.0, e);
    const int m = static_cast<int>(std::trunc(factor / d * (1.0 + kDigitTolerance)));
    // 3 steps up to 4, 9 to 10, and 10 (m = 1, d = 10) to 20; 1 steps down to 0.9, and 0.9 (d =
    // 0.1, m = 9) to 0.8.
    if (direction > 0)
        return m == 10 ? 20.0 * d : (m + 1) * d;
    return m == 1 ? 0.9 * d : (m - 1) * d;
}

QPoint PileDiagramsPosition(const QRect& mainWindow, QSize dialog) {
    // Example: a window at (0, 0) of 1000×800 and a dialog of 300×200 give (600, 300). A dialog
    // 600 wide would start at 450, reach 1050, and so moves back to 400. Top and left are not
    // clamped.
    int left = mainWindow.left() + RoundToPixel(0.75 * mainWindow.width()) -
               RoundToPixel(dialog.width() / 2.0);
    int top = mainWindow.top() + RoundToPixel(mainWindow.height() / 2.0) -
              RoundToPixel(dialog.height() / 2.0);
    const int mainBottom = mainWindow.top() + mainWindow.height();
    const int mainRight = mainWindow.left() + mainWindow.width();
    if (top + dialog.height() > mainBottom)
        top = mainBottom - dialog.height();
    if (left + dialog.width() > mainRight)
        left = mainRight - dialog.width();
    return {left, top};
}
