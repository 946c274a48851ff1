#include "elevation_drawing.h"
#include "elevation_scale.h"
#include "elevation_fixture.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The worked example drawn into 400 x 800 pixels: the section is widened to
// x = ±14.75 ft (13.56 pixels per ft), the ground lies at row 81, the water
// table at row 420, the layer bottom at row 759, the shaft axis at column
// 200.
constexpr QSize kClient(400, 800);
// A patch of the band right of the shaft and below its end, clear of the
// layer text, the ground strokes and the legend in the lower right corner.
const QRect kBandPatch(300, 640, 90, 80);

int countPixels(const QImage& image, const QRect& patch, QRgb colour) {
    int n = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

bool anyBlackInRow(const QImage& image, int row, int from, int to) {
    for (int x = from; x < to; ++x)
        if ((image.pixel(x, row) & 0xFFFFFF) == 0)
            return true;
    return false;
}

int longestWhiteRun(const QImage& image, int row, int from, int to) {
    int longest = 0, run = 0;
    for (int x = from; x < to; ++x) {
        run = (image.pixel(x, row) & 0xFFFFFF) == 0xFFFFFF ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

QImage drawPage(const TElevationSection& section, QSize page, const TElevationLayout& layout) {
    QImage image(page, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    DrawElevation(canvas, section, layout, false);
    return image;
}

} // namespace

using ElevationDrawing = ElevationFixture;

TEST_F(ElevationDrawing, BandsAreHatchedInTheSoilColourOrWhiteWithOmitHatches) {
    struct Case {
        int soilType;
        bool omitHatches;
        QRgb colour; // the patch holds pixels of this colour, and white ones unless solid
        bool solid;
    };
    for (const Case& c : {Case{1, false, 0xC0C0C0, false}, Case{2, false, 0x808000, false},
                          Case{1, true, 0xFFFFFF, true}, Case{12, false, 0x000000, true},
                          Case{12, true, 0xFFFFFF, true}}) {
        setWorkedExample();
        TElevationSection s = section();
        s.Layers[0].SoilType = c.soilType; // the table may hold only the nine codes
        const QImage image = RenderElevationImage(s, kClient, c.omitHatches);
        ASSERT_FALSE(image.isNull());
        const int inColour = countPixels(image, kBandPatch, c.colour);
        const int patchArea = kBandPatch.width() * kBandPatch.height();
        SCOPED_TRACE(testing::Message()
                     << "soil type " << c.soilType << ", omit " << c.omitHatches);
        if (c.solid) {
            EXPECT_EQ(inColour, patchArea);
        } else {
            EXPECT_GT(inColour, patchArea / 20);
            EXPECT_GT(countPixels(image, kBandPatch, 0xFFFFFF), patchArea / 2);
        }
        // The layer lines stay with or without hatches.
        EXPECT_TRUE(anyBlackInRow(image, 759, 100, 150));
        EXPECT_TRUE(anyBlackInRow(image, 81, 300, 390));
    }
}

TEST_F(ElevationDrawing, ShaftPiecesTakeTheirColours) {
    setShaft(3, 40, 2, 30, 5, 3);
    setLayers({{2, 50}});
    const QImage image = RenderElevationImage(section(), kClient, true);
    struct Probe {
        double x, y; // section units
        QRgb colour;
    };
    const TSectionMapping map = ScreenMapping(*FitToClient(section().Extent, kClient), kClient);
    for (const Probe& p : {Probe{3.5, 20, 0xFF0000}, Probe{0, 8.5, 0x808080},
                           Probe{0, 25, 0x0000FF}, Probe{0, 42, 0x808080}, Probe{0, 45, 0x808080},
                           Probe{2.5, 45.9, 0x808080}, Probe{2.5, 42, 0xFFFFFF}}) {
        const QPoint pixel = map.ToPixel({p.x, p.y});
        EXPECT_EQ(image.pixel(pixel) & 0xFFFFFF, p.colour) << p.x << ", " << p.y;
    }
}

TEST_F(ElevationDrawing, GroundStrokesRunAlongTheGroundLine) {
    setWorkedExample();
    const QImage image = RenderElevationImage(section(), kClient, true);
    // Strokes from 20 pixels into the bands every 20 pixels while x < 375, 5
    // pixels across and down; those within x = ±4.5 ft (columns 139 to 261)
    // lie under the shaft.
    const TElevationLayout layout =
        ScreenLayout(*FitToClient(section().Extent, kClient), kClient, Qt::white, QFont());
    EXPECT_EQ(layout.StrokeFirst, layout.BandLeft + 20);
    for (int x = layout.StrokeFirst; x < 400; x += 20) {
        if (x + 3 < 135 || x + 3 > 265) {
            EXPECT_EQ(image.pixel(x + 3, 81 + 3) & 0xFFFFFF, x < 375 ? 0u : 0xFFFFFFu) << x;
        }
    }
}

TEST(ElevationLayerText, NamesTheLayerItsDepthsAndItsSoil) {
    widgetTestApplication();
    EXPECT_EQ(LayerText(1, {1, 0, 50}, ""), "Layer 1; depth= 0.00 - 50.00; Sand");
    EXPECT_EQ(LayerText(3, {5, 2.5, 1234.5}, " m"),
              "Layer 3; depth= 2.50 - 1,234.50 m; Decomposed Rock/Gravel");
    EXPECT_EQ(LayerText(2, {0, 7, 9.125}, " ft"), "Layer 2; depth= 7.00 - 9.13 ft; ");
}

TEST_F(ElevationDrawing, ThePrinterLayoutKeepsToTheMiddleEightTenthsOfThePage) {
    setWorkedExample(2);
    const QSize page(1100, 850);
    const auto layout = PrinterLayout(section(), page, 96, UnitSystem::English);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->BandLeft, 110);
    EXPECT_EQ(layout->BandRight, 990);
    EXPECT_EQ(layout->TextLeft, 128); // 0.15 H = 127.5, to even
    EXPECT_EQ(layout->DepthUnit, " ft");
    EXPECT_EQ(layout->StrokeFirst, 110 + 2 * 17);
    EXPECT_EQ(layout->StrokeLimit, 990 - 3 * 17);
    EXPECT_EQ(layout->Pen.width(), 12);
    EXPECT_EQ(PrinterLayout(section(), page, 96, UnitSystem::SI)->DepthUnit, " m");

    const int bandRow = layout->Map.Y.ToPixel(6 + 45); // below the shaft, above the layer bottom
    const QImage image = drawPage(section(), page, *layout);
    EXPECT_GT(countPixels(image, QRect(800, bandRow - 20, 100, 40), 0x808000), 100);
    EXPECT_EQ(countPixels(image, QRect(1000, bandRow - 20, 100, 40), 0xFFFFFF), 100 * 40);
    // The left margin holds the depth scale.
    EXPECT_GT(countPixels(image, QRect(0, bandRow - 20, 110, 40), 0x000000), 40);
    // 8 pixels between hatch lines at 96 pixels per inch; on a page of 1200
    // the spacing grows with the resolution instead of turning into a tint.
    EXPECT_LT(longestWhiteRun(image, bandRow, 800, 900), 12);
    const auto fine = PrinterLayout(section(), page, 1200, UnitSystem::English);
    EXPECT_GT(longestWhiteRun(drawPage(section(), page, *fine), bandRow, 500, 900), 60);
}

TEST_F(ElevationDrawing, PrintsToALandscapePdfPage) {
    setWorkedExample();
    QTemporaryDir folder;
    const QString file = folder.filePath("section.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    ASSERT_TRUE(PrintElevation(printer, section(), UnitSystem::English, false, QFont()));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);

    printer.setOutputFileName(folder.filePath("no/such/folder/section.pdf"));
    EXPECT_FALSE(PrintElevation(printer, section(), UnitSystem::English, false, QFont()));
}

TEST_F(ElevationDrawing, WritesADepthScaleLeftOfTheBands) {
    setWorkedExample();
    const QImage image = RenderElevationImage(section(), kClient, true);
    const TElevationLayout layout =
        ScreenLayout(*FitToClient(section().Extent, kClient), kClient, Qt::white, QFont());
    EXPECT_GT(layout.BandLeft, 30);
    const auto ticks = DepthScaleTicks(layout.Map.Y, section().GroundY(),
                                       layout.Map.Y.FromPixel(799) - section().GroundY(),
                                       3 * QFontMetrics(QFont()).height());
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().Row, 81); // 0 on the ground line
    EXPECT_LE(ticks.back().Row, 799);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(image.pixel(layout.BandLeft - 2, ticks[i].Row) & 0xFFFFFF, 0u) << i;
        if (i > 0) { // nothing between two ticks but the scale's line
            EXPECT_EQ(image.pixel(layout.BandLeft - 2, (ticks[i - 1].Row + ticks[i].Row) / 2) &
                          0xFFFFFF,
                      0xFFFFFFu);
        }
    }
    // Every labelled tick is 5 ft deeper than the one above it.
    EXPECT_DOUBLE_EQ(ticks[5].Depth, 5.0);
    EXPECT_TRUE(ticks[5].Labelled);
    EXPECT_FALSE(ticks[4].Labelled);
}

TEST_F(ElevationDrawing, DrawsTheWaterTableAtItsDepth) {
    struct Case {
        double depth;
        int row; // -1: below the drawing, not drawn
    };
    for (const Case& c : {Case{25, 420}, Case{0, 81}, Case{80, -1}}) {
        SCOPED_TRACE(c.depth);
        setWorkedExample();
        project.WTD = c.depth;
        const QImage image = RenderElevationImage(section(), kClient, true);
        const QRgb water = 0x0000C0;
        if (c.row < 0) {
            EXPECT_EQ(countPixels(image, image.rect(), water), 0);
            continue;
        }
        EXPECT_EQ(countPixels(image, QRect(330, c.row, 60, 1), water), 60);
        // The mark and the depth stand on the line right of the shaft.
        EXPECT_GT(countPixels(image, QRect(262, c.row - 14, 130, 13), water), 20);
    }
}

TEST_F(ElevationDrawing, SaysWhatTheShaftsColoursAreInTheLowerRightCorner) {
    setWorkedExample();
    const QImage image = RenderElevationImage(section(), kClient, true);
    // The red piece ends at row 542: red below it is the legend's.
    const QRect corner(100, 700, 300, 100);
    for (const QRgb colour : {0xFF0000u, 0x808080u, 0x0000FFu})
        EXPECT_GT(countPixels(image, corner, colour), 20) << std::hex << colour;
}
