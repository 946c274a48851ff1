/*
 * Drives the boring log import dialog over fixture files opened in SI units. Picking a hole fills
 * the layer table and the review text. A layer of unknown type keeps the new-project button
 * disabled until the user picks a type in that row, or adds a rule that matches the layer. With
 * false as the second constructor argument, the replace button is hidden.
 */
#include "dlg_import_boring_log.h"

#include "soil_parameter_columns.h"
#include "widget_test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Opens a fixture from the fixtures directory with an empty second argument; a failed open prints
// its error text with the failure.
TBoringLogImport openFixture(const char* name) {
    QString error;
    auto import = TBoringLogImport::Open(QStringLiteral(QARVO_BORING_LOG_FIXTURES "/") + QLatin1String(name), {},
                                         UnitSystem::SI, error);
    EXPECT_TRUE(import) << error.toStdString();
    return std::move(*import);
}

// Column 3 of the layer table holds each row's type combo box as a cell widget.
QComboBox* layerType(const TDlgImportBoringLog& dialog, int row) {
    return qobject_cast<QComboBox*>(dialog.LayerTable()->cellWidget(row, 3));
}

TEST(DlgImportBoringLog, APickedHoleShowsItsLayersAndTheirReview) {
    widgetTestApplication();
    TDlgImportBoringLog dialog(openFixture("clay_over_sand.ags"), true);
    EXPECT_EQ(dialog.windowTitle(), "Import Boring Log - clay_over_sand.ags");
    EXPECT_EQ(dialog.HoleList()->count(), 2);
    // Nothing is listed until a hole is picked, and the new-project button waits for the pick as
    // well.
    EXPECT_EQ(dialog.LayerTable()->rowCount(), 0);
    EXPECT_FALSE(dialog.NewProjectButton()->isEnabled());
    dialog.HoleList()->setCurrentRow(0);
    ASSERT_EQ(dialog.LayerTable()->rowCount(), 2);
    EXPECT_EQ(dialog.LayerTable()->item(0, 1)->text(), "4.80");
    EXPECT_EQ(layerType(dialog, 1)->currentText(), "sand (FHWA Spec.)");
    EXPECT_TRUE(dialog.ReviewText()->toPlainText().contains("ISPT_NVAL 12 at 6.00 m (line 44)"));
    EXPECT_TRUE(dialog.NewProjectButton()->isEnabled());
    EXPECT_TRUE(dialog.ReplaceButton()->isEnabled());
    dialog.ReplaceButton()->click();
    EXPECT_EQ(dialog.Outcome(), TDlgImportBoringLog::TOutcome::ReplaceLayers);
}

TEST(DlgImportBoringLog, ALayerOfNoKnownTypeWaitsForTheUsersChoice) {
    widgetTestApplication();
    TDlgImportBoringLog dialog(openFixture("topsoil_hole.ags"), false);
    EXPECT_TRUE(dialog.ReplaceButton()->isHidden());
    ASSERT_EQ(dialog.LayerTable()->rowCount(), 2);
    QComboBox* topsoil = layerType(dialog, 0);
    EXPECT_EQ(topsoil->currentText(), "(choose a type)");
    EXPECT_FALSE(dialog.NewProjectButton()->isEnabled());
    // Qt's setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
    // pick would be. processEvents then lets queued reactions run.
    topsoil->setCurrentIndex(topsoil->findData(soil::kSand));
    emit topsoil->activated(topsoil->currentIndex());
    QApplication::processEvents();
    EXPECT_TRUE(dialog.NewProjectButton()->isEnabled());
    EXPECT_EQ(dialog.Import().Profile()->layers[0].soilType, soil::kSand);
}

TEST(DlgImportBoringLog, ARuleTheUserAddsTypesTheLayersItMatches) {
    widgetTestApplication();
    TDlgImportBoringLog dialog(openFixture("topsoil_hole.ags"), false);
    // The added rule takes row 0 of the rule table, ahead of the default rules, which the last
    // check finds from row 1 onward.
    dialog.AddRule();
    dialog.RuleTable()->item(0, 0)->setText("TOPSOIL");
    auto* type = qobject_cast<QComboBox*>(dialog.RuleTable()->cellWidget(0, 1));
    type->setCurrentIndex(type->findData(soil::kClay));
    emit type->activated(type->currentIndex());
    ASSERT_EQ(dialog.Import().UserRules().size(), 1u);
    EXPECT_EQ(dialog.Import().UserRules()[0].match, "TOPSOIL");
    EXPECT_EQ(dialog.Import().Profile()->layers[0].soilType, soil::kClay);
    EXPECT_TRUE(dialog.NewProjectButton()->isEnabled());
    // The defaults follow the user's rows and cannot be edited.
    EXPECT_FALSE(dialog.RuleTable()->item(1, 0)->flags() & Qt::ItemIsEditable);
}

} // namespace
