#include "draw_plot.h"
#include "plot_data_reader.h"
#include "plot_image.h"
#include "program_data.h"
#include "project_tables.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The drawing tests run in one application on the offscreen platform.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fApplication = std::make_unique<QGuiApplication>(fArgc, fArgv);
    }
    void TearDown() override { fApplication.reset(); }

private:
    int fArgc = 1;
    char fName[16] = "draw_plot_test";
    char* fArgv[2] = {fName, nullptr};
    std::unique_ptr<QGuiApplication> fApplication;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

using P = TPlotModels;

struct RunGraphs : ::testing::Test {
    void read(const char* example) {
        const QString base = QStringLiteral(QARVO_PLOT_FILES_DIR "/") + example;
        QString error;
        project = TProgramData::CreateFromFile(tables, base + ".kv8d", 1, error);
        TPlotDataReader::Read(base + ".kv8p", *project, plots);
    }
    // Renders a graph as a saved 6 x 4 inch bitmap at 72 pixels per inch;
    // with QARVO_PLOT_IMAGES set the image is kept there for a look.
    QImage render(P::Id id, const QString& name) {
        plots[id].ResetActive();
        const QImage image = RenderPlotImage(plots[id], QSize(432, 288), 72);
        if (qEnvironmentVariableIsSet("QARVO_PLOT_IMAGES"))
            image.save(QDir(qEnvironmentVariable("QARVO_PLOT_IMAGES")).filePath(name + ".png"));
        return image;
    }

    TProjectTables tables;
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;
};

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == (colour | 0xFF000000u);
    return count;
}

TEST_F(RunGraphs, RendersEveryGraphOfEveryRun) {
    for (const char* example : {"sand-over-clay", "multiple-lengths", "design-charts-lrfd",
                                "rock-socket-si", "diameter-sweep-si"}) {
        read(example);
        for (int id = 0; id < TPlotModels::kPlotCount; ++id) {
            SCOPED_TRACE(std::string(example) + " graph " + std::to_string(id));
            TGraphPlot& plot = plots[static_cast<P::Id>(id)];
            plot.ShowLayers = plot.LayerLineCount() > 0;
            const QImage image =
                render(static_cast<P::Id>(id), QStringLiteral("%1-%2").arg(example).arg(id));
            ASSERT_EQ(image.size(), QSize(432, 288));
            EXPECT_GT(pixelsOf(image, 0x000000), 500); // titles, labels, frame
        }
    }
}

TEST_F(RunGraphs, ColoursCurvesInActiveOrderAndKeepsHiddenOnesColours) {
    read("design-charts-lrfd");
    const QImage all = render(P::pltTotal, "three-diameters");
    EXPECT_GT(pixelsOf(all, 0x0000FF), 50); // the second curve is blue
    EXPECT_GT(pixelsOf(all, 0xFF0000), 50); // the third red
    plots[P::pltTotal].Lines(1).Visible = false;
    plots[P::pltTotal].ResetActive();
    const QImage hidden = RenderPlotImage(plots[P::pltTotal], QSize(432, 288), 72);
    EXPECT_EQ(pixelsOf(hidden, 0x0000FF), 0);
    EXPECT_GT(pixelsOf(hidden, 0xFF0000), 50);
}

TEST_F(RunGraphs, DrawsTheLayerBandWithItsPatterns) {
    read("sand-over-clay");
    plots[P::pltCombine].ShowLayers = true;
    const QImage image = render(P::pltCombine, "combined-with-layers");
    // The band right of the graph holds the black of the hatches and dots.
    int black = 0;
    for (int y = 60; y < 260; ++y)
        for (int x = 395; x < 420; ++x)
            black += image.pixel(x, y) == 0xFF000000u;
    EXPECT_GT(black, 100);
}

// The band is 0.8 in wide. Every label fits it at the screen's and the
// printer's resolution; the rock labels other than weak rock fit at the
// graph's base size, and " WEAK ROCK " is drawn smaller rather than cut.
TEST(LayerBand, EveryLabelFitsTheBand) {
    for (int ppi : {72, 96, 120, 300}) {
        TGraphPlot plot;
        TDrawArea area = ScreenLayout(plot, {0, 0, 8 * ppi, 6 * ppi}, QPoint(ppi, ppi), true);
        TakeLayerBand(area);
        const int band = area.LayersArea.Right - area.LayersArea.Left;
        EXPECT_EQ(band, ppi - ppi / 5);
        const int basePixels = area.FontPixels;
        for (int code = 1; code <= 9; ++code) {
            const QString label = SoilBandLabel(code);
            const QFont font = LayerLabelFont(area, label);
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(label), band)
                << label.toStdString() << " at " << ppi << " ppi";
            if (code != 6)
                EXPECT_EQ(font.pixelSize(), basePixels) << label.toStdString() << " at " << ppi << " ppi";
            else
                EXPECT_GE(font.pixelSize(), basePixels * 2 / 3) << "at " << ppi << " ppi";
        }
    }
}

// Fifteen load distributions leave the legend box no free place among
// them: it stands beside the graph, in columns when the image is low, and
// nothing but the depth labels is drawn below the graph or right of it.
TEST_F(RunGraphs, KeepsALegendWithoutRoomAmongTheCurvesOnTheImage) {
    read("sand-over-clay");
    const TGraphPlot& plot = plots[P::pltLoad];
    for (const QSize size : {QSize(432, 288), QSize(432, 200)}) {
        SCOPED_TRACE(size.height());
        const QImage image = RenderPlotImage(plot, size, 72);
        const TPixelRect g = ScreenLayout(plot, {0, 0, size.width(), size.height()},
                                          QPoint(72, 72), false)
                                 .GraphArea;
        int drawn = 0;
        for (int y = g.Top; y < size.height(); ++y)
            for (int x = g.Left; x < size.width(); ++x)
                if (y > g.Bottom + 1 || x > g.Right + 1)
                    drawn += image.pixel(x, y) != 0xFFFFFFFFu;
        EXPECT_EQ(drawn, 0);
        if (qEnvironmentVariableIsSet("QARVO_PLOT_IMAGES"))
            image.save(QDir(qEnvironmentVariable("QARVO_PLOT_IMAGES"))
                           .filePath(QStringLiteral("load-%1.png").arg(size.height())));
    }
}

TEST_F(RunGraphs, LeavesASurfaceBelowOneInchBlank) {
    read("sand-over-clay");
    const QImage image = RenderPlotImage(plots[P::pltSkin], QSize(60, 288), 72);
    EXPECT_EQ(pixelsOf(image, 0xFFFFFF), 60 * 288);
}

TEST_F(RunGraphs, PrintsThroughTheSameDrawing) {
    read("sand-over-clay");
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("graph.pdf"));
    pdf.setResolution(300);
    TGraphPlot& plot = plots[P::pltAxial];
    plot.ResetActive();
    QPainter canvas(&pdf);
    const QRect page = canvas.viewport();
    TDrawArea area =
        ScreenLayout(plot, {0, 0, page.width(), page.height()}, QPoint(300, 300), true);
    area.PrintLegend = true;
    DrawPlot(canvas, area, plot, *ComputeBounds(plot), {QPoint(400, 300), QSize(800, 600)});
    canvas.end();
    EXPECT_GT(QFileInfo(dir.filePath("graph.pdf")).size(), 1000);
}

TEST(PlotMapping, MapsDataToPixelsAndBack) {
    TDrawArea area;
    area.GraphArea = {100, 50, 500, 450};
    const TFloatRect bounds{0.0, 40.0, 0.0, 80.0};
    EXPECT_EQ(ToScreen(area, bounds, true, {10.0, 20.0}), QPoint(200, 150));
    EXPECT_EQ(ToScreen(area, bounds, false, {10.0, 20.0}), QPoint(200, 350));
    const TFloatPoint back = ToLogic(area, bounds, false, QPoint(200, 350));
    EXPECT_DOUBLE_EQ(back.x, 10.0);
    EXPECT_DOUBLE_EQ(back.y, 20.0);
    const TFloatPoint outside = ToLogic(area, bounds, true, QPoint(99, 350));
    EXPECT_EQ(outside.x, 0.0);
    EXPECT_EQ(outside.y, 0.0);
}

} // namespace
