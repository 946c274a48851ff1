/*
 * Tests the soil layers dialog on a fixture project. The grid shows one row per layer, with an
 * edit button, a type combo box and numeric entries. Insert, add and delete renumber the rows and
 * respect the layer limit; type changes swap the parameter table. Entries are written back to the
 * layer table when the window is left or closed. The dialog is built on first use, so a test can
 * shape the table and project before the grid is read.
 */
#include "data_edit.h"
#include "dlg_soil_layers.h"
#include "grid_table.h"
#include "project_fixture.h"
#include "soil_parameter_columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include <QPointer>

namespace {

using L = TProjectTables::LayerColumn;

// Grid columns of the numeric entries.
constexpr int kDepth = 2;
// Column 3 holds the side friction limit; column 5 holds the LRFD side factor, which exists only
// in LRFD projects.
constexpr int kSideLimit = 3;
constexpr int kLrfdSide = 5;

class SoilLayers : public ProjectFixture {
protected:
    // Built on first call, with the main window as parent. QPointer turns null if the dialog is
    // deleted, so a later call builds a fresh one.
    TDlgSoilLayers& dialog() {
        if (!fDialog)
            fDialog = new TDlgSoilLayers(project, tables, setDataChanged, &fMainWindow);
        return *fDialog;
    }
    QTableWidget& grid() { return dialog().LayerGrid(); }
    // Entries are cell widgets rather than items, so they are reached through cellWidget.
    TDataEdit* entry(int layer, int column) {
        return static_cast<TDataEdit*>(grid().cellWidget(layer, column));
    }
    QComboBox* typeList(int layer) { return static_cast<QComboBox*>(grid().cellWidget(layer, 1)); }
    // The button is found by its caption; the result is null when no button has that text.
    QPushButton* button(const QString& text) {
        for (QPushButton* b : dialog().findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    TGridTable& D() { return tables.D(); }
    // Layer `layer` gets its own type, depth and limit, and a parameter
    // value that tells it apart.
    void markLayer(int layer, int type) {
        // Worked case, layer 1: bottom 20, side limit 200 and first parameter 2000. A moved layer
        // can thus be recognised by any of its values.
        D().SetIntValue(L::kSoilType, layer, type);
        D().SetFloatValue(L::kLayerBottom, layer, 10.0 * (layer + 1));
        D().SetFloatValue(L::kMaxSideFriction, layer, 100.0 * (layer + 1));
        D().GetDataValue(L::kParameters, layer)->SetFloatValue(0, 0, 1000.0 * (layer + 1));
    }

    QWidget fMainWindow;
    QPointer<TDlgSoilLayers> fDialog;
};

} // namespace

TEST_F(SoilLayers, ANewProjectShowsOneSandLayerAtDepthZero) {
    ASSERT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(dialog().windowTitle(), "Soil Layers");
    EXPECT_EQ(typeList(0)->currentText(), "sand (FHWA Spec.)");
    EXPECT_EQ(static_cast<QPushButton*>(grid().cellWidget(0, 0))->text(), "Edit Layer 1");
    EXPECT_EQ(entry(0, kDepth)->text(), "0");
    EXPECT_EQ(grid().columnCount(), 5);
    EXPECT_EQ(grid().horizontalHeaderItem(kDepth)->text(), "Depth at Bottom * \n of each layer (ft) ");
    EXPECT_EQ(grid().width(), 641);
}

TEST_F(SoilLayers, LrfdProjectsShowTheFactorColumnsAtOne) {
    // Two rows show that every layer's factor starts at 1. The grid grows from 5 columns and 641
    // pixels to 7 columns and 841 pixels.
    D().SetRowCount(2);
    project.NLRFD = 1;
    ASSERT_EQ(grid().columnCount(), 7);
    EXPECT_EQ(grid().width(), 841);
    EXPECT_EQ(grid().horizontalHeaderItem(kLrfdSide)->text(), "LRFD Res. Factor\n (Side Friction) ");
    for (int layer : {0, 1})
        EXPECT_EQ(entry(layer, kLrfdSide)->text(), "1");
}

TEST_F(SoilLayers, InsertPutsANewSandLayerAboveTheFocusedOne) {
    D().SetRowCount(3);
    markLayer(0, soil::kClay);
    markLayer(1, soil::kWeakRock);
    markLayer(2, soil::kGravel);
    dialog().SetFocusLayer(1);
    dialog().ButtonInsClick();

    ASSERT_EQ(D().RowCount(), 4);
    ASSERT_EQ(grid().rowCount(), 4);
    const int types[] = {soil::kClay, soil::kSand, soil::kWeakRock, soil::kGravel};
    // old maps each new row to its former row, with -1 for the inserted sand layer, whose depth
    // and first parameter are 0. Parameter table IDs follow the new row order.
    const int old[] = {0, -1, 1, 2};
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(D().GetIntValue(L::kSoilType, layer), types[layer]) << layer;
        EXPECT_EQ(typeList(layer)->currentIndex(), types[layer] - 1) << layer;
        const double depth = old[layer] < 0 ? 0.0 : 10.0 * (old[layer] + 1);
        EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, layer), depth) << layer;
        EXPECT_EQ(entry(layer, kDepth)->Number(), depth) << layer;
        const double parameter = old[layer] < 0 ? 0.0 : 1000.0 * (old[layer] + 1);
        EXPECT_EQ(D().GetDataValue(L::kParameters, layer)->GetFloatValue(0, 0), parameter) << layer;
        EXPECT_EQ(D().GetDataValue(L::kParameters, layer)->ID(), layer + 1);
    }
    EXPECT_EQ(dialog().FocusLayer(), 1);
    EXPECT_GT(changes, 0);
}

TEST_F(SoilLayers, EditsMoveWithTheirLayerThroughInsertAndDelete) {
    D().SetRowCount(2);
    // The edit sits only in the grid, not yet in the table, so this checks that unsaved grid
    // entries move with their rows.
    entry(1, kDepth)->setText("42");
    dialog().SetFocusLayer(0);
    dialog().ButtonInsClick();
    EXPECT_EQ(entry(2, kDepth)->text(), "42");
    // Delete asks first; the seam answers Yes.
    seam.answerWith(QMessageBox::Yes);
    dialog().SetFocusLayer(0);
    dialog().ButtonDelClick();
    EXPECT_EQ(entry(1, kDepth)->text(), "42");
    EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, 1), 42.0);
}

TEST_F(SoilLayers, DeleteAsksForTheLayerByItsNumber) {
    dialog().ButtonAddClick();
    ASSERT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(dialog().FocusLayer(), 1);

    // A No answer leaves both the table and the grid as they were, after exactly one question
    // naming row 2.
    seam.answerWith(QMessageBox::No);
    dialog().ButtonDelClick();
    ASSERT_EQ(seam.messages().size(), 1);
    EXPECT_EQ(seam.messages().front().text, "Do you want to delete soil layer in row 2");
    EXPECT_EQ(seam.messages().front().buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(D().RowCount(), 2);

    seam.answerWith(QMessageBox::Yes);
    dialog().ButtonDelClick();
    EXPECT_EQ(D().RowCount(), 1);
    EXPECT_EQ(grid().rowCount(), 1);
    EXPECT_EQ(dialog().FocusLayer(), 0);
}

TEST_F(SoilLayers, DeletingTheOnlyLayerLeavesAnEmptyProfileThatAddRefills) {
    // Unchecking the dialog's only check box makes delete skip the question, as the empty message
    // list shows.
    dialog().findChild<QCheckBox*>()->setChecked(false);
    dialog().ButtonDelClick();
    EXPECT_TRUE(seam.messages().isEmpty());
    EXPECT_EQ(D().RowCount(), 0);
    EXPECT_FALSE(button("Delete Layer")->isEnabled());
    EXPECT_TRUE(button("Insert Layer")->isEnabled());

    // Insert on an empty profile adds one sand layer, numbered 1.
    dialog().ButtonInsClick();
    ASSERT_EQ(D().RowCount(), 1);
    EXPECT_EQ(D().GetIntValue(L::kSoilType, 0), soil::kSand);
    EXPECT_EQ(static_cast<QPushButton*>(grid().cellWidget(0, 0))->text(), "Edit Layer 1");
}

TEST_F(SoilLayers, FortyLayersAreTheMost) {
    // The project starts with one layer, so kMaxLayers - 1 additions reach 40. After that, add and
    // insert change nothing.
    for (int layer = 1; layer < TProjectTables::kMaxLayers; ++layer)
        dialog().ButtonAddClick();
    EXPECT_EQ(D().RowCount(), 40);
    EXPECT_FALSE(button("Add Layer")->isEnabled());
    EXPECT_FALSE(button("Insert Layer")->isEnabled());
    EXPECT_TRUE(button("Delete Layer")->isEnabled());
    dialog().ButtonAddClick();
    dialog().ButtonInsClick();
    EXPECT_EQ(D().RowCount(), 40);
    EXPECT_EQ(static_cast<QPushButton*>(grid().cellWidget(39, 0))->text(), "Edit Layer 40");
}

TEST_F(SoilLayers, ChangingTheTypeReplacesTheParametersButNotTheLayerValues) {
    markLayer(0, soil::kStrongRock);
    // Both strong rock types keep RockStrength in column 0, so the marked 1000 survives the
    // change, and the layer's depth is untouched.
    dialog().ComboChange(0, soil::kStrongRockBoth);
    EXPECT_EQ(D().GetIntValue(L::kSoilType, 0), soil::kStrongRockBoth);
    EXPECT_EQ(D().GetDataValue(L::kParameters, 0)->GetFloatValue(0, 0), 1000.0);
    EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, 0), 10.0);
    EXPECT_EQ(typeList(0)->currentText(), "strong rock (side friction + end bearing)");
}

TEST_F(SoilLayers, LeavingWritesTheGridBackAndMarksTheProjectChanged) {
    QMdiArea area;
    QMdiSubWindow* window = area.addSubWindow(&dialog());
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.show();
    area.setActiveSubWindow(window);
    // changes is reset after activation, so only the deactivation is counted.
    changes = 0;
    area.setActiveSubWindow(other);
    EXPECT_GT(changes, 0) << "even without an edit";

    area.setActiveSubWindow(window);
    entry(0, kDepth)->setText("12.5");
    // Entries accept expressions; 2*1000 is stored as 2000.
    entry(0, kSideLimit)->setText("2*1000");
    area.setActiveSubWindow(other);
    EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, 0), 12.5);
    EXPECT_EQ(D().GetFloatValue(L::kMaxSideFriction, 0), 2000.0);
}

TEST_F(SoilLayers, AnInvalidEntryKeepsTheWindowOpenAndTheTableUntouched) {
    dialog();
    fMainWindow.show();
    // An unfinished expression makes close fail with one message, and the table keeps 0 until a
    // valid entry is typed.
    entry(0, kDepth)->setText("12+");
    EXPECT_FALSE(dialog().close());
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().contains("invalid expression"));
    EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, 0), 0.0);
    EXPECT_TRUE(dialog().isVisible());
    entry(0, kDepth)->setText("12");
    EXPECT_TRUE(dialog().close());
    EXPECT_EQ(D().GetFloatValue(L::kLayerBottom, 0), 12.0);
}

TEST_F(SoilLayers, ASwitchToSIShowsTheProfileConverted) {
    // 32.80839895 ft is 10 m. After units 2 and a reload, the depth shows 10 and the side limit
    // shows about 100 kN/m^2.
    D().SetFloatValue(L::kLayerBottom, 0, 32.80839895);
    D().SetFloatValue(L::kMaxSideFriction, 0, 2088.5434);
    dialog();
    project.SetUnits(2);
    TDataDialog::ReloadAll(fMainWindow);
    EXPECT_EQ(entry(0, kDepth)->text(), "10");
    EXPECT_NEAR(entry(0, kSideLimit)->Number(), 100.0, 1e-3);
    EXPECT_EQ(grid().horizontalHeaderItem(kDepth)->text(), "Depth at Bottom * \n of each layer (m) ");
    EXPECT_EQ(grid().horizontalHeaderItem(kSideLimit)->text(), "Max. Side Friction ** \n       (kN/m^2)    ");
}
