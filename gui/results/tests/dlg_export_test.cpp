/*
 * Tests the dialog that writes chosen graphs to an Excel workbook. The fixture fills three graph
 * models, marks graphs as available through FormActivate the way the Graphics menu does after a
 * run, then drives the dialog's check list and buttons. The dialog gets two callbacks when it is
 * built. The first returns the file name to save, so a test steers the save through `answer`. The
 * second receives a file to open, so `opened` records it. Messages go to a recording seam, and
 * written workbooks are read back to check their sheets, cells and chart XML.
 */
#include "dlg_export.h"
#include "plot_models.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"
#include "workbook_export.h"
#include "xlsx_reader.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

using P = TPlotModels;

// The row of `plot` in export order.
std::size_t exportRow(P::Id plot) {
    // Gives the index of `plot` within ExportOrder(). A plot missing from the order yields the
    // order's length.
    const auto order = ExportOrder();
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), plot) - order.begin());
}

// Only the skin friction, combined and t-z graphs get data. Every other model, including the first
// design chart, stays empty.
struct ExportDialog : ::testing::Test {
    ExportDialog() {
        fill(P::pltSkin, QStringLiteral("Ultimate Skin Friction vs Depth"), 2);
        fill(P::pltCombine, QStringLiteral("Combined Plots vs Depth (ultimate)"), 3);
        fill(P::pltTz, QStringLiteral("t-z curves (averaged)"), 1);
    }
    // The line count is set before the point count because SetCount sizes every existing curve.
    // Curve c then holds the points (c, 0), (c, 1) and (c, 2).
    void fill(P::Id plot, const QString& caption, int curves) {
        plots[plot].Caption = caption;
        plots[plot].SetLineCount(curves);
        plots[plot].SetCount(3);
        for (int c = 0; c < curves; ++c)
            for (int j = 0; j < 3; ++j)
                plots[plot].Data(c, j) = {double(c), double(j)};
    }
    // The Graphics menu after a run: these graphs and the empty first
    // design chart are available.
    void activate(std::initializer_list<P::Id> graphs = {P::pltSkin, P::pltCombine, P::pltTz,
                                                         P::PltChart1}) {
        // FormActivate takes its flags by export row, not by plot Id, so each Id is mapped through
        // exportRow first.
        std::array<bool, P::kPlotCount> available{};
        for (const P::Id plot : graphs)
            available[exportRow(plot)] = true;
        dialog.FormActivate(available);
    }
    QStringList listed() const {
        QStringList captions;
        for (int row = 0; row < dialog.CheckListBoxPlots->count(); ++row)
            captions << dialog.CheckListBoxPlots->item(row)->text();
        return captions;
    }
    QString workbook() const { return QDir(temp.path()).filePath(QStringLiteral("plots.xlsx")); }

    // Members are built in declaration order. The application exists before the dialog's widgets,
    // and `temp` exists before `answer` calls workbook().
    QApplication& application = widgetTestApplication();
    TRecordingMessageSeam seam;
    QTemporaryDir temp;
    P plots;
    QString answer = workbook();
    QStringList opened;
    // Built last, so the lambdas capture members that already exist. An empty `answer` stands for
    // a cancelled file choice.
    TDlgExport dialog{
        plots,
        {[this](QWidget*) { return answer; }, [this](const QString& file) { opened << file; }}};
};

// Markers are on by default. With nothing available, no row is listed and nplotst is 0, so
// Generate stays disabled.
TEST_F(ExportDialog, ListsNothingBeforeARun) {
    EXPECT_TRUE(dialog.AddMarkers->isChecked());
    activate({});
    EXPECT_EQ(dialog.CheckListBoxPlots->count(), 0);
    EXPECT_EQ(dialog.nplotst, 0);
    EXPECT_FALSE(dialog.GenerateExcelFile->isEnabled());
}

// Four graphs are flagged but only three are listed, because the empty design chart is skipped.
// `indices` holds the export rows of the listed graphs, and every listed row starts checked.
TEST_F(ExportDialog, ListsTheAvailableGraphsWithPointsCheckedInExportOrder) {
    activate();
    EXPECT_EQ(listed(),
              QStringList({"Ultimate Skin Friction vs Depth", "Combined Plots vs Depth (ultimate)",
                           "t-z curves (averaged)"}));
    EXPECT_EQ(dialog.nplotst, 3);
    EXPECT_EQ(dialog.indices, (std::vector<int>{0, 6, 12}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(dialog.CheckListBoxPlots->item(row)->checkState(), Qt::Checked);
    EXPECT_TRUE(dialog.GenerateExcelFile->isEnabled());
}

// Generate follows the check marks: it is enabled while at least one row is checked, and a new
// activation with no graphs disables it again.
TEST_F(ExportDialog, GenerateIsEnabledWhileARowIsChecked) {
    activate();
    dialog.UnselectAll->click();
    EXPECT_FALSE(dialog.GenerateExcelFile->isEnabled());
    dialog.CheckListBoxPlots->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(dialog.GenerateExcelFile->isEnabled());
    dialog.CheckListBoxPlots->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(dialog.GenerateExcelFile->isEnabled());
    dialog.SelectAll->click();
    EXPECT_TRUE(dialog.GenerateExcelFile->isEnabled());
    activate({});
    EXPECT_FALSE(dialog.GenerateExcelFile->isEnabled());
}

// With the combined graph unchecked, two graphs are written. That gives a Legend sheet plus a
// Page_n/Plot_n pair for each graph. The Legend's C4 holds the second written caption, and
// Plot_2's chart has no markers because AddMarkers is cleared. The message shows the path with
// native separators.
TEST_F(ExportDialog, WritesTheCheckedGraphsOffersTheWorkbookAndSaysWhere) {
    activate();
    dialog.CheckListBoxPlots->item(1)->setCheckState(Qt::Unchecked);
    dialog.AddMarkers->setChecked(false);
    dialog.GenerateExcelFile->click();

    const TXlsxReader book(workbook());
    EXPECT_EQ(book.SheetNames(), QStringList({"Legend", "Page_1", "Plot_1", "Page_2", "Plot_2"}));
    EXPECT_EQ(book.Cell("Legend", "C4"), "t-z curves (averaged)");
    EXPECT_TRUE(book.ChartXml("Plot_2").contains("<c:symbol val=\"none\"/>"));
    EXPECT_EQ(opened, QStringList{workbook()});
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(seam.messages().front().kind, TMessageKind::Information);
    EXPECT_EQ(seam.messages().front().text,
              "Export to Excel Completed\nThe excel file was saved as\n" +
                  QDir::toNativeSeparators(workbook()) + "\n");
}

// Giving the t-z graph 256 curves sets more255 and appends the 255-series note to the completion
// message.
TEST_F(ExportDialog, SaysWhenAChartShowsOnly255Curves) {
    fill(P::pltTz, QStringLiteral("t-z curves (averaged)"), 256);
    activate();
    dialog.GenerateExcelFile->click();
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_TRUE(dialog.more255);
    EXPECT_TRUE(seam.messages().front().text.endsWith(
        "Some plots show only 255 series because Excel limitation \nPlease check \n"));
}

// An empty answer writes nothing and says nothing. A path inside a folder that does not exist
// fails and raises one error naming that path. Neither case opens a file.
TEST_F(ExportDialog, CancelledOrFailedWritesOpenNothing) {
    activate();
    answer.clear();
    dialog.GenerateExcelFile->click();
    EXPECT_TRUE(seam.messages().isEmpty());

    answer = QDir(temp.path()).filePath(QStringLiteral("missing/plots.xlsx"));
    dialog.GenerateExcelFile->click();
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(seam.messages().front().kind, TMessageKind::Error);
    EXPECT_TRUE(seam.messages().front().text.contains(QDir::toNativeSeparators(answer)));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
