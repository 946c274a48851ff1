/*
 * Builds the elevation section from the project and its layer table, and maps it onto a device.
 * BuildElevationSection reads the layers top down and derives the shaft's dimensions, taking the
 * last layer's depth as the length when the project gives none. It turns those dimensions into
 * five pieces and takes their extent, plus three diameters below. FitToClient then stretches that
 * extent to the window's aspect ratio. ScreenMapping or PrinterMapping turn section units into
 * pixels through TAxisMapping, and DepthAtPixel goes back from a pixel row to a depth below the
 * ground.
 */
#include "elevation_geometry.h"

#include "program_data.h"
#include "project_tables.h"

#include <algorithm>
#include <cmath>

namespace {

// A shaft length below this is no length: the design load decides it.
constexpr double kNoLength = 0.0001;
// The bell angle is turned into radians with this value of π.
constexpr double kPi = 3.1416;
// Catches the infinities and NaNs that a zero height or span produces in the aspect divisions
// below.
bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A piece given by its half-widths at top and bottom and its y range.
TShaftPiece piece(double topHalfWidth, double bottomHalfWidth, double top, double bottom) {
    return {{-topHalfWidth, top},
            {topHalfWidth, top},
            {-bottomHalfWidth, bottom},
            {bottomHalfWidth, bottom}};
}

} // namespace

// Each layer's top is the previous row's bottom, and the first starts at depth 0: bottoms 5 and 12
// give layers 0–5 and 5–12. The bottoms are taken as the table holds them.
std::vector<TElevationLayer> ElevationLayers(const TGridTable& layerTable) {
    std::vector<TElevationLayer> layers;
    double top = 0.0;
    for (int row = 0; row < layerTable.RowCount(); ++row) {
        const double bottom = layerTable.GetFloatValue(TProjectTables::kLayerBottom, row);
        layers.push_back({layerTable.GetIntValue(TProjectTables::kSoilType, row), top, bottom});
        top = bottom;
    }
    return layers;
}

TShaftDimensions ShaftDimensions(const TProgramData& project, double lastLayerDepth) {
    return {.Diameter = project.DSTART,
            .Length = project.PD < kNoLength ? lastLayerDepth : project.PD,
            .BaseRatio = project.RATIO,
            .BellAngleDeg = project.BELANGL,
            .TopZone = project.TOPLENG,
            .BottomZone = project.BS};
}

// D = 2, R = 3 and θ = 45° give (3 − 1) × 0.5 × 2 / tan(45°), about 2 units of bell.
double BellHeight(double diameter, double baseRatio, double bellAngleDeg) {
    if (bellAngleDeg <= 0 || baseRatio <= 1)
        return 0.0;
    return (baseRatio - 1) * 0.5 * diameter / std::tan(bellAngleDeg * kPi / 180);
}

std::vector<TShaftPiece> ShaftPieces(const TShaftDimensions& shaft) {
    const double d = shaft.Diameter;
    const double bell = BellHeight(d, shaft.BaseRatio, shaft.BellAngleDeg);
    // The middle piece gets whatever is left of L after the two zones and the bell. With D = 2, L
    // = 30, Tz = 5, Bz = 2 and no bell, it is 23, and the pieces run 4–9, 9–32, 32–34, and 34–34
    // for the bell.
    const double middle = shaft.Length - shaft.TopZone - shaft.BottomZone - bell;
    // The shaft starts at the ground, y = 2D, while the wide rectangle runs from y = 0 to y = L.
    const double top = 2 * d;
    const double middleTop = top + shaft.TopZone;
    const double bottomZoneTop = middleTop + middle;
    const double bellTop = bottomZoneTop + shaft.BottomZone;
    return {
        piece(1.5 * d, 1.5 * d, 0.0, shaft.Length),
        piece(d / 2, d / 2, top, middleTop),
        piece(d / 2, d / 2, middleTop, bottomZoneTop),
        piece(d / 2, d / 2, bottomZoneTop, bellTop),
        piece(d / 2, shaft.BaseRatio * d / 2, bellTop, bellTop + bell),
    };
}

TSectionRect SectionExtent(const std::vector<TShaftPiece>& pieces, double diameter,
                           double lastLayerDepth) {
    // Starting from the first piece's top edge needs at least one piece. Starting Bottom at
    // lastLayerDepth keeps that y in the extent even when the pieces end above it.
    TSectionRect extent{pieces.front().P0.x(), pieces.front().P1.x(), pieces.front().P0.y(),
                        lastLayerDepth};
    for (const TShaftPiece& p : pieces) {
        extent.Left = std::min({extent.Left, p.P0.x(), p.P2.x()});
        extent.Right = std::max({extent.Right, p.P1.x(), p.P3.x()});
        extent.Top = std::min({extent.Top, p.P0.y(), p.P1.y()});
        extent.Bottom = std::max({extent.Bottom, p.P2.y(), p.P3.y()});
    }
    extent.Bottom += 3 * diameter;
    return extent;
}

TElevationSection BuildElevationSection(const TProgramData& project, const TGridTable& layerTable,
                                        const TSectionRect& previous) {
    TElevationSection section;
    section.Diameter = project.DSTART;
    section.WaterDepth = project.WTD;
    section.Units = project.Units();
    section.Layers = ElevationLayers(layerTable);
    section.Extent = previous;
    // With no layers there are no pieces to measure, so the early return leaves the extent at
    // `previous`.
    if (section.Layers.empty())
        return section;
    const double last = section.LastLayerDepth();
    section.Pieces = ShaftPieces(ShaftDimensions(project, last));
    section.Extent = SectionExtent(section.Pieces, section.Diameter, last);
    return section;
}

// Example: a client of 800×400 (aspect 2) and an extent of −3..3 by 0..40 (aspect 0.15) give a =
// 13.3. Left and right become −40..40, and 80 across over 40 down matches the client.
std::optional<TSectionRect> FitToClient(const TSectionRect& extent, QSize client) {
    const double clientAspect = double(client.width()) / client.height();
    const double extentAspect = (extent.Right - extent.Left) / (extent.Bottom - extent.Top);
    const double a = clientAspect / extentAspect;
    if (!allFinite({clientAspect, extentAspect, a}) || a <= 0)
        return std::nullopt;
    TSectionRect shown = extent;
    if (a >= 1) {
        shown.Left *= a;
        shown.Right *= a;
    } else {
        // The extent is wider than the client, so y is scaled instead, about y = 0.
        shown.Top /= a;
        shown.Bottom /= a;
    }
    if (!allFinite({shown.Left, shown.Right, shown.Top, shown.Bottom}) ||
        shown.Right <= shown.Left || shown.Bottom <= shown.Top)
        return std::nullopt;
    return shown;
}

// RoundToPixel clamps to ±1e8 before rounding, so far-off values stay within an int.
int TAxisMapping::ToPixel(double v) const {
    return OffsetPx + RoundToPixel((v - Origin) * PixelsPerUnit);
}

double TAxisMapping::FromPixel(int pixel) const {
    return Origin + (pixel - OffsetPx) / PixelsPerUnit;
}

// The pixel offset is 0, so shown.Left lands on column 0 and shown.Top on row 0. After
// FitToClient, both axes get the same pixels per unit.
TSectionMapping ScreenMapping(const TSectionRect& shown, QSize client) {
    return {{0, shown.Left, client.width() / (shown.Right - shown.Left)},
            {0, shown.Top, client.height() / (shown.Bottom - shown.Top)}};
}

std::optional<TSectionMapping> PrinterMapping(const TElevationSection& section, QSize page) {
    const double width = page.width();
    const double height = page.height();
    // Example: a page 1000 high, D = 2 and a last depth of 36 give 0.8 × 1000 / 40 = 20 pixels per
    // unit, so y = 0 falls on row 100 and y = 40 on row 900. A zero denominator gives a non-finite
    // value and no mapping.
    const double pixelsPerUnit = 0.8 * height / (section.GroundY() + section.LastLayerDepth());
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0)
        return std::nullopt;
    return TSectionMapping{{RoundToPixel(0.5 * width), 0.0, pixelsPerUnit},
                           {RoundToPixel(0.1 * height), 0.0, pixelsPerUnit}};
}

// Inverts the Y mapping, then subtracts the ground's y to turn a section y into a depth.
double DepthAtPixel(const TElevationSection& section, const TSectionMapping& mapping, int pixelY) {
    return mapping.Y.FromPixel(pixelY) - section.GroundY();
}
