/*
 * Tests TPlotDataReader::Read, which fills a TPlotModels collection from a plot data file, using
 * the settings of a TProgramData project. The EngineRun fixture loads example project (.kv8d) and
 * plot (.kv8p) files from QARVO_PLOT_FILES_DIR and checks them against a table of expected values.
 * The WrittenFile fixture instead writes small files into a temporary directory, using block() to
 * build each case, and sets project and table fields directly before reading. A bad or cut-off
 * file makes Read throw EInputError, and those tests also check that the plots keep the points
 * read before the failure.
 */
#include "plot_data_reader.h"
#include "plot_text.h"
#include "program_data.h"
#include "project_tables.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using P = TPlotModels;

// Builds the path without an extension; callers append ".kv8d" or ".kv8p" to the same example
// name.
QString plotFile(const char* name) {
    return QStringLiteral(QARVO_PLOT_FILES_DIR "/%1").arg(QString::fromLatin1(name));
}

// A project run by the engine and its plot data file.
struct EngineRun : ::testing::Test {
    // Each call replaces the project but reuses the same plots object, so a later read overwrites
    // an earlier one; EmptiesDesignChartsBeyondTheFilesSettlements relies on this. The ASSERT only
    // leaves read(), not the calling test.
    void read(const char* example) {
        QString error;
        // A non-empty error string is the only failure signal checked here; the assertion below
        // prints it.
        project = TProgramData::CreateFromFile(tables, plotFile(example) + ".kv8d", 1, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        TPlotDataReader::Read(plotFile(example) + ".kv8p", *project, plots);
    }

    TProjectTables tables;
    std::unique_ptr<TProgramData> project;
    TPlotModels plots;
};

// One row of expectations per example file, checked by the loop below.
struct ExampleExpectation {
    const char* example;
    int curves;
    int points;
    int ID2;
    // Expected value of plots.showtzcurves.
    bool tz;
    // Expected value of plots.showloadcurves.
    bool load;
    const char* firstName;
    const char* lastName;
    TFloatPoint lastSkin;   // last point of the first case's skin friction
    TFloatPoint lastAxial;  // last point of the first case's settlement curve
    double lastUpperLoad;   // 0: no bound curves
    const char* depthTitle; // y title with its units
};

// clang-format off
const ExampleExpectation kExamples[] = {
    {"sand-over-clay",     1, 51, 3, true,  true,  "Dia=3 ft",   "Dia=3 ft",   {217, 50},    {271, 1.86},     289, "Depth (ft)"},
    {"multiple-lengths",   5, 61, 3, true,  true,  "L =60 ft",   "L =40 ft",   {262, 60},    {361, 1.66},     383, "Depth (ft)"},
    {"design-charts-lrfd", 3, 51, 3, true,  true,  "Dia=2 ft",   "Dia=4 ft",   {171, 50},    {175, 1.28},     191, "Depth (ft)"},
    {"rock-socket-si",     1, 40, 0, false, false, "Dia=1.2 m",  "Dia=1.2 m",  {15200, 11.9}, {30200, 0.0211}, 0, "Depth (m)"},
    {"diameter-sweep-si",  4, 50, 0, false, false, "Dia=0.9 m",  "Dia=1.3572 m", {2660, 14.9}, {7110, 0.0159}, 0, "Depth (m)"},
};
// clang-format on

TEST_F(EngineRun, ReadsEveryCaseOfTheEngineWrittenExamples) {
    // All examples run through the same fixture, so each read must fully replace what the previous
    // example left in the plots; SCOPED_TRACE names the failing example.
    for (const ExampleExpectation& e : kExamples) {
        SCOPED_TRACE(e.example);
        read(e.example);
        EXPECT_EQ(plots[P::pltSkin].LineCount(), e.curves);
        EXPECT_EQ(plots[P::FSpltTotal].Count(), e.points);
        // Every settlement curve has 16 points: the origin (checked below) plus 15 load-settlement
        // rows.
        EXPECT_EQ(plots[P::pltAxial].Count(), 16);
        EXPECT_EQ(project->ID2, e.ID2);
        EXPECT_EQ(plots.showtzcurves, e.tz);
        EXPECT_EQ(plots.showloadcurves, e.load);
        EXPECT_EQ(plots[P::pltTotal].Lines(0).LineName(), e.firstName);
        // Index curves - 1 is the last case, so this also checks that pltLower holds one curve per
        // case.
        EXPECT_EQ(plots[P::pltLower].Lines(e.curves - 1).LineName(), e.lastName);
        // points - 1 is the last depth point of the first case.
        const TFloatPoint skin = plots[P::pltSkin].Data(0, e.points - 1);
        EXPECT_DOUBLE_EQ(skin.x, e.lastSkin.x);
        EXPECT_DOUBLE_EQ(skin.y, e.lastSkin.y);
        EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(0, 0).y, 0.0); // the ground surface
        const TFloatPoint axial = plots[P::pltAxial].Data(0, 15);
        EXPECT_DOUBLE_EQ(axial.x, e.lastAxial.x);
        EXPECT_DOUBLE_EQ(axial.y, e.lastAxial.y);
        EXPECT_DOUBLE_EQ(plots[P::pltAxial].Data(0, 0).x, 0.0);
        // The upper bound's last load also appears as curve 1 of the combined settlement graph;
        // both are 0 when the example has no bound curves.
        EXPECT_DOUBLE_EQ(plots[P::pltUpper].Data(0, 15).x, e.lastUpperLoad);
        EXPECT_DOUBLE_EQ(plots[P::pltCombinedSettle].Data(1, 15).x, e.lastUpperLoad);
        const TGraphPlot& tip = plots[P::pltTip];
        // AxisTitle joins the caption with the unit text, e.g. "Depth (ft)" or "Depth (m)".
        EXPECT_EQ(AxisTitle(tip.YCaption, tip.YUnits, tip.Units()), e.depthTitle);
    }
}

// In sand-over-clay, the combined graphs hold three curves per case, and every depth plot carries
// the two soil layers as labelled bands.
TEST_F(EngineRun, FillsTheCombinedGraphsLayerBandAndCurveSections) {
    read("sand-over-clay");
    const TGraphPlot& combine = plots[P::pltCombine];
    ASSERT_EQ(combine.LineCount(), 3);
    EXPECT_EQ(combine.Lines(1).LineName(), "  Tip Resistance");
    EXPECT_DOUBLE_EQ(combine.Data(2, 50).x, 286.0); // the first case's total capacity
    EXPECT_DOUBLE_EQ(plots[P::pltCombineD].Data(2, 50).x, 115.0);
    EXPECT_EQ(plots[P::pltCombinedSettle].Lines(0).LineName(), "  Trend (Averaged)");
    EXPECT_EQ(plots[P::FSpltSkin].XCaption, "Side Resistance/F.S. ");

    // Each depth plot gets its own copy of the layer bands; the first layer's point is (7, 20) and
    // the second layer's is (1, 70).
    for (P::Id id : TPlotModels::kDepthPlots) {
        const TGraphPlot& plot = plots[id];
        ASSERT_EQ(plot.LayerLineCount(), 2);
        EXPECT_EQ(plot.LayerLines(0).LineName(), " SAND ");
        EXPECT_DOUBLE_EQ(plot.LayerData(0, 0).x, 7.0);
        EXPECT_DOUBLE_EQ(plot.LayerData(0, 0).y, 20.0);
        EXPECT_EQ(plot.LayerLines(1).LineName(), " CLAY ");
        EXPECT_DOUBLE_EQ(plot.LayerData(1, 0).x, 1.0);
        EXPECT_DOUBLE_EQ(plot.LayerData(1, 0).y, 70.0);
    }
    // The settlement graph is not a depth plot and gets no layer bands.
    EXPECT_EQ(plots[P::pltAxial].LayerLineCount(), 0);

    // Ten t-z curves of ten points each.
    const TGraphPlot& tz = plots[P::pltTz];
    EXPECT_EQ(tz.LineCount(), 10);
    EXPECT_EQ(tz.Count(), 10);
    EXPECT_EQ(tz.Lines(0).LineName(), "H=0 ft");
    const TGraphPlot& qw = plots[P::pltQw];
    ASSERT_EQ(qw.LineCount(), 1);
    EXPECT_EQ(qw.Lines(0).LineName(), "Dia=3 ft");
    EXPECT_DOUBLE_EQ(qw.Data(0, 9).x, 3.6);
    EXPECT_DOUBLE_EQ(qw.Data(0, 9).y, 68.27947585199999);
    const TGraphPlot& load = plots[P::pltLoad];
    EXPECT_EQ(load.LineCount(), 15);
    ASSERT_EQ(load.Count(), 50);
    // Each curve is named by its load at the top, to three significant digits.
    EXPECT_EQ(load.Lines(0).LineName(), "Q = 0.0342 t");
    EXPECT_EQ(load.Lines(14).LineName(), "Q = 271 t");
    // The load curves run from 49.5 at point 0 down to 0.5 at point 49.
    EXPECT_DOUBLE_EQ(load.Data(0, 0).y, 49.5);
    EXPECT_DOUBLE_EQ(load.Data(0, 0).x, 0.00189);
    EXPECT_DOUBLE_EQ(load.Data(14, 49).y, 0.5);
    EXPECT_DOUBLE_EQ(load.Data(14, 49).x, 271.0);
}

// multiple-lengths has five shafts. The first, 60 ft long, sets 61 points for every curve; the 55
// ft shaft (curve 1) has real points up to index 55 and repeats that point at indexes 56 to 60.
TEST_F(EngineRun, PadsShorterLengthsWithTheirLastPoint) {
    read("multiple-lengths");
    const TGraphPlot& skin = plots[P::pltSkin];
    ASSERT_EQ(skin.Count(), 61);
    EXPECT_DOUBLE_EQ(skin.Data(1, 55).y, 55.0); // the 55 ft shaft's own last point
    for (int j = 56; j < 61; ++j) {
        EXPECT_DOUBLE_EQ(skin.Data(1, j).y, 55.0);
        EXPECT_DOUBLE_EQ(skin.Data(1, j).x, 221.0);
        EXPECT_DOUBLE_EQ(plots[P::FSpltTotal].Data(1, j).x, 151.0);
    }
    EXPECT_EQ(skin.Lines(4).LineName(), "L =40 ft");
}

// The chart's x value is the file value divided by 2000, converting pounds to tons.
TEST_F(EngineRun, NamesDesignChartsAfterTheirSettlementAndConvertsToFeetAndTons) {
    read("design-charts-lrfd");
    const TGraphPlot& chart = plots[P::PltChart1];
    EXPECT_EQ(chart.Caption, "Design Chart (0.25-in movement)");
    EXPECT_EQ(chart.UserCaption, "Design Chart (0.25-in movement)");
    ASSERT_EQ(chart.LineCount(), 3);
    ASSERT_EQ(chart.Count(), 3);
    EXPECT_EQ(chart.Lines(0).LineName(), "Dia=2 ft");
    EXPECT_DOUBLE_EQ(chart.Data(0, 0).y, 50.0);
    EXPECT_DOUBLE_EQ(chart.Data(0, 0).x, 352180.86745682353 / 2000.0);
    EXPECT_EQ(plots[P::PltChart3].Caption, "Design Chart (1-in movement)");
    EXPECT_EQ(plots[P::FSpltTip].XCaption, "LRFD Tip Resistance ");
}

// Curve count and caption are changed by hand on chart 5, then the file is read again. Charts
// beyond the file's three settlements return to their default captions, written exactly as
// expected here, including the two spaces before 10.
TEST_F(EngineRun, EmptiesDesignChartsBeyondTheFilesSettlements) {
    read("design-charts-lrfd");
    plots[P::PltChart5].SetLineCount(2);
    plots[P::PltChart5].Caption = "Design Chart (2-in movement)";
    read("design-charts-lrfd"); // three settlements: charts 4 to 10 hold nothing of an older run
    EXPECT_EQ(plots[P::PltChart5].LineCount(), 0);
    EXPECT_EQ(plots[P::PltChart5].Caption, "Design Chart 5");
    EXPECT_EQ(plots[P::PltChart10].Caption, "Design Chart  10");
}

// This example is not in kExamples; in uplift, the tip column shows the shaft's self-weight.
TEST_F(EngineRun, ShowsTheSelfWeightOfAShaftInUplift) {
    read("uplift-belled-lrfd");
    EXPECT_EQ(plots[P::FSpltTip].XCaption, "Self-Weight");
    EXPECT_EQ(plots[P::pltCombine].Lines(1).LineName(), "  Self-Weight");
    EXPECT_DOUBLE_EQ(plots[P::FSpltTip].Data(0, 40).x, 17.2); // the ultimate column
}

// For a rock tip, both bound curves keep all 16 points at (0, 0) and no t-z curves are read;
// Units() is 2 for this SI example.
TEST_F(EngineRun, LeavesTheBoundsOfARockTipAtTheOrigin) {
    read("rock-socket-si");
    for (P::Id id : {P::pltUpper, P::pltLower}) {
        ASSERT_EQ(plots[id].Count(), 16);
        for (const TFloatPoint& point : plots[id].Lines(0).Points()) {
            EXPECT_EQ(point.x, 0.0);
            EXPECT_EQ(point.y, 0.0);
        }
    }
    EXPECT_EQ(plots[P::pltTz].LineCount(), 0);
    EXPECT_EQ(plots[P::pltTip].Units(), 2);
}

// Plot data files written here: a project and the blocks of its cases.
struct WrittenFile : ::testing::Test {
    // The project is built on the fixture's tables, so tests can change tables.D() before calling
    // read.
    WrittenFile() : project(tables) {}

    // Every call overwrites the same case.kv8p. The text is written as Latin-1, and a failed open
    // is only an EXPECT failure, so the path is still returned.
    QString write(const QString& text) {
        const QString path = dir.filePath("case.kv8p");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }
    void read(const QString& text) { TPlotDataReader::Read(write(text), project, plots); }
    // A case block without its head: the two fixed points, records of depth
    // d with side 10 d, tip `tip`, total 10 d + tip and design values half
    // of these, then load-settlement rows (load 100 k, movement k) of every
    // kind.
    static QString block(int depthRecords, int kinds, double tip = 5.0) {
        // The second fixed record starts with 0.100E+01 (1.0): a computation depth with no
        // resistance, which the reader drops.
        QString text =
            "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  \n  0.100E+01   0.0   0.0  0.0 0.0  0.0  0.0 \n";
        // Record d goes over two lines, e.g. for d = 2 and tip 5: "2 20 5 25 10" and " 2.5 12.5".
        for (int d = 1; d <= depthRecords; ++d)
            text += QStringLiteral("%1 %2 %3 %4 %5\n %6 %7\n")
                        .arg(d)
                        .arg(10 * d)
                        .arg(tip)
                        .arg(10 * d + tip)
                        .arg(5 * d)
                        .arg(tip / 2)
                        .arg(5 * d + tip / 2);
        // kinds above 2 write three kinds of 15 rows each, otherwise one kind. The load is 100 k +
        // kind, so the last row of kind 2 carries 1502.
        for (int kind = 0; kind < (kinds > 2 ? 3 : 1); ++kind)
            for (int k = 1; k <= 15; ++k)
                text += QStringLiteral("%1 %2 0 0\n").arg(100 * k + kind).arg(k);
        return text;
    }

    QTemporaryDir dir;
    TProjectTables tables;
    TProgramData project;
    TPlotModels plots;
};

// In each file header, the second number matches the block's record count (two fixed records plus
// the depth records) and the third matches its kinds argument.
TEST_F(WrittenFile, ReadsEachCaseWithItsOwnPointCountAndBounds) {
    project.IPENT = 1;
    // The longest shaft tipped in rock, the shorter one in sand.
    read("2 5 0\n" + block(3, 0) + "1 4 3\n" + block(2, 3));
    // Case 0 has kinds 0 and a zero upper bound. Case 1's last rows give 1500 for the settlement
    // curve, 1501 for upper and 1502 for lower.
    const TGraphPlot& upper = plots[P::pltUpper];
    EXPECT_DOUBLE_EQ(upper.Data(0, 15).x, 0.0);
    EXPECT_DOUBLE_EQ(upper.Data(1, 15).x, 1501.0);
    EXPECT_DOUBLE_EQ(plots[P::pltLower].Data(1, 15).x, 1502.0);
    EXPECT_DOUBLE_EQ(plots[P::pltAxial].Data(1, 15).x, 1500.0);
    // Case 1 has four records, so three points (depths 0, 1 and 2); point 3 repeats depth 2.
    EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(1, 3).y, 2.0); // padded from the block's last point
    EXPECT_EQ(plots[P::pltSkin].Lines(0).LineName(), "L =3 ft");
    EXPECT_EQ(plots[P::pltSkin].Lines(1).LineName(), "L =2 ft");
    EXPECT_EQ(project.ID2, 0);
    EXPECT_FALSE(plots.showtzcurves);
    EXPECT_FALSE(plots.showloadcurves);
}

// The file's second record, the first computation depth without any
// resistance, is not drawn: the curves run from the surface to the first
// computed value. A second record that holds values is data and is drawn.
TEST_F(WrittenFile, SkipsTheEmptyFirstComputationDepthButNoData) {
    // One table row per file: "fixed point" uses block(), while "values" has a second record
    // holding tip 4.
    struct Case {
        const char* name;
        QString file;
        int points;          // of every depth curve
        TFloatPoint secondTip; // point 1 of the tip curve
    };
    // Its records put all seven values on one line, where block() splits them over two. The second
    // record (depth 1, tip 4) is kept, giving points at depths 0, 1 and 2.
    QString realSecond = "1 3 3\n0 0 0 0 0 0 0\n1 0 4 4 0 2 2\n2 20 5 25 10 2.5 12.5\n";
    for (int kind = 0; kind < 3; ++kind)
        for (int k = 1; k <= 15; ++k)
            realSecond += QStringLiteral("%1 %2 0 0\n").arg(100 * k + kind).arg(k);
    // With the fixed point skipped, block(3, 3) gives four points, and point 1 is record d = 1:
    // tip 5 at depth 1.
    for (const Case& c : {Case{"fixed point", "2 5 3\n" + block(3, 3) + "2 5 3\n" + block(3, 3),
                               4, {5.0, 1.0}},
                          Case{"values", realSecond, 3, {4.0, 1.0}}}) {
        SCOPED_TRACE(c.name);
        read(c.file);
        for (P::Id id : TPlotModels::kDepthPlots)
            EXPECT_EQ(plots[id].Count(), c.points);
        const TGraphPlot& tip = plots[P::pltTip];
        for (int i = 0; i < tip.LineCount(); ++i) {
            EXPECT_DOUBLE_EQ(tip.Data(i, 0).x, 0.0);
            EXPECT_DOUBLE_EQ(tip.Data(i, 1).x, c.secondTip.x);
            EXPECT_DOUBLE_EQ(tip.Data(i, 1).y, c.secondTip.y);
        }
        // The combined graph's curve 2 carries the same total as pltTotal's curve 0.
        EXPECT_DOUBLE_EQ(plots[P::pltCombine].Data(2, 1).x, plots[P::pltTotal].Data(0, 1).x);
        // The last point's depth equals points - 1 in both files: 3 and 2.
        EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(0, c.points - 1).y, c.points - 1.0);
    }
}

// The first case has 4 records and the second has 5.
TEST_F(WrittenFile, RefusesALaterCaseLongerThanTheFirst) {
    EXPECT_THROW(read("2 4 3\n" + block(2, 3) + "2 5 3\n" + block(3, 3)), EInputError);
}

TEST_F(WrittenFile, RefusesCountsThatNoRunWrites) {
    EXPECT_THROW(read("100000 100000 3\n" + block(1, 3)), EInputError);
    EXPECT_THROW(read("-1 4 3\n"), EInputError);
    // Counts that the rest of the file cannot hold are refused before
    // anything is sized by them.
    EXPECT_THROW(read(" 0 2147483647 0\n"), EInputError);
    EXPECT_THROW(read("1000000 1 0\n"), EInputError);
    // A complete case followed by a header holding only 2147483647.
    EXPECT_THROW(read("1 5 3\n" + block(3, 3) + "2147483647\n"), EInputError);
}

TEST_F(WrittenFile, ReportsWhereADamagedNumberStandsAndKeepsWhatWasRead) {
    QString text = "1 5 3\n" + block(3, 3);
    text.replace("\n3 30 ", "\n3 ********** "); // a field too narrow for its value
    try {
        read(text);
        FAIL() << "no error";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.message(),
                  "Error on Line 8 Item 2\nA floating point number was expected but not found.");
    }
    // Point 3 keeps side 20, the value of record d = 2, and point 4 stays 0.
    EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(0, 3).x, 20.0);
    EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(0, 4).x, 0.0);
}

// The text is cut at the third row of kind 0 (load 300), so only the rows with loads 100 and 200
// are left.
TEST_F(WrittenFile, ReportsAFileThatEndsTooEarly) {
    const QString text = "1 5 3\n" + block(3, 3);
    try {
        read(text.left(text.indexOf("\n300 ")));
        FAIL() << "no error";
    } catch (const EInputError& e) {
        EXPECT_EQ(e.message(), "This file either invalid or incomplete.");
    }
    // Point 2 holds the second row, load 200; point 0 is the origin.
    EXPECT_DOUBLE_EQ(plots[P::pltAxial].Data(0, 2).x, 200.0);
}

// With KCYCL 2 and tip 0 on every record, only the last point, 3, is moved to 0.00001; point 2
// stays 0.
TEST_F(WrittenFile, ShowsAVanishingTipJustOffZero) {
    project.KCYCL = 2;
    read("1 5 3\n" + block(3, 3, 0.0));
    EXPECT_DOUBLE_EQ(plots[P::pltTip].Data(0, 3).x, 0.00001);
    EXPECT_DOUBLE_EQ(plots[P::pltTip].Data(0, 2).x, 0.0);
}

// Depths are drawn as elevations below ValElevation. The layer bottom of 30 becomes 100 - 30 = 70,
// and depth 3 becomes 97.
TEST_F(WrittenFile, DrawsElevationsDownFromTheTopElevation) {
    project.UseElevation = 1;
    project.ValElevation = 100.0;
    project.IPENT = 1;
    tables.D().SetFloatValue(TProjectTables::kLayerBottom, 0, 30.0);
    read("1 5 3\n" + block(3, 3));
    for (P::Id id : TPlotModels::kDepthPlots) {
        EXPECT_TRUE(plots[id].Yreversed);
        EXPECT_EQ(plots[id].YCaption, "Elevation");
        EXPECT_DOUBLE_EQ(plots[id].LayersTop, 100.0);
        EXPECT_DOUBLE_EQ(plots[id].LayerData(0, 0).y, 70.0);
    }
    EXPECT_DOUBLE_EQ(plots[P::pltSkin].Data(0, 3).y, 97.0);
    EXPECT_DOUBLE_EQ(plots[P::pltCombineD].Data(0, 3).y, 97.0);
    EXPECT_EQ(plots[P::pltSkin].Lines(0).LineName(),
              "L =3 ft"); // the length, not the tip elevation
    // The settlement graph's y axis is not a depth and stays unreversed.
    EXPECT_FALSE(plots[P::pltAxial].Yreversed);
}

// Decomposed rock and weak rock have their own labels; gravel keeps " GW "
// for gravelly sand only.
TEST_F(WrittenFile, LabelsRockLayersByTheirType) {
    // Soil types 5, 6, 8 and 9 map to the four labels checked below, in this order.
    tables.D().SetRowCount(4);
    const int types[] = {5, 6, 8, 9};
    for (int k = 0; k < 4; ++k) {
        tables.D().SetIntValue(TProjectTables::kSoilType, k, types[k]);
        tables.D().SetFloatValue(TProjectTables::kLayerBottom, k, 10.0 * (k + 1));
    }
    project.IPENT = 1;
    read("1 5 3\n" + block(3, 3));
    const TGraphPlot& skin = plots[P::pltSkin];
    ASSERT_EQ(skin.LayerLineCount(), 4);
    EXPECT_EQ(skin.LayerLines(0).LineName(), " D. ROCK ");
    EXPECT_EQ(skin.LayerLines(1).LineName(), " WEAK ROCK ");
    EXPECT_EQ(skin.LayerLines(2).LineName(), " GW ");
    EXPECT_EQ(skin.LayerLines(3).LineName(), " GRAVEL ");
    EXPECT_DOUBLE_EQ(skin.LayerData(1, 0).x, 12.0); // weak rock keeps its pebbles
}

// An older file has five values per record and no design columns. Design values are the results
// divided by the factors of safety: skin 30 / 2 = 15, tip 8 / 4 = 2, total 15 + 2 = 17.
TEST_F(WrittenFile, DerivesDesignValuesOfAnOlderFileFromTheFactorsOfSafety) {
    project.Yesnewversion = 0;
    project.FST = 2.0;
    project.FSB = 4.0;
    QString text = "1 3 0\n0 0 0 0 0\n1 0 0 0 0\n1 30 8 38 99\n";
    for (int k = 1; k <= 15; ++k)
        text += "1 1 0 0\n";
    read(text);
    EXPECT_DOUBLE_EQ(plots[P::FSpltSkin].Data(0, 1).x, 15.0);
    EXPECT_DOUBLE_EQ(plots[P::FSpltTip].Data(0, 1).x, 2.0);
    EXPECT_DOUBLE_EQ(plots[P::FSpltTotal].Data(0, 1).x, 17.0);
}

TEST_F(WrittenFile, NamesDiametersAsTheEngineSweepsThem) {
    project.SetUnits(2);
    project.DSTART = 0.9;
    read("3 3 0\n" + block(1, 0) + "3 3 0\n" + block(1, 0) + "3 3 0\n" + block(1, 0));
    EXPECT_EQ(plots[P::pltSkin].Lines(1).LineName(), "Dia=1.0524 m"); // 0.5 ft steps
    EXPECT_EQ(plots[P::pltAxial].Lines(2).LineName(), "Dia=1.2048 m");
}

} // namespace
