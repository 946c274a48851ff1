// The reliability window on a saved project: the table suggested from its
// layers, a campaign with its summary, graphs and saved tables, a faulty
// table refused with its row and column, and Cancel.
#include "main_window_fixture.h"
#include "reliability_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using ReliabilityWindowTest = MainWindowTest;

// Gives empty text for a cell without an item, so a missing cell fails the comparison instead of
// dereferencing null.
QString cell(QTableWidget& table, int row, int column) {
    return table.item(row, column) ? table.item(row, column)->text() : QString();
}

// Gives an empty array for a file that cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ReliabilityWindowTest, RunsTheSuggestedTableAndShowsSavesTheResults) {
    const QString project = CopyExample("sand-over-clay.kv8d", QStringLiteral("site.kv8d"));
    TfrmReliability window(project);
    QTableWidget& table = window.VariableTable();
    ASSERT_EQ(table.rowCount(), 2); // the sand's N, the clay's cu
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("N"));
    // Column 0 holds the layer number and column 1 the variable, so row 2 is the clay's cu.
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("cu"));
    window.Realisations().setValue(300);
    window.Load().setText(QStringLiteral("250"));
    window.LatinHypercube().setChecked(true);

    QSignalSpy ended(&window, &TfrmReliability::CampaignEnded);
    window.RunClick();
    // CampaignEnded arrives after RunClick returns, so the test waits up to sixty seconds before
    // it reads the results.
    ASSERT_TRUE(ended.wait(60000));
    ASSERT_TRUE(window.Results());
    EXPECT_EQ(window.Results()->rows.size(), 300u);
    EXPECT_TRUE(window.SummaryText().contains(QStringLiteral("300 realisations (Latin hypercube, seed 1)")));
    EXPECT_TRUE(window.SummaryText().contains(QStringLiteral("pf = ")));
    EXPECT_FALSE(window.DistributionImage().isNull());
    EXPECT_FALSE(window.TornadoImage().isNull());
    // Running writes the variable table beside the project as site.variables.csv, including the
    // lognormal row suggested for the clay's cu.
    EXPECT_TRUE(fileBytes(InFolder(QStringLiteral("site.variables.csv"))).contains("2, cu, lognormal, 0.3"));

    // The next save question is answered with out.csv, and the file must then hold exactly
    // resultTableText of the run and its rows.
    fFileDialogs.AnswerSave(InFolder(QStringLiteral("out.csv")));
    window.SaveClick();
    EXPECT_EQ(fileBytes(InFolder(QStringLiteral("out.csv"))),
              QByteArray::fromStdString(resultTableText(window.Results()->run, window.Results()->rows)));
    // No message box may appear during the campaign or the save.
    EXPECT_TRUE(MessageTexts().isEmpty());

    // The saved table is the one a new window starts from.
    TfrmReliability again(project);
    EXPECT_EQ(again.VariableTable().rowCount(), 2);
}

// Naming cu in row 1, whose layer is sand, must be refused before any run starts. The message
// quotes row 1 and column 2, counted from one, and no variable file is written.
TEST_F(ReliabilityWindowTest, RefusesAFaultyTableWithItsRowAndColumn) {
    const QString project = CopyExample("sand-over-clay.kv8d", QStringLiteral("site.kv8d"));
    TfrmReliability window(project);
    window.VariableTable().item(0, 1)->setText(QStringLiteral("cu")); // layer 1 is sand
    window.RunClick();
    EXPECT_FALSE(window.IsRunning());
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(QStringLiteral("row 1, column 2: layer 1 is sand, which has no cu")))
        << MessageTexts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(InFolder(QStringLiteral("site.variables.csv"))));
}

TEST_F(ReliabilityWindowTest, CancelStopsTheCampaignAndKeepsNoResults) {
    const QString project = CopyExample("sand-over-clay.kv8d", QStringLiteral("site.kv8d"));
    TfrmReliability window(project);
    // The largest realisation count keeps the campaign busy long enough for CancelClick to stop
    // it.
    window.Realisations().setValue(window.Realisations().maximum());
    QSignalSpy ended(&window, &TfrmReliability::CampaignEnded);
    window.RunClick();
    window.CancelClick();
    ASSERT_TRUE(ended.wait(60000));
    // A cancelled campaign keeps no results, and its summary reads Cancelled.
    EXPECT_FALSE(window.Results());
    EXPECT_EQ(window.SummaryText(), QStringLiteral("Cancelled."));
}

} // namespace
