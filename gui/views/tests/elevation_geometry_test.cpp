/*
 * Checks, with hand-worked numbers, how the project's shaft and layer table become an elevation
 * section of pieces, layers and an extent. It also checks how an extent is fitted to a client's
 * aspect, how section units map to screen and printer pixels and back, and how each soil code
 * looks. Fixture tests set the project through setShaft and setLayers and read the result through
 * section().
 */
#include "elevation_fixture.h"
#include "elevation_soil_types.h"

#include <cmath>

namespace {

// Bell heights and fitted extents come from tangents and divisions, so geometry is compared within
// this bound.
constexpr double kTolerance = 1e-9;

// A piece's y range and half-widths at its top and bottom.
struct PieceShape {
    double top, bottom, topHalfWidth, bottomHalfWidth;
};

// P0 and P1 are the top's left and right corners and P2 and P3 the bottom's, at minus and plus the
// half-width; the trace counts pieces from one.
void expectPiece(const TShaftPiece& p, const PieceShape& expected, int index) {
    SCOPED_TRACE(testing::Message() << "piece " << index + 1);
    EXPECT_NEAR(p.P0.y(), expected.top, kTolerance);
    EXPECT_NEAR(p.P1.y(), expected.top, kTolerance);
    EXPECT_NEAR(p.P2.y(), expected.bottom, kTolerance);
    EXPECT_NEAR(p.P3.y(), expected.bottom, kTolerance);
    EXPECT_NEAR(p.P0.x(), -expected.topHalfWidth, kTolerance);
    EXPECT_NEAR(p.P1.x(), expected.topHalfWidth, kTolerance);
    EXPECT_NEAR(p.P2.x(), -expected.bottomHalfWidth, kTolerance);
    EXPECT_NEAR(p.P3.x(), expected.bottomHalfWidth, kTolerance);
}

void expectPieces(const TElevationSection& s, const std::vector<PieceShape>& expected) {
    ASSERT_EQ(s.Pieces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectPiece(s.Pieces[i], expected[i], static_cast<int>(i));
}

// The bell of R = 2 and θ = 30° on D = 3 ft, with the degrees turned into
// radians by 3.1416.
const double kBell = 1.5 / std::tan(30 * 3.1416 / 180);

} // namespace

using ElevationGeometry = ElevationFixture;

TEST_F(ElevationGeometry, TheWorkedExampleStacksTheZonesFromTheGroundDown) {
    setWorkedExample();
    const TElevationSection s = section();
    // The ground lies at y = 6. The top zone runs 6 to 11 (Tz = 5) and the middle to 43. The
    // bottom zone runs 43 to 46 (Bz = 3), ending at 6 + L = 46. A flat tip then closes to zero
    // width.
    expectPieces(s, {{0, 40, 4.5, 4.5},
                     {6, 11, 1.5, 1.5},
                     {11, 43, 1.5, 1.5},
                     {43, 46, 1.5, 1.5},
                     {46, 46, 1.5, 0}});
    // The layer bottom (50) lies below the shaft's end (46); 3D below it.
    EXPECT_NEAR(s.Extent.Left, -4.5, kTolerance);
    EXPECT_NEAR(s.Extent.Right, 4.5, kTolerance);
    EXPECT_NEAR(s.Extent.Top, 0, kTolerance);
    // 50 + 3 × 3 = 59; the sides match the first piece's 4.5 half-width.
    EXPECT_NEAR(s.Extent.Bottom, 59, kTolerance);
    EXPECT_DOUBLE_EQ(s.GroundY(), 6);
}

TEST_F(ElevationGeometry, ABellShortensTheMiddleByItsHeight) {
    setShaft(3, 40, 2, 30, 5, 3);
    setLayers({{2, 50}});
    // The bell piece widens from D/2 = 1.5 to R × D/2 = 3. The middle and bottom zone move up by
    // its height while the tip stays at 46.
    EXPECT_NEAR(kBell, 2.598, 5e-4);
    expectPieces(section(), {{0, 40, 4.5, 4.5},
                             {6, 11, 1.5, 1.5},
                             {11, 43 - kBell, 1.5, 1.5},
                             {43 - kBell, 46 - kBell, 1.5, 1.5},
                             {46 - kBell, 46, 1.5, 3}});
}

TEST_F(ElevationGeometry, BellHeightIsZeroForAStraightShaft) {
    struct Case {
        double ratio, angleDeg, height;
    };
    // There is a height only for a ratio above 1 with a positive angle.
    for (const Case& c : {Case{2, 30, kBell}, Case{2, 0, 0}, Case{2, -10, 0}, Case{1, 30, 0},
                          Case{0.5, 30, 0}, Case{0, 0, 0}})
        EXPECT_NEAR(BellHeight(3, c.ratio, c.angleDeg), c.height, 1e-12)
            << c.ratio << " " << c.angleDeg;
    // 3.1416, not the full π: the heights differ in the sixth decimal.
    EXPECT_GT(std::fabs(BellHeight(3, 2, 30) - 1.5 / std::tan(M_PI / 6)), 1e-6);
}

TEST_F(ElevationGeometry, WithoutALengthTheShaftReachesTheLastLayerAndTheProjectStays) {
    // A length of 0.00005 counts as none, as 0 does: the first piece reaches the last layer's 50,
    // the tip ends at 56, and the extent at 56 + 9 = 65.
    for (const double length : {0.0, 0.00005}) {
        setShaft(3, length, 0, 0, 5, 3);
        project.METHOD = 1;
        project.LPD = 300;
        setLayers({{1, 20}, {2, 50}});
        const TElevationSection s = section();
        ASSERT_EQ(s.Pieces.size(), 5u);
        EXPECT_NEAR(s.Pieces[0].P2.y(), 50, kTolerance);
        EXPECT_NEAR(s.Pieces[4].P3.y(), 56, kTolerance);
        EXPECT_NEAR(s.Extent.Bottom, 65, kTolerance);
        EXPECT_EQ(project.PD, length);
        EXPECT_EQ(project.METHOD, 1);
    }
}

TEST_F(ElevationGeometry, LayersRunFromThePreviousBottomToTheirOwn) {
    setShaft(1, 10, 0, 0, 0, 0);
    setLayers({{1, 4}, {2, 9.5}, {6, 30}});
    const TElevationSection s = section();
    ASSERT_EQ(s.Layers.size(), 3u);
    // Each row holds soil type, top and bottom; the first layer starts at 0.
    const double expected[3][3] = {{1, 0, 4}, {2, 4, 9.5}, {6, 9.5, 30}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.Layers[i].SoilType, expected[i][0]);
        EXPECT_EQ(s.Layers[i].TopDepth, expected[i][1]);
        EXPECT_EQ(s.Layers[i].BottomDepth, expected[i][2]);
    }
    EXPECT_EQ(s.LastLayerDepth(), 30);
}

TEST_F(ElevationGeometry, AProfileWithoutLayersHasNothingToDrawAndKeepsItsExtent) {
    setShaft(3, 40, 0, 0, 5, 3);
    tables.D().SetRowCount(0);
    const TSectionRect previous{-1, 2, 3, 4};
    // With no rows, the extent passed in comes back unchanged.
    const TElevationSection s = BuildElevationSection(project, tables.D(), previous);
    EXPECT_TRUE(s.Layers.empty());
    EXPECT_TRUE(s.Pieces.empty());
    EXPECT_EQ(s.Extent.Left, -1);
    EXPECT_EQ(s.Extent.Bottom, 4);
}

TEST(ElevationFit, WidensAcrossOrLengthensDownToTheClientsAspect) {
    const TSectionRect extent{-4.5, 4.5, 0, 59};
    struct Case {
        QSize client;
        TSectionRect shown;
    };
    // a ≈ 0.656. Keeping 9 units across, the height becomes 59 / a = 90.
    const double a = 0.1 / (9.0 / 59); // a tall, narrow client
    // The square client widens the 59-high extent to 59 across; 90 × 590 already has the 9 : 59
    // aspect.
    for (const Case& c :
         {Case{{400, 400}, {-29.5, 29.5, 0, 59}}, Case{{100, 1000}, {-4.5, 4.5, 0, 59 / a}},
          Case{{90, 590}, {-4.5, 4.5, 0, 59}}}) {
        const auto shown = FitToClient(extent, c.client);
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->Left, c.shown.Left, kTolerance);
        EXPECT_NEAR(shown->Right, c.shown.Right, kTolerance);
        EXPECT_NEAR(shown->Top, c.shown.Top, kTolerance);
        EXPECT_NEAR(shown->Bottom, c.shown.Bottom, kTolerance);
        // One section unit as long across as down.
        EXPECT_NEAR(c.client.width() / (shown->Right - shown->Left),
                    c.client.height() / (shown->Bottom - shown->Top), 1e-9);
    }
}

TEST(ElevationFit, FailsOnAZeroOrNonFiniteExtent) {
    const double nan = std::nan("");
    // Zero width, zero height, a NaN or an infinite bottom each give an empty result.
    for (const TSectionRect& extent :
         {TSectionRect{0, 0, 0, 0}, TSectionRect{0, 0, 0, 10}, TSectionRect{-1, 1, 0, 0},
          TSectionRect{-1, 1, 0, nan}, TSectionRect{-1, 1, 0, HUGE_VAL}})
        EXPECT_FALSE(FitToClient(extent, {400, 300})) << extent.Left << " " << extent.Bottom;
}

TEST(ElevationMapping, MapsTheShownWindowOntoTheClientAndBack) {
    // This is 400 / 59 pixels per unit both ways, so y = 6 gives 40.68.
    const TSectionMapping map = ScreenMapping({-29.5, 29.5, 0, 59}, {400, 400});
    EXPECT_EQ(map.ToPixel({-29.5, 0}), QPoint(0, 0));
    EXPECT_EQ(map.ToPixel({29.5, 59}), QPoint(400, 400));
    EXPECT_EQ(map.ToPixel({0, 6}), QPoint(200, 41)); // 40.68 rounds to 41
    // Halves go to the even pixel.
    EXPECT_EQ(ScreenMapping({0, 10, 0, 10}, {5, 5}).X.ToPixel(1), 0); // 0.5
    EXPECT_EQ(ScreenMapping({0, 10, 0, 10}, {5, 5}).X.ToPixel(3), 2); // 1.5
    TElevationSection s;
    s.Diameter = 3;
    // Row 41 is 41 × 59 / 400 = 6.0475 down, about 0.05 below the ground at 6.
    EXPECT_NEAR(DepthAtPixel(s, map, 41), 41 * 59.0 / 400 - 6, kTolerance);
}

TEST(ElevationMapping, PrintsFromATenthToNineTenthsOfThePage) {
    TElevationSection s;
    s.Diameter = 3;
    s.Layers = {{1, 0, 50}};
    // The section ends at 50 + 6 = 56, so y 0 maps to 0.1 × 850 = 85 and y 56 to 0.9 × 850 = 765.
    // The same 680 / 56 pixels per unit hold across, centred on 550.
    const auto map = PrinterMapping(s, {1100, 850});
    ASSERT_TRUE(map);
    EXPECT_EQ(map->ToPixel({0, 0}), QPoint(550, 85));
    EXPECT_EQ(map->Y.ToPixel(56), 765);       // 0.9 H
    EXPECT_EQ(map->X.ToPixel(4.5), 550 + 55); // 4.5 / 56 × 680 = 54.6
    s.Diameter = 0;
    s.Layers = {{1, 0, 0}};
    EXPECT_FALSE(PrinterMapping(s, {1100, 850}));
}

TEST(ElevationSoilTypes, NamesHatchesAndColoursByCode) {
    struct Case {
        int code;
        const char* name;
        Qt::BrushStyle hatch;
        QRgb colour;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Sand",                   Qt::VerPattern,       0xC0C0C0},
        {2, "Clay",                   Qt::BDiagPattern,     0x808000},
        {3, "Shale",                  Qt::DiagCrossPattern, 0x800080},
        {4, "Strong Rock",            Qt::CrossPattern,     0xA6CAF0},
        {5, "Decomposed Rock/Gravel", Qt::CrossPattern,     0x800000},
        {6, "Weak Rock",              Qt::CrossPattern,     0x00FFFF},
        {7, "Strong Rock",            Qt::CrossPattern,     0xA6CAF0},
        {8, "Gravelly Sand",          Qt::DiagCrossPattern, 0x0000FF},
        {9, "Gravel",                 Qt::DiagCrossPattern, 0xFF00FF},
        {0, "",                       Qt::SolidPattern,     0x000000},
        {10, "",                      Qt::SolidPattern,     0x000000},
        {-3, "",                      Qt::SolidPattern,     0x000000},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Codes 4 and 7 look alike, and codes outside 1 to 9 fall back to an empty name and solid
        // black.
        const TSoilTypeLook look = SoilTypeLook(c.code);
        EXPECT_EQ(look.Name, QString::fromLatin1(c.name)) << c.code;
        EXPECT_EQ(look.Hatch, c.hatch) << c.code;
        EXPECT_EQ(look.HatchColour.rgb() & 0xFFFFFF, c.colour) << c.code;
    }
}
