/*
 * Chooses the depth scale's step and lays out its ticks. DepthScaleStep finds the smallest step of
 * 1, 2 or 5 times a power of ten that spans the minimum pixels. DepthScaleTicks splits that step
 * into minor ticks from the ground downward and labels those on whole steps. DepthTickLabel writes
 * each label with the decimals of the step.
 */
#include "elevation_scale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// No scale has more ticks than this, whatever a damaged extent asks for.
constexpr int kMostTicks = 10000;

// Step 0.05: log10 is −1.30, its floor is −2, so 2 decimals; a step of 20 gets 0. The 1e-9 keeps
// an exact power of ten from flooring one decade too low.
int decimalsOf(double step) {
    return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
}

// The mantissa of a nice step: 1, 2 or 5.
int mantissaOf(double step) {
    return static_cast<int>(std::lround(step / std::pow(10.0, std::floor(std::log10(step) + 1e-9))));
}

} // namespace

double DepthScaleStep(double pixelsPerUnit, int minimumPixels) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return 1.0;
    // Example: 12 pixels per unit and a minimum of 50 give least = 4.17 and decade = 1, and the
    // first m reaching 4.17 is 5. A minimum below 1 counts as 1.
    const double least = std::max(1, minimumPixels) / pixelsPerUnit;
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * decade >= least * (1 - 1e-9))
            return m * decade;
    return 10 * decade;
}

std::vector<TDepthTick> DepthScaleTicks(const TAxisMapping& y, double groundY, double bottomDepth,
                                        int minimumPixels) {
    std::vector<TDepthTick> ticks;
    const double step = DepthScaleStep(y.PixelsPerUnit, minimumPixels);
    const int between = mantissaOf(step) == 2 ? 4 : 5;
    const double minor = step / between;
    // The loop makes at most kMostTicks + 1 ticks. The 1e-12 keeps a tick that lands exactly on
    // bottomDepth despite rounding. Example: a step of 2 gives minor ticks every 0.5, labelled on
    // every fourth.
    for (int i = 0; i <= kMostTicks && i * minor <= bottomDepth * (1 + 1e-12); ++i) {
        const double depth = i * minor;
        ticks.push_back({depth, y.ToPixel(groundY + depth), i % between == 0});
    }
    return ticks;
}

QString DepthTickLabel(double depth, double step) {
    return QLocale().toString(depth, 'f', decimalsOf(step));
}

QString DepthScaleTitle(UnitSystem units) {
    return units == UnitSystem::SI ? QStringLiteral("Depth (m)") : QStringLiteral("Depth (ft)");
}
