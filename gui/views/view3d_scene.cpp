/*
 * Turns a project's shaft and soil-layer data into the 3-D view's geometry and labels.
 * SceneInputOf copies the values needed from the project and the layer table, and GetMaxDims
 * derives from that input the scene box that OrthoDepth and FitScale turn into the projection
 * depth and the pixels per model unit. The Draw functions build primitive lists from the input and
 * the box: the shaft as tubes, discs and rings along negative z, the water table as a two-sided
 * plane with a grid of markers, and one box per layer. The label functions place depth values and
 * soil names at corners of the same box, and every round shape is built from one shared 20-segment
 * circle helper.
 */
#include "view3d_scene.h"

#include "program_data.h"
#include "project_tables.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr TRgba kOrange{1.0, 0.5, 0.0};
constexpr TRgba kDarkGrey{0.25, 0.25, 0.25};
constexpr TRgba kZoneWithBell{0.25, 0.25, 0.0};
constexpr TRgba kZoneStraight{0.5, 0.5, 0.0};
constexpr TRgba kWaterEdge{0.0, 0.0, 1.0};
constexpr TRgba kWaterPlane{0.0, 0.0, 1.0, 0.75};
constexpr TRgba kMarkerFace{0.0, 0.0, 1.0, 0.5};
constexpr TRgba kBlack{0.0, 0.0, 0.0};
// Layer boxes keep their row colour but take this opacity for their faces, while their edges stay
// fully opaque.
constexpr double kLayerFaceAlpha = 0.5;

// The half-widths of the scene box in diameters; the water markers' spacing
// across the box in diameters.
constexpr double kHalfWidthInDiameters = 12.5;
// With Y always 12.5 D, five markers 6 D apart run in y from -Y + D/2 to -Y + D/2 + 24 D, which
// ends D/2 inside the far edge.
constexpr double kMarkerSpacingInDiameters = 6.0;
constexpr int kMarkersPerSide = 5;
// Round shapes are drawn with this many segments.
constexpr int kRoundSegments = 20;
// The bell angle is turned into radians with this value of pi.
constexpr double kBellPi = 3.14;
// The projection's depth range in multiples of the half surface.
constexpr double kDepthRangeFactor = 640.0;
// Pixels left free around the scene box at each side, both sides together.
constexpr int kFitMargin = 50;

// The bottom of the last row in table order, not the largest bottom over all rows; 0 when the
// table has no rows.
double lastLayerBottom(const TSceneInput& input) {
    return input.rows.empty() ? 0.0 : input.rows.back().bottom;
}

// Point `segment` of kRoundSegments on a circle at z = -depth. Segment 20 lands on segment 0
// again, so callers can use k + 1 for the last wedge. Example: diameter 2, segment 5 gives angle
// pi/2 and the point (0, 1, -depth).
TVec3 onCircle(double diameter, double depth, int segment) {
    const double angle = 2.0 * std::numbers::pi * segment / kRoundSegments;
    return {diameter / 2.0 * std::cos(angle), diameter / 2.0 * std::sin(angle), -depth};
}

// Adds the quadrilateral a b c d (counter-clockwise from its visible side)
// as two triangles.
void addQuad(TPrimitive& faces, const TVec3& a, const TVec3& b, const TVec3& c, const TVec3& d) {
    // Both triangles keep the order a b c d, so the two halves show the same visible side.
    faces.points.insert(faces.points.end(), {a, b, c, a, c, d});
}

// Twenty points at the given depth; the LineLoop kind joins the last point back to the first.
TPrimitive ring(double diameter, double depth, TRgba colour = kOrange) {
    TPrimitive loop{TPrimitiveKind::LineLoop, colour, {}};
    for (int k = 0; k < kRoundSegments; ++k)
        loop.points.push_back(onCircle(diameter, depth, k));
    return loop;
}

// A horizontal disc facing up (the shaft's top) or down (its base).
TPrimitive disc(double diameter, double depth, bool facingUp, TRgba colour) {
    TPrimitive faces{TPrimitiveKind::Triangles, colour, {}};
    const TVec3 centre{0.0, 0.0, -depth};
    for (int k = 0; k < kRoundSegments; ++k) {
        const TVec3 a = onCircle(diameter, depth, k);
        const TVec3 b = onCircle(diameter, depth, k + 1);
        // A fan from the centre: a then b runs counter-clockwise seen from above, so facingUp
        // keeps that order and a face looking down swaps it.
        faces.points.insert(faces.points.end(), {centre, facingUp ? a : b, facingUp ? b : a});
    }
    return faces;
}

// An open tube, or a truncated cone, from `topDiameter` at `topDepth` to
// `bottomDiameter` at `bottomDepth`, its faces wound outward.
TPrimitive tube(double topDiameter, double topDepth, double bottomDiameter, double bottomDepth,
                TRgba colour) {
    TPrimitive faces{TPrimitiveKind::Triangles, colour, {}};
    // Quad k runs top k, bottom k, bottom k + 1, top k + 1; equal diameters give a cylinder,
    // unequal ones a cone section such as the bell.
    for (int k = 0; k < kRoundSegments; ++k)
        addQuad(faces, onCircle(topDiameter, topDepth, k), onCircle(bottomDiameter, bottomDepth, k),
                onCircle(bottomDiameter, bottomDepth, k + 1),
                onCircle(topDiameter, topDepth, k + 1));
    return faces;
}

// The faces (wound outward) and the twelve edges of an axis-aligned box.
void addBox(std::vector<TPrimitive>& out, TVec3 low, TVec3 high, TRgba edgeColour,
            TRgba faceColour) {
    // Faces take faceColour and edges edgeColour, so a layer box can have translucent faces with
    // opaque edges.
    const double x0 = low.x, y0 = low.y, z0 = low.z, x1 = high.x, y1 = high.y, z1 = high.z;
    TPrimitive faces{TPrimitiveKind::Triangles, faceColour, {}};
    addQuad(faces, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}); // top
    addQuad(faces, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}); // bottom
    addQuad(faces, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}); // front (-y)
    addQuad(faces, {x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}); // back (+y)
    addQuad(faces, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}); // right (+x)
    addQuad(faces, {x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}); // left (-x)
    TPrimitive edges{TPrimitiveKind::Lines, edgeColour, {}};
    // The four edges around the bottom and the four around the top, as point pairs for Lines.
    for (const double z : {z0, z1})
        edges.points.insert(edges.points.end(), {{x0, y0, z},
                                                 {x1, y0, z},
                                                 {x1, y0, z},
                                                 {x1, y1, z},
                                                 {x1, y1, z},
                                                 {x0, y1, z},
                                                 {x0, y1, z},
                                                 {x0, y0, z}});
    // The four vertical edges, one per corner, which make twelve with the rings above.
    for (const double x : {x0, x1})
        for (const double y : {y0, y1})
            edges.points.insert(edges.points.end(), {{x, y, z0}, {x, y, z1}});
    // The edges go into the list before the faces, so they come first in drawing order.
    out.push_back(std::move(edges));
    out.push_back(std::move(faces));
}

// An upside-down square pyramid with its apex at `apex` and its base, of
// side `side`, at the height `side` above it.
void addMarker(std::vector<TPrimitive>& out, TVec3 apex, double side) {
    // Example: side 1 with the apex at (0, 0, -5) puts the base corners at x, y = -0.5 or 0.5 and
    // z = -4.
    const double h = side / 2.0;
    const double z = apex.z + side;
    const std::array<TVec3, 4> base = {
        TVec3{apex.x - h, apex.y - h, z}, TVec3{apex.x + h, apex.y - h, z},
        TVec3{apex.x + h, apex.y + h, z}, TVec3{apex.x - h, apex.y + h, z}};
    TPrimitive faces{TPrimitiveKind::Triangles, kMarkerFace, {}};
    TPrimitive outline{TPrimitiveKind::Lines, kWaterEdge, {}};
    for (std::size_t i = 0; i < base.size(); ++i) {
        const TVec3& next = base[(i + 1) % base.size()];
        // Each side triangle runs apex, next corner, corner; the outline adds the edge from the
        // apex to the corner and the base edge from the corner to the next, eight lines in all.
        faces.points.insert(faces.points.end(), {apex, next, base[i]});
        outline.points.insert(outline.points.end(), {apex, base[i], base[i], next});
    }
    // The base quad closes the pyramid at its top.
    addQuad(faces, base[0], base[1], base[2], base[3]);
    out.push_back(std::move(outline));
    out.push_back(std::move(faces));
}

} // namespace

// Copies the values field by field; UseElevation becomes true only for the value 1. Each table row
// gives one TSoilRow in table order, holding its soil type code and its bottom depth.
TSceneInput SceneInputOf(const TProgramData& project, const TGridTable& layers) {
    TSceneInput input;
    input.DSTART = project.DSTART;
    input.RATIO = project.RATIO;
    input.BELANGL = project.BELANGL;
    input.TOPLENG = project.TOPLENG;
    input.BS = project.BS;
    input.WTD = project.WTD;
    input.PD = project.PD;
    input.METHOD = project.METHOD;
    input.UseElevation = project.UseElevation == 1;
    input.ValElevation = project.ValElevation;
    for (int row = 0; row < layers.RowCount(); ++row)
        input.rows.push_back({layers.GetIntValue(TProjectTables::kSoilType, row),
                              layers.GetFloatValue(TProjectTables::kLayerBottom, row)});
    return input;
}

double ShaftLength(const TSceneInput& input) {
    // METHOD 1 takes the last row's bottom, 0 with no rows; any other METHOD takes PD.
    return input.METHOD == 1 ? lastLayerBottom(input) : input.PD;
}

TSceneBox GetMaxDims(const TSceneInput& input) {
    TSceneBox box;
    box.X = kHalfWidthInDiameters * input.DSTART;
    // A positive water-table depth larger than 12.5 D widens X but not Y, so the water plane and
    // its markers then stretch along x only.
    if (input.WTD > 0.0 && input.WTD > box.X)
        box.X = input.WTD;
    box.Y = kHalfWidthInDiameters * input.DSTART;
    // Zd covers the deeper of the shaft and the layer table. Example: D = 3, PD = 40, METHOD 2 and
    // no rows give X = Y = 37.5, Zd = 40, p = 80, depthWidth = 75 and centreZ = -20.
    box.Zd = std::max(ShaftLength(input), lastLayerBottom(input));
    box.p = std::max({2.0 * box.Zd, box.X, box.Y});
    box.depthWidth = std::min(2.0 * box.X, 2.0 * box.Y);
    box.centreZ = -box.Zd / 2.0;
    return box;
}

double OrthoDepth(const TSceneBox& box, int width, int height) {
    // Y is 12.5 D, so depthWidth is 0 whenever D is 0; the depth then falls back to half the
    // larger side of the surface.
    if (box.depthWidth == 0.0)
        return std::max(width, height) / 2.0;
    // Example: the box above on an 800 x 600 surface gives 80 / 75 * 300 * 640 = 204800 pixels on
    // either side.
    return box.p / box.depthWidth * std::min(width, height) / 2.0 * kDepthRangeFactor;
}

double FitScale(const TSceneBox& box, int clientWidth, int clientHeight) {
    // A zero extent gives the factor 1 on that axis instead of a division by zero. Example: 800 x
    // 600 with p = 80 and X = 37.5 gives byHeight = 550 / 80 = 6.875 and byWidth = 750 / 75 = 10,
    // so 6.875 is used.
    const double byHeight = box.p == 0.0 ? 1.0 : (clientHeight - kFitMargin) / box.p;
    const double byWidth = box.X == 0.0 ? 1.0 : (clientWidth - kFitMargin) / (2.0 * box.X);
    return std::min(byHeight, byWidth);
}

std::vector<TPrimitive> DrawPileCap(const TSceneInput& input) {
    const double D = input.DSTART;
    const double L = ShaftLength(input);
    const double Tz = input.TOPLENG;
    const double Bz = input.BS;
    // A bell needs both a positive RATIO and a positive BELANGL; otherwise hb is 0 and the base
    // keeps the diameter D.
    const bool belled = input.RATIO > 0.0 && input.BELANGL > 0.0;
    // hb is the bell's height: half the change in diameter over the tangent of BELANGL degrees.
    // Example: D = 1, RATIO = 2 and BELANGL = 45 give hb of about 0.5 and Db = 2.
    const double hb =
        belled ? std::abs(D * input.RATIO - D) / 2.0 / std::tan(input.BELANGL * kBellPi / 180.0)
               : 0.0;
    const double Db = belled ? D * input.RATIO : D;
    // M is the plain part, so the pieces from the top run 0 to Tz, Tz to L - Bz - hb, L - hb - Bz
    // to L - hb, then L - hb to L, with a ring at each zone end.
    const double M = L - Tz - Bz - hb;
    const TRgba zone = belled ? kZoneWithBell : kZoneStraight;

    std::vector<TPrimitive> pieces;
    // The head of the shaft: an orange outline and a dark grey disc facing up at z = 0.
    pieces.push_back(ring(D, 0.0));
    pieces.push_back(disc(D, 0.0, true, kDarkGrey));
    if (Tz > 0.0) {
        pieces.push_back(tube(D, 0.0, D, Tz, zone));
        pieces.push_back(ring(D, Tz));
    }
    pieces.push_back(tube(D, Tz, D, Tz + M, kDarkGrey));
    if (Bz > 0.0) {
        pieces.push_back(tube(D, L - hb - Bz, D, L - hb, zone));
        pieces.push_back(ring(D, L - hb - Bz));
    }
    if (belled) {
        pieces.push_back(tube(D, L - hb, Db, L, kDarkGrey));
        pieces.push_back(ring(D, L - hb));
    }
    // The base faces down at depth L with diameter Db, which is D when there is no bell.
    pieces.push_back(disc(Db, L, false, kDarkGrey));
    pieces.push_back(ring(Db, L));
    return pieces;
}

std::vector<TPrimitive> DrawWaterTable(const TSceneInput& input, const TSceneBox& box) {
    const double D = input.DSTART;
    const double z = -input.WTD;
    // The corners a b c d cover the box's full x and y at z = -WTD and run counter-clockwise seen
    // from above.
    const TVec3 a{-box.X, -box.Y, z}, b{box.X, -box.Y, z}, c{box.X, box.Y, z}, d{-box.X, box.Y, z};
    std::vector<TPrimitive> water;
    water.push_back({TPrimitiveKind::LineLoop, kWaterEdge, {a, b, c, d}});
    // The plane has no inside: it shows from above and from below.
    TPrimitive plane{TPrimitiveKind::Triangles, kWaterPlane, {}};
    // a b c d faces up; a d c b, the same corners reversed, faces down.
    addQuad(plane, a, b, c, d);
    addQuad(plane, a, d, c, b);
    water.push_back(std::move(plane));
    // xStep spreads the five markers from -X + D/2 to X - D/2, while yStep stays 6 D. Example: D =
    // 2 and X = Y = 25 give xStep = 12 and centres at x and y = -24, -12, 0, 12 and 24.
    const double xStep = (2.0 * box.X - D) / (kMarkersPerSide - 1);
    const double yStep = kMarkerSpacingInDiameters * D;
    // Each marker's apex sits on the plane with its base, of side D/2, above it.
    for (int i = 0; i < kMarkersPerSide; ++i)
        for (int j = 0; j < kMarkersPerSide; ++j)
            addMarker(water, {-box.X + D / 2.0 + i * xStep, -box.Y + D / 2.0 + j * yStep, z},
                      D / 2.0);
    return water;
}

std::vector<TPrimitive> DrawLayerBoxes(const TSceneInput& input, const TSceneBox& box) {
    std::vector<TPrimitive> boxes;
    // Each layer spans from the previous row's bottom, 0 for the first, down to its own bottom,
    // that is z from -bottom to -top.
    double top = 0.0;
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const double bottom = input.rows[i].bottom;
        // The colour follows the row index, so reordering the rows recolours them.
        const TRgba edge = LayerColour(static_cast<int>(i));
        const TRgba face{edge.r, edge.g, edge.b, kLayerFaceAlpha};
        addBox(boxes, {-box.X, -box.Y, -bottom}, {box.X, box.Y, -top}, edge, face);
        top = bottom;
    }
    return boxes;
}

std::vector<TSceneLabel> LayerDepthLabels(const TSceneInput& input, const TSceneBox& box,
                                          const QLocale& locale) {
    std::vector<TSceneLabel> labels;
    double top = 0.0;
    for (const TSoilRow& row : input.rows) {
        // Depths are written as positive numbers at z = -depth; n rows give n + 1 labels and an
        // empty table gives none.
        labels.push_back({{-box.X, -box.Y, -top}, GetValueLabel(top, locale), kBlack});
        top = row.bottom;
    }
    if (!input.rows.empty())
        labels.push_back({{-box.X, -box.Y, -top}, GetValueLabel(top, locale), kBlack});
    return labels;
}

std::vector<TSceneLabel> LayerNameLabels(const TSceneInput& input, const TSceneBox& box) {
    std::vector<TSceneLabel> labels;
    double top = 0.0;
    for (std::size_t i = 0; i < input.rows.size(); ++i) {
        const double bottom = input.rows[i].bottom;
        // Names stand at the back right corner, half-way between the layer's top and bottom.
        labels.push_back({{box.X, box.Y, -(top + bottom) / 2.0},
                          LayerName(input.rows[i].code, static_cast<int>(i)),
                          kBlack});
        top = bottom;
    }
    return labels;
}

TRgba LayerColour(int row) {
    static constexpr std::array<TRgba, 10> kRowColours = {{
        {0.8, 0.55, 0.0},
        {0.55, 0.4, 0.2},
        {0.4, 0.4, 0.2},
        {0.4, 0.4, 0.55},
        {0.0, 0.5, 0.5},
        {0.2, 0.2, 0.55},
        {0.8, 0.0, 0.8},
        {0.4, 0.4, 0.55},
        {0.15, 0.15, 0.45},
        {0.65, 0.4, 0.2},
    }};
    // Row 12 takes entry 2, as row 2 does.
    return kRowColours[static_cast<std::size_t>(row % static_cast<int>(kRowColours.size()))];
}

QString LayerName(int code, int row) {
    static const std::array<const char*, 9> kNames = {"Sand",
                                                      "Clay",
                                                      "Shale",
                                                      "Strong Rock(FHWA)",
                                                      "Decomposed Rock",
                                                      "Weak Rock",
                                                      "Strong Rock",
                                                      "Gravelly Sand",
                                                      "Gravel"};
    // Codes 1 to 9 index the list from 0; code 0 or 10 in row 2 gives "Layer 3".
    if (code >= 1 && code <= static_cast<int>(kNames.size()))
        return QString::fromLatin1(kNames[static_cast<std::size_t>(code - 1)]);
    return QStringLiteral("Layer %1").arg(row + 1);
}

QString GetValueLabel(double v, const QLocale& locale) {
    QLocale plain = locale;
    // Group separators are dropped, so 12500 prints as "12500.000".
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const double magnitude = std::abs(v);
    // Zero takes the exponent branch, since 0 <= 0.001. Example: 0.0005 gives "5.000E-04" and 12.5
    // gives "12.500".
    if (magnitude <= 0.001 || magnitude >= 100000.0)
        return plain.toString(v, 'E', 3);
    return plain.toString(v, 'f', 3);
}
