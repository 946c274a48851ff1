// File > Export Report: the calculation report of the saved project's last
// run, refused before a run and after an edit.
#include "main_window_fixture.h"
#include "report_data.h"

#include <QFile>

namespace {

using ExportReportTest = MainWindowTest;

} // namespace

// Before a run the export returns false and shows exactly one message, about the missing results.
TEST_F(ExportReportTest, WritesTheReportOfTheLastRunAndRefusesAProjectChangedSince) {
    TMainForm& form = ShowForm({CopyExample("sand-over-clay.kv8d", "pier.kv8d")});
    const QString report = InFolder("pier.pdf");
    EXPECT_FALSE(form.ExportReport(report, {}));
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().first().contains("has no results yet")) << MessageTexts().first().toStdString();

    form.RunAnalysisClick();
    // After a run the export succeeds; the file is checked only for the five-byte PDF signature at
    // its start.
    ASSERT_TRUE(form.ExportReport(report, {QStringLiteral("A. Engineer"), {}}));
    QFile pdf(report);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // A changed field plus the raised changed flag makes the last run stale, so the menu command
    // adds one message instead of writing.
    form.Project().WTD = 12.0;
    form.SetDataChanged(true);
    const qsizetype shown = MessageTexts().size();
    form.ExportReportClick();
    ASSERT_EQ(MessageTexts().size(), shown + 1);
    EXPECT_TRUE(MessageTexts().last().contains("run the analysis first")) << MessageTexts().last().toStdString();
}
