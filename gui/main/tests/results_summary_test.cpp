// The summary panel of the main window: the project at a glance before a
// run, and after a run each case's numbers as the report prints them.
#include "main_window_fixture.h"
#include "plot_form.h"
#include "project_glance.h"
#include "results_summary_dock.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTableWidget>

namespace {

using ResultsSummaryTest = MainWindowTest;

// Finds the summary dock among the form's children; throwing fails the test with a clear message
// when there is none.
TResultsSummaryDock& summaryOf(TMainForm& form) {
    auto* dock = form.findChild<TResultsSummaryDock*>();
    if (!dock)
        throw std::runtime_error("no summary panel");
    return *dock;
}

// Waits up to 30 s, but only while the dock reports Busy; an idle dock is taken as already showing
// its summary.
void waitForSummary(TResultsSummaryDock& dock) {
    QSignalSpy shown(&dock, &TResultsSummaryDock::summaryShown);
    if (dock.Busy()) {
        ASSERT_TRUE(shown.wait(30000));
    }
}

// The cell of case row `row` under the heading that starts with `heading`.
QString cell(TResultsSummaryDock& dock, int row, const QString& heading) {
    // The first column whose header starts with heading wins; when none matches, a "no column"
    // text is returned so the failed comparison names the heading.
    QTableWidget& table = dock.CaseTable();
    for (int column = 0; column < table.columnCount(); ++column)
        if (table.horizontalHeaderItem(column)->text().startsWith(heading))
            return table.item(row, column)->text();
    return QStringLiteral("no column %1").arg(heading);
}

// The words of the report's capacity table row that starts with `depth`.
QStringList reportRow(const QString& report, const QString& depth) {
    // Reads the report line by line as Latin-1, collapses whitespace and splits on spaces. Only
    // rows of exactly eight words starting with depth match, so headings and other tables are
    // passed over. An unreadable report or no match gives an empty list.
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const QStringList words = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
        if (words.size() == 8 && words.first() == depth)
            return words;
    }
    return {};
}

} // namespace

// The glance is flattened to "label: value" lines, and each expected line must be among them; the
// case table stays hidden until a run.
TEST_F(ResultsSummaryTest, TheGlanceShowsTheProjectsUnitsMethodShaftAndLayers) {
    TMainForm& form = ShowForm({CopyExample("design-load-gravel.kv8d", "gravel.kv8d")});
    QStringList lines;
    for (const TGlanceSection& section : ProjectGlance(form.Project()))
        for (const TGlanceItem& item : section.items)
            lines << item.label + ": " + item.value;
    for (const char* expected : {"Units: English (tons, ft, in)", "Design method: ASD, factors of safety 2 side, 3 base",
                                 "Loading: compression", "Length for a design load of: 400 tons",
                                 "Diameter: 3 ft", "Water table depth: 5 ft",
                                 "1. gravelly sand (Rollins et al): 0 to 30 ft",
                                 "2. gravel (Rollins et al): 30 to 100 ft"})
        EXPECT_TRUE(lines.contains(expected)) << expected << "\n" << lines.join('\n').toStdString();
    EXPECT_TRUE(summaryOf(form).CaseTable().isHidden()) << "no results before a run";
}

TEST_F(ResultsSummaryTest, AfterARunEachCaseShowsTheReportsNumbers) {
    const struct {
        const char* example;
        QString depth; // the report's row at the tip
        QString length;
        QString settlement; // read by hand from the report's rows
    } cases[] = {
        // English: 61 ft for 400 tons; trend 0.10736 + 24.71 x 0.06426 / 153.97 in.
        {"design-load-gravel.kv8d", "61.0", "61.00", "0.118"},
        // SI: a rock socket 15 m long at its QDN 3108.66 kN, between the
        // report's rows (2976, 4.206 mm) and (3719, 6.309 mm): 4.58 mm.
        {"diameter-sweep-si.kv8d", "14.9", "15.000", "4.58"},
    };
    // Each example is copied under its own name and run. The first case row is then compared with
    // the report row at the tip, where words 2, 3, 4 and 6 are QS, QB, QU and allowable QDN.
    for (const auto& c : cases) {
        const QString project = CopyExample(c.example, QString::fromLatin1(c.example));
        TMainForm& form = ShowForm({project});
        form.RunAnalysisClick();
        TResultsSummaryDock& dock = summaryOf(form);
        waitForSummary(dock);
        // The report lies beside the project, with .kv8o in place of .kv8d.
        const QStringList report = reportRow(QString(project).replace(".kv8d", ".kv8o"), c.depth);
        ASSERT_EQ(report.size(), 8) << c.example;
        EXPECT_EQ(cell(dock, 0, "QS"), report[2]) << c.example;
        EXPECT_EQ(cell(dock, 0, "QB"), report[3]) << c.example;
        EXPECT_EQ(cell(dock, 0, "QU"), report[4]) << c.example;
        EXPECT_EQ(cell(dock, 0, "Allowable QDN"), report[6]) << c.example;
        EXPECT_EQ(cell(dock, 0, "Length"), c.length) << c.example;
        // The header holds a line break, so the prefix must include it exactly.
        EXPECT_EQ(cell(dock, 0, "Settlement,\ntrend"), c.settlement) << c.example;
        EXPECT_EQ(cell(dock, 0, "Result"), "the run finished normally") << c.example;
    }
}

// diameter-sweep-si yields four cases, and clicking row 2 must open a graph with only curve 2
// visible. Changing the water table depth and marking the data changed must then show a visible
// notice that the results are old.
TEST_F(ResultsSummaryTest, ACaseClickedOpensTheCapacityGraphWithItsCurveAloneAndAnEditMarksTheResultsOld) {
    TMainForm& form = ShowForm({CopyExample("diameter-sweep-si.kv8d", "sweep.kv8d")});
    form.RunAnalysisClick();
    TResultsSummaryDock& dock = summaryOf(form);
    waitForSummary(dock);
    ASSERT_EQ(dock.CaseTable().rowCount(), 4);
    // The signal is emitted directly, as a click would emit it, so no mouse event is needed.
    emit dock.CaseTable().cellClicked(2, 0);
    QMdiSubWindow* window = form.MdiArea().activeSubWindow();
    ASSERT_NE(window, nullptr);
    const auto* graph = qobject_cast<TPlotForm*>(window->widget());
    ASSERT_NE(graph, nullptr);
    for (int curve = 0; curve < graph->Data.LineCount(); ++curve)
        EXPECT_EQ(graph->Data.Lines(curve).Visible, curve == 2) << curve;

    form.Project().WTD = 2.0;
    form.SetDataChanged(true);
    QStringList texts;
    // Only visible labels are joined, so hidden text in the dock cannot satisfy the check.
    for (const QLabel* label : dock.findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    EXPECT_TRUE(texts.join(' ').contains("The project has changed since this run")) << texts.join('\n').toStdString();
}
