/*
 * Checks WriteWorkbook end to end by writing graphs into a temporary folder and reading the .xlsx
 * back with TXlsxReader. It covers the Legend index and its links, the Page_k data sheet and
 * Plot_k chart sheet of each graph in order, and the chart's series and axes. It also checks the
 * 255-series limit and what a failed or replacing export leaves in the folder. makeGraph gives
 * predictable point values, so cell texts are worked by hand; ColumnLetters is tested first and
 * then used to address far columns.
 */
#include "file_size_limit.h"
#include "graph_plot.h"
#include "workbook_export.h"
#include "xlsx_reader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ColumnLetters, OneLetterThenTwoUpToZZ) {
    // Columns count from 1, and out-of-range input gives an empty string. For example, 60 gives
    // (59 / 26) = 2, which is B, and 59 % 26 + 1 = 8, which is H.
    const std::vector<std::pair<int, const char*>> cases = {
        {0, ""},    {1, "A"},   {26, "Z"},   {27, "AA"}, {52, "AZ"},
        {53, "BA"}, {60, "BH"}, {702, "ZZ"}, {703, ""},  {-4, ""}};
    for (const auto& [column, letters] : cases)
        EXPECT_EQ(ColumnLetters(column), QLatin1String(letters)) << column;
}

// A graph of `curves` curves of `points` points; point j of curve c is
// (c + j / 10, j).
std::unique_ptr<TGraphPlot> makeGraph(const QString& caption, int curves, int points) {
    auto plot = std::make_unique<TGraphPlot>();
    plot->Caption = caption;
    // The trailing blank shows up as a double space in "Axial Load  (tons)".
    plot->XCaption = QStringLiteral("Axial Load ");
    plot->XUnits = QStringLiteral("F2");
    plot->YCaption = QStringLiteral("Depth");
    plot->YUnits = QStringLiteral("L2");
    plot->SetLineCount(curves);
    plot->SetCount(points);
    for (int c = 0; c < curves; ++c)
        for (int j = 0; j < points; ++j)
            plot->Data(c, j) = {c + j / 10.0, double(j)};
    return plot;
}

// Counts raw text, so it depends on the exact way the writer serialises each tag.
int occurrences(const QByteArray& xml, const char* text) {
    return int(xml.count(text));
}

// The chart XML of each value axis: x first, then y.
QList<QByteArray> valueAxes(const QByteArray& chart) {
    QList<QByteArray> result;
    qsizetype from = 0;
    while ((from = chart.indexOf("<c:valAx>", from)) >= 0) {
        const qsizetype to = chart.indexOf("</c:valAx>", from);
        result << chart.mid(from, to - from);
        from = to;
    }
    return result;
}

// Each test gets its own temporary folder, which QTemporaryDir removes afterwards. temp is
// declared before folder so that folder is built from a path that already exists.
struct Workbook : ::testing::Test {
    QString file(const char* name = "book.xlsx") const {
        return folder.filePath(QLatin1String(name));
    }
    TWorkbookOutcome write(const std::vector<const TGraphPlot*>& graphs, bool markers = true,
                           const QString& to = {}) {
        // An empty target means book.xlsx in the test folder.
        return WriteWorkbook(to.isEmpty() ? file() : to, graphs, markers);
    }

    QTemporaryDir temp;
    QDir folder{temp.path()};
};

TEST_F(Workbook, IndexLinksEveryGraphToItsDataAndChartSheets) {
    const auto depth = makeGraph(QStringLiteral("Ultimate Skin Friction vs Depth"), 2, 3);
    const auto tz = makeGraph(QStringLiteral("t-z curves (averaged)"), 1, 4);
    tz->YCaption = QStringLiteral("Unit Load Transfer, t");
    tz->YUnits = QStringLiteral("F/L^2");
    tz->SetUnits(2);
    const TWorkbookOutcome outcome = write({depth.get(), tz.get()});
    ASSERT_TRUE(outcome.Written) << outcome.Error.toStdString();
    EXPECT_FALSE(outcome.more255);

    const TXlsxReader book(file());
    // After the index, each graph adds its data sheet and then its chart sheet.
    EXPECT_EQ(book.SheetNames(), QStringList({"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
    // Headings keep their padding blanks, which set the column widths.
    EXPECT_EQ(book.Cell("Legend", "B2"), "     N    ");
    EXPECT_EQ(book.Cell("Legend", "C2").trimmed(), "Plot Name");
    EXPECT_EQ(book.Cell("Legend", "F2"), "          Status          ");
    // Graph k's index row is row k + 2, in columns B to F.
    const QStringList row4 = {book.Cell("Legend", "B4"), book.Cell("Legend", "C4"),
                              book.Cell("Legend", "D4"), book.Cell("Legend", "E4"),
                              book.Cell("Legend", "F4")};
    EXPECT_EQ(row4, QStringList({"2", "t-z curves (averaged)", "Page_2", "Plot_2", "Complete"}));
    // Column D links each graph to its data sheet, and G1 of each data sheet links back to the
    // index.
    const QHash<QString, QString> links = {{"D3", "Page_1!A1"}, {"D4", "Page_2!A1"}};
    EXPECT_EQ(book.Links("Legend"), links);
    EXPECT_EQ(book.Links("Page_2"), (QHash<QString, QString>{{"G1", "Legend!A1"}}));

    EXPECT_EQ(book.Cell("Page_1", "A1"), "Ultimate Skin Friction vs Depth");
    EXPECT_EQ(book.Cell("Page_1", "A2"), "X");
    EXPECT_EQ(book.Cell("Page_1", "B2"), "Axial Load  (tons)");
    EXPECT_EQ(book.Cell("Page_1", "A3"), "Y");
    EXPECT_EQ(book.Cell("Page_1", "B3"), "Depth (ft)");
    EXPECT_EQ(book.Cell("Page_2", "B3"), "Unit Load Transfer, t (kN/m^2)");
    // Curve c occupies the column pair from 2c. Its name is in row 4, "X" and "Y" in row 5, and
    // points from row 6, so C8 is curve 1, point 2, with x = 1 + 0.2.
    EXPECT_EQ(book.Cell("Page_1", "C4"), "Curve #2");
    EXPECT_EQ(book.Cell("Page_1", "C5"), "X");
    EXPECT_EQ(book.Cell("Page_1", "D5"), "Y");
    EXPECT_EQ(book.Cell("Page_1", "C8"), "1.2");
    EXPECT_EQ(book.Cell("Page_1", "D8"), "2");
}

TEST_F(Workbook, ChartPlotsEachCurveOverTheRowsOfTheLongest) {
    // Curve 1 is cut to 2 points so that it is shorter than the rest.
    const auto plot = makeGraph(QStringLiteral("Combined"), 30, 5);
    plot->Lines(1).SetCount(2);
    ASSERT_TRUE(write({plot.get()}).Written);
    const TXlsxReader book(file());
    // Curve 29 starts at 0-based column 58 (BG). Row 10 is its point 4, and 29 + 0.4 gives 29.4.
    EXPECT_EQ(book.Cell("Page_1", "BG4"), "Curve #30");
    EXPECT_EQ(book.Cell("Page_1", "BH5"), "Y");
    EXPECT_EQ(book.Cell("Page_1", "BG10"), "29.4");
    EXPECT_EQ(book.Cell("Page_1", "BI4"), "");
    EXPECT_EQ(book.Cell("Page_1", "D7"), "1");
    // Row 8 is point 2 of curve 1, which now has only points 0 and 1.
    EXPECT_EQ(book.Cell("Page_1", "C8"), "") << "a shorter curve leaves its cells empty";

    const QByteArray chart = book.ChartXml("Plot_1");
    EXPECT_EQ(occurrences(chart, "<c:ser>"), 30);
    // Every series spans rows 6..10 of the longest curve, including the shortened one.
    EXPECT_TRUE(chart.contains("<c:f>Page_1!$C$6:$C$10</c:f>"));
    EXPECT_TRUE(chart.contains("<c:f>Page_1!$D$6:$D$10</c:f>"));
    EXPECT_TRUE(chart.contains("<c:f>Page_1!$BG$4</c:f>"));
    EXPECT_TRUE(chart.contains("<c:scatterStyle val=\"lineMarker\"/>"));
    EXPECT_TRUE(chart.contains("<c:autoTitleDeleted val=\"1\"/>")) << "no chart title";
    // One gridlines element belongs to each axis.
    EXPECT_EQ(occurrences(chart, "<c:majorGridlines/>"), 2);
    EXPECT_TRUE(chart.contains("Axial Load  (tons)"));
    EXPECT_TRUE(chart.contains("Depth (ft)"));
    EXPECT_EQ(occurrences(chart, "<c:symbol val=\"none\"/>"), 0);
}

TEST_F(Workbook, ValueAxisRunsDownwardForDepthPlotsOnly) {
    // Default placement reverses the value axis. Setting Yreversed or moving x labels to the
    // bottom turns the reversal off, and the x axis is never reversed.
    const auto depth = makeGraph(QStringLiteral("depth"), 1, 3);
    const auto elevation = makeGraph(QStringLiteral("elevation"), 1, 3);
    elevation->Yreversed = true;
    const auto tz = makeGraph(QStringLiteral("t-z"), 1, 3);
    tz->XOnTop = false;
    ASSERT_TRUE(write({depth.get(), elevation.get(), tz.get()}).Written);
    const TXlsxReader book(file());
    const std::vector<std::pair<const char*, bool>> charts = {
        {"Plot_1", true}, {"Plot_2", false}, {"Plot_3", false}};
    for (const auto& [sheet, reversed] : charts) {
        const QList<QByteArray> axes = valueAxes(book.ChartXml(sheet));
        ASSERT_EQ(axes.size(), 2) << sheet;
        EXPECT_FALSE(axes[0].contains("maxMin")) << sheet;
        EXPECT_EQ(axes[1].contains("<c:orientation val=\"maxMin\"/>"), reversed) << sheet;
    }
}

TEST_F(Workbook, WithoutMarkersEverySeriesHasNone) {
    const auto plot = makeGraph(QStringLiteral("plot"), 3, 4);
    ASSERT_TRUE(write({plot.get()}, false).Written);
    const QByteArray chart = TXlsxReader(file()).ChartXml("Plot_1");
    // With markers off, each of the three series names its symbol as none.
    EXPECT_EQ(occurrences(chart, "<c:symbol val=\"none\"/>"), 3);
}

TEST_F(Workbook, ChartShowsTheFirst255CurvesAndTheDataSheetAll) {
    const auto plot = makeGraph(QStringLiteral("many"), 300, 2);
    // The small graph comes first, so the 300-curve graph lands on Page_2 and Plot_2.
    const auto few = makeGraph(QStringLiteral("few"), 2, 2);
    const TWorkbookOutcome outcome = write({few.get(), plot.get()});
    ASSERT_TRUE(outcome.Written);
    EXPECT_TRUE(outcome.more255);
    const TXlsxReader book(file());
    // Curve 299 starts at 0-based column 598, which is 1-based 599. Row 7 is point 1, whose y
    // value is 1.
    EXPECT_EQ(book.Cell("Page_2", ColumnLetters(599) + "4"), "Curve #300");
    EXPECT_EQ(book.Cell("Page_2", ColumnLetters(600) + "7"), "1");
    // The chart stops at 255 series, and more255 reports that some graph lost curves.
    EXPECT_EQ(occurrences(book.ChartXml("Plot_2"), "<c:ser>"), 255);
    EXPECT_EQ(occurrences(book.ChartXml("Plot_1"), "<c:ser>"), 2);
}

TEST_F(Workbook, FailedWriteLeavesTheEarlierFileAndNoScraps) {
    const auto plot = makeGraph(QStringLiteral("plot"), 40, 200);
    {
        QFile earlier(file());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier workbook");
    }
    {
        // The limit is held only inside this block, while the 40 × 200-point workbook is written.
        const FileSizeLimit full(4096);
        const TWorkbookOutcome outcome = write({plot.get()});
        EXPECT_FALSE(outcome.Written);
        EXPECT_FALSE(outcome.Error.isEmpty());
    }
    QFile earlier(file());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "earlier workbook");
    // Listing hidden files shows that no part file was left behind.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"book.xlsx"}));

    // A target inside a folder that does not exist fails as well.
    const TWorkbookOutcome missingFolder =
        write({plot.get()}, true, folder.filePath("none/book.xlsx"));
    EXPECT_FALSE(missingFolder.Written);
    EXPECT_FALSE(missingFolder.Error.isEmpty());
}

// A part file left by a killed export goes with the next export of that
// workbook; one that another export may still be writing stays.
TEST_F(Workbook, RemovesThePartsOfAKilledExport) {
    // Creates an empty file and backdates its modification time by ageSeconds.
    const auto part = [this](const char* name, qint64 ageSeconds) {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                  QFileDevice::FileModificationTime));
    };
    // An hour-old part named after book.xlsx with six characters is removed.
    part(".book.xlsx.Ab3dEf", 3600);
    // A part only 5 seconds old may still be in use, so it is kept.
    part(".book.xlsx.xyzxyz", 5);
    // A part belonging to another workbook is not touched, whatever its age.
    part(".other.xlsx.Ab3dEf", 3600);
    const auto plot = makeGraph(QStringLiteral("plot"), 1, 2);
    ASSERT_TRUE(write({plot.get()}).Written);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".book.xlsx.xyzxyz", ".other.xlsx.Ab3dEf", "book.xlsx"}));
}

TEST_F(Workbook, ReplacesAnEarlierFileOnceComplete) {
    QFile earlier(file());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier workbook");
    earlier.close();
    const auto plot = makeGraph(QStringLiteral("plot"), 1, 2);
    ASSERT_TRUE(write({plot.get()}).Written);
    // Three sheets: Legend, Page_1 and Plot_1.
    EXPECT_EQ(TXlsxReader(file()).SheetNames().size(), 3);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"book.xlsx"}));
}

} // namespace
