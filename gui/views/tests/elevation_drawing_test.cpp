#include "elevation_drawing.h"
#include "elevation_fixture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The worked example drawn into 400 x 800 pixels: the section is widened to
// x = ±14.75 ft (13.56 pixels per ft), the ground lies at row 81, the layer
// bottom at row 759, the shaft axis at column 200.
constexpr QSize kClient(400, 800);
// A patch of the band right of the shaft and below its end, clear of the
// layer text and the ground strokes.
const QRect kBandPatch(300, 650, 90, 90);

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
        EXPECT_TRUE(anyBlackInRow(image, 759, 300, 390));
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
    // Strokes from x = 20 every 20 pixels while x < 375, 5 pixels across and
    // down; those within x = ±4.5 ft (columns 139 to 261) lie under the shaft.
    for (int x = 20; x < 400; x += 20) {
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
    for (const QRect& outside :
         {QRect(0, bandRow - 20, 100, 40), QRect(1000, bandRow - 20, 100, 40)})
        EXPECT_EQ(countPixels(image, outside, 0xFFFFFF), 100 * 40);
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
