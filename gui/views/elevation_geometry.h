// The elevation view's section: the drilled shaft to true scale in its soil
// profile, as pieces and bands in section units, and how the section is
// fitted into a window and mapped to pixels.
//
// Section units are the project's length units (ft or m). x runs across the
// section with 0 on the shaft axis; y runs downward with y = 0 two shaft
// diameters above the ground surface, so depth d lies at y = d + 2D.
#pragma once

#include "pixel_rounding.h"
#include "units.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

class TGridTable;
class TProgramData;

// One piece of the shaft, a rectangle or trapezoid; drawn P0, P1, P3, P2.
struct TShaftPiece {
    QPointF P0; // upper left
    QPointF P1; // upper right
    QPointF P2; // lower left
    QPointF P3; // lower right
};

// A window onto the section, in section units.
struct TSectionRect {
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
};

// One row of the soil layer table: its soil type code and the depths of its
// top and bottom.
struct TElevationLayer {
    int SoilType = 0;
    double TopDepth = 0;
    double BottomDepth = 0;
};

// The shaft as drawn: what the project gives, with the length the drawing
// uses in place of a missing one.
struct TShaftDimensions {
    double Diameter = 0;     // D, the minimum shaft diameter
    double Length = 0;       // L
    double BaseRatio = 0;    // R, base diameter / shaft diameter
    double BellAngleDeg = 0; // θ, from the vertical
    double TopZone = 0;      // Tz, upper exclusion zone
    double BottomZone = 0;   // Bz, lower exclusion zone
};

// Everything the view draws, built from the project and its layer table.
struct TElevationSection {
    double Diameter = 0;
    double WaterDepth = 0; // the water table below the ground
    UnitSystem Units = UnitSystem::English;
    std::vector<TElevationLayer> Layers;
    std::vector<TShaftPiece> Pieces;
    // The extent of a new view, until a project with layers replaces it.
    TSectionRect Extent{-10, 10, 0, 10};

    double GroundY() const { return 2 * Diameter; }
    double WaterY() const { return GroundY() + WaterDepth; }
    // Depth of the bottom of the last layer; 0 without layers.
    double LastLayerDepth() const { return Layers.empty() ? 0.0 : Layers.back().BottomDepth; }
};

// The layers of the layer table, top down.
std::vector<TElevationLayer> ElevationLayers(const TGridTable& layerTable);

// The dimensions of the project's shaft; without a shaft length (below
// 0.0001, as in design-load projects) the shaft reaches the bottom of the
// last layer.
TShaftDimensions ShaftDimensions(const TProgramData& project, double lastLayerDepth);

// Height of the bell: (R − 1) × D/2 / tan θ, with the degrees turned into
// radians by 3.1416; 0 for a straight shaft (θ ≤ 0 or R ≤ 1).
double BellHeight(double diameter, double baseRatio, double bellAngleDeg);

// The five pieces, in drawing order: the rectangle of half-width 1.5D from
// y = 0 to y = L, the top exclusion zone, the middle, the bottom exclusion
// zone and the bell.
std::vector<TShaftPiece> ShaftPieces(const TShaftDimensions& shaft);

// The pieces' extent down to at least the last layer's bottom, plus 3D
// below.
TSectionRect SectionExtent(const std::vector<TShaftPiece>& pieces, double diameter,
                           double lastLayerDepth);

// The section of the project; without layers it holds neither layers nor
// pieces and keeps the extent `previous`.
TElevationSection BuildElevationSection(const TProgramData& project, const TGridTable& layerTable,
                                        const TSectionRect& previous);

// The extent widened about x = 0 or lengthened downward from y = 0 to the
// client's aspect ratio, so that a section unit has the same length in
// pixels across and down; nothing when the arithmetic fails (a zero or
// non-finite extent). The client must not be empty.
std::optional<TSectionRect> FitToClient(const TSectionRect& extent, QSize client);

// One axis of the section on a device: pixel = OffsetPx + round((v −
// Origin) × PixelsPerUnit), rounding halves to even.
struct TAxisMapping {
    int OffsetPx = 0;
    double Origin = 0;
    double PixelsPerUnit = 1;

    int ToPixel(double v) const;
    double FromPixel(int pixel) const;
};

struct TSectionMapping {
    TAxisMapping X;
    TAxisMapping Y;

    QPoint ToPixel(QPointF p) const { return {X.ToPixel(p.x()), Y.ToPixel(p.y())}; }
};

// The window `shown` stretched over the client area.
TSectionMapping ScreenMapping(const TSectionRect& shown, QSize client);

// The printed page of `page` pixels: y = 0 at a tenth of the height, the
// last layer's bottom at nine tenths, the axis in the middle of the width,
// the same scale across. Nothing when the section has no depth to scale.
std::optional<TSectionMapping> PrinterMapping(const TElevationSection& section, QSize page);

// Depth below the ground at pixel row `pixelY`.
double DepthAtPixel(const TElevationSection& section, const TSectionMapping& mapping, int pixelY);
