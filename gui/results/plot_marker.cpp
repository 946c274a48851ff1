/*
 * Builds a marker outline by turning a list of vertex angles into pixel points around the centre.
 */
#include "plot_marker.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kShapes = 10;
// At 96 pixels per inch this radius is 3 pixels.
constexpr double kRadiusInches = 1.0 / 32.0;

// Vertex angles in degrees, clockwise from straight up, closed back to the
// first.
std::vector<double> shapeAngles(int shape) {
    if (shape == 1)
        return {180, 300, 60, 180};
    if (shape == 2)
        return {45, 135, 225, 315, 45};
    std::vector<double> angles;
    // The loop runs shape + 1 times, so the final angle of 360 closes the outline at the first
    // vertex. Shape 4 gives 0, 90, 180, 270 and 360: a diamond.
    for (int k = 0; k <= shape; ++k)
        angles.push_back(k * 360.0 / shape);
    return angles;
}

int rounded(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

void DrawMarker(QPainter& canvas, QPoint centre, int curveIndex, QPoint pixelsPerInch) {
    const double rx = pixelsPerInch.x() * kRadiusInches;
    const double ry = pixelsPerInch.y() * kRadiusInches;
    QPolygon outline;
    for (double degrees : shapeAngles(curveIndex % kShapes + 1)) {
        const double a = degrees * std::numbers::pi / 180.0;
        // Sine for x and minus cosine for y put 0 degrees at the top and turn clockwise, since
        // screen y grows downward. The separate radii keep markers round at unequal resolutions.
        // Example: 90 degrees at 96 ppi gives (centre.x + 3, centre.y).
        outline << QPoint(centre.x() + rounded(std::sin(a) * rx),
                          centre.y() - rounded(std::cos(a) * ry));
    }
    // drawPolyline draws only the outline, so the painter's brush never fills the marker.
    canvas.drawPolyline(outline);
}
