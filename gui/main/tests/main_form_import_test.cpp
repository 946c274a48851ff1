// File > Import Boring Log at the main window: a new project made from a
// hole, saved with its review beside it; the open project's layers replaced
// after a confirmation, as one step that Undo takes back.
#include "main_window_fixture.h"

#include "boring_log_import.h"
#include "project_history.h"
#include "soil_parameter_columns.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QUndoStack>

namespace {

using ImportTest = MainWindowTest;

// Returns the profile of hole BH1 from the clay-over-sand fixture, read in SI units; the open's
// error text is streamed into the check, so a failed read shows the reader's reason.
TBoringProfile clayOverSand() {
    QString error;
    const auto import = TBoringLogImport::Open(QStringLiteral(QARVO_BORING_LOG_FIXTURES "/clay_over_sand.ags"), {},
                                               UnitSystem::SI, error);
    EXPECT_TRUE(import) << error.toStdString();
    auto copy = *import;
    copy.ChooseHole("BH1");
    return *copy.Profile();
}

// The profile is read in SI but the project is made in English units, so the review gives depths
// in feet: 15.748 ft is 4.8 m times 3.28084, and 49.2126 ft is 15 m.
TEST_F(ImportTest, ANewProjectIsSavedWithItsReviewBesideIt) {
    TMainForm& form = ShowForm();
    form.ImportAsNewProject(clayOverSand(), UnitSystem::English);
    QApplication::processEvents();
    EXPECT_EQ(form.Tables().D().RowCount(), 2);
    EXPECT_EQ(form.Project().Units(), UnitSystem::English);
    // An imported project starts unnamed and marked changed, so FileSaveClick goes to Save As; the
    // fake dialog answers bh1.kv8d, and the review takes the same base name with .import.txt.
    EXPECT_TRUE(form.GetDataChanged());
    const QString file = InFolder("bh1.kv8d");
    fFileDialogs.AnswerSave(file);
    form.FileSaveClick();
    QFile review(InFolder("bh1.import.txt"));
    ASSERT_TRUE(review.open(QIODevice::ReadOnly));
    EXPECT_TRUE(review.readAll().contains("Layer 2: 15.748 to 49.2126 ft, sand"));
}

TEST_F(ImportTest, ReplacingTheLayersIsOneStepThatUndoTakesBack) {
    TMainForm& form = ShowForm({CopyExample("weak-rock-si.kv8d", "pier.kv8d")});
    const int layersBefore = form.Tables().D().RowCount();
    // The last layer's soil type (column 0) is kept so that Undo is checked for content as well as
    // for the row count.
    const int typeBefore = form.Tables().D().GetIntValue(0, layersBefore - 1);
    fMessages.answerWith(QMessageBox::No);
    form.ImportIntoOpenProject(clayOverSand());
    EXPECT_EQ(form.Tables().D().RowCount(), layersBefore);  // declined: nothing changed
    fMessages.answerWith(QMessageBox::Yes);
    form.ImportIntoOpenProject(clayOverSand());
    QApplication::processEvents();
    ASSERT_EQ(form.Tables().D().RowCount(), 2);
    EXPECT_EQ(form.Tables().D().GetIntValue(0, 0), soil::kClay);
    EXPECT_DOUBLE_EQ(form.Project().WTD, 4.1);
    // The whole replacement, including the water table depth, is one entry on the undo stack, so
    // the single Undo below restores the previous layers.
    EXPECT_EQ(form.History().Stack().count(), 1);
    EXPECT_EQ(form.History().Stack().undoText(), "Import Boring Log");
    form.EditUndoClick();
    QApplication::processEvents();
    EXPECT_EQ(form.Tables().D().RowCount(), layersBefore);
    EXPECT_EQ(form.Tables().D().GetIntValue(0, layersBefore - 1), typeBefore);
}

} // namespace
