/*
 * Drives the table editor through its controller on an offscreen Qt platform: it opens a form for
 * a TGridTable, types into grid cells, presses Enter and clicks the row buttons, then checks both
 * the widgets and the table. The grid's column 0 shows row numbers, so table column c appears as
 * grid column c + 1. A recording message seam captures each message the form would show, so
 * refused entries are checked by their text and no dialog opens. Tables come from TProjectTables
 * or from the local countsTable helper.
 */
#include "float_column.h"
#include "grid_table.h"
#include "recording_message_seam.h"
#include "int_column.h"
#include "project_tables.h"
#include "table_form.h"
#include "table_form_controller.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// The editor tests run in one application on the offscreen platform.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The platform must be chosen before QApplication is constructed, so the tests need no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        fApplication = std::make_unique<QApplication>(fArgc, fArgv);
    }
    void TearDown() override { fApplication.reset(); }

private:
    // QApplication keeps references to argc and argv, so they are stored in the environment and
    // live as long as the application does.
    int fArgc = 1;
    char fName[16] = "table_form_test";
    char* fArgv[2] = {fName, nullptr};
    std::unique_ptr<QApplication> fApplication;
};

// Google Test owns the environment; it runs SetUp before the first test and TearDown after the
// last.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Opens the editor of a table and collects the messages it shows.
struct TableFormFixture : ::testing::Test {
    // The texts shown so far.
    QStringList shown() const {
        QStringList texts;
        for (const TShownMessage& m : seam.messages())
            texts.append(m.text);
        return texts;
    }

    // Shows the table's editor and finds its grid by object name; grid is null when no form opens,
    // as for a table with no visible column.
    TTableForm* open(TGridTable& table) {
        TTableFormController::of(table).Show();
        TTableForm* form = TTableFormController::of(table).Form();
        grid = form ? form->findChild<QTableWidget*>("grid") : nullptr;
        return form;
    }
    // Matches the caption exactly, including the & mnemonic; returns null when no button matches.
    QPushButton* button(TTableForm* form, const QString& text) const {
        for (QPushButton* b : form->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Setting the item text counts as an entry in that cell; it is checked when the current cell
    // tries to leave it, as the refused-entry test shows.
    void type(int row, int gridColumn, const QString& text) const {
        grid->item(row, gridColumn)->setText(text);
    }
    void pressEnter(QWidget* target) const {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    }
    QString heading(int gridColumn) const { return grid->horizontalHeaderItem(gridColumn)->text(); }
    QStringList rowNumbers() const {
        QStringList numbers;
        for (int row = 0; row < grid->rowCount(); ++row)
            numbers.append(grid->item(row, 0)->text());
        return numbers;
    }

    TRecordingMessageSeam seam;
    QTableWidget* grid = nullptr;
};

// A table of a count column 0..100 and a depth column, `rows` rows.
std::unique_ptr<TGridTable> countsTable(int rows, int rowGroup = 1) {
    auto t = std::make_unique<TGridTable>();
    t->Caption = "Counts";
    t->SetRowGroup(rowGroup);
    // New rows in the count column start at 7 and it accepts 0 to 100; the inserted group in the
    // row-group test shows the 7.
    t->AddColumn<TIntColumn>(QStringList{"Count"}, 7, 0, 100);
    t->AddColumn<TFloatColumn>(QStringList{"Depth"}, "L2");
    t->SetRowCount(rows);
    // Row r holds count r, so rows that move can be recognised by their value.
    for (int r = 0; r < rows; ++r)
        t->SetIntValue(0, r, r);
    return t;
}

} // namespace

TEST_F(TableFormFixture, DepthHeadingFollowsTheUnitSystem) {
    TProjectTables tables;
    TGridTable& tz = tables.TblTZDepth();
    tz.SetRowCount(2);
    tz.SetFloatValue(0, 0, 10.0);
    tz.SetFloatValue(0, 1, 32.80839895);
    TTableForm* form = open(tz);
    ASSERT_NE(form, nullptr);
    // The window title is the table caption followed by a space.
    EXPECT_EQ(form->windowTitle(), "Generated t-z curves ");
    EXPECT_EQ(heading(1), "Depth (ft)  ");
    // Cells show 8 significant digits, so 32.80839895 appears as 32.808399.
    EXPECT_EQ(grid->item(1, 1)->text(), QLocale().toString(32.808399, 'g', 8));

    // Switching units updates the open form's heading and cells: 32.80839895 ft reads 10 m and 10
    // ft reads 3.048 m.
    tables.SetUnits(UnitSystem::SI);
    EXPECT_EQ(heading(1), "Depth (m)  ");
    EXPECT_EQ(grid->item(1, 1)->text(), QLocale().toString(10.0));
    EXPECT_EQ(grid->item(0, 1)->text(), QLocale().toString(3.048));
    EXPECT_TRUE(form->close());
    // The closed form is deleted later; flushing deferred deletes lets the controller report it
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TTableFormController::of(tz).Form(), nullptr);
}

TEST_F(TableFormFixture, RefusedEntriesKeepTheCellAndTheWindow) {
    auto table = countsTable(3);
    TTableForm* form = open(*table);
    grid->setCurrentCell(0, 1);
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"5.5", "Entry must be an integer."},
        {"150", "Entry must be between 0 and 100."},
        {"", "Entry cannot be blank."},
        {"x1", "x1 is not a valid number."},
    };
    for (const Case& c : cases) {
        seam.clear();
        type(0, 1, c.text);
        // Moving to another cell triggers the check; each refusal keeps the current cell at (0, 1)
        // and the stored value at 0.
        grid->setCurrentCell(2, 2);
        EXPECT_EQ(shown(), QStringList{c.message}) << c.text;
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_EQ(table->GetIntValue(0, 0), 0);
    }
    // While a refused entry is held, the form will not close, stays registered with its
    // controller, and the table is not marked changed.
    EXPECT_TRUE(form->HoldsRefusedEntry());
    EXPECT_FALSE(form->close());
    EXPECT_EQ(TTableFormController::of(*table).Form(), form);
    EXPECT_FALSE(table->GetChanged());

    // An arithmetic expression is accepted: 2*21 is stored as 42 when the form closes.
    type(0, 1, "2*21");
    EXPECT_TRUE(form->close());
    EXPECT_EQ(table->GetIntValue(0, 0), 42);
    EXPECT_TRUE(table->GetChanged());
}

TEST_F(TableFormFixture, UnchangedCellsKeepTheirFullValue) {
    auto table = countsTable(1);
    // The grid may show fewer digits than are stored; the cell is never edited, so closing writes
    // nothing back and the table stays unchanged.
    table->SetFloatValue(1, 0, 1.234567891);
    TTableForm* form = open(*table);
    grid->setCurrentCell(0, 2);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(table->GetFloatValue(1, 0), 1.234567891);
    EXPECT_FALSE(table->GetChanged());
}

TEST_F(TableFormFixture, EnterMovesDownThenToTheNextColumn) {
    auto table = countsTable(2);
    TTableForm* form = open(*table);
    grid->setCurrentCell(0, 1);
    // With two rows, Enter walks down a column, then to the top of the next one, and from the last
    // column back to the first data column.
    const std::pair<int, int> expected[] = {{1, 1}, {0, 2}, {1, 2}, {0, 1}};
    for (const auto& [row, column] : expected) {
        pressEnter(grid);
        EXPECT_EQ(grid->currentRow(), row);
        EXPECT_EQ(grid->currentColumn(), column);
    }
    // Text typed into the cell editor is taken on Enter.
    grid->editItem(grid->item(0, 1));
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("55");
    // Enter in the cell editor commits 55 and moves down to row 1.
    pressEnter(editor);
    EXPECT_EQ(table->GetIntValue(0, 0), 55);
    EXPECT_EQ(grid->currentRow(), 1);
    // A refused entry stays where it is.
    type(1, 1, "101");
    pressEnter(grid);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(shown(), QStringList{"Entry must be between 0 and 100."});
    // After Rebuild the form closes even though the refused 101 was typed before.
    form->Rebuild();
    EXPECT_TRUE(form->close());
}

TEST_F(TableFormFixture, RowButtonsFollowTheRowLimits) {
    TProjectTables tables;
    // Template tables have exactly two rows, so Add and Delete are hidden.
    TTableForm* fixed = open(tables.Template(1)); // exactly two rows
    EXPECT_TRUE(button(fixed, "&Add Row")->isHidden());
    EXPECT_TRUE(button(fixed, "&Delete Row")->isHidden());
    // Hide drops the form, so the controller holds none afterwards.
    TTableFormController::of(tables.Template(1)).Hide();
    EXPECT_EQ(TTableFormController::of(tables.Template(1)).Form(), nullptr);

    TGridTable& tz = tables.TblTZDepth();
    TTableForm* form = open(tz);
    QPushButton* add = button(form, "&Add Row");
    QPushButton* insert = button(form, "&Insert Row");
    QPushButton* remove = button(form, "&Delete Row");
    EXPECT_FALSE(add->isHidden());
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(remove->isEnabled()); // one depth is the least
    // One below the maximum of 50, so one Add reaches it; that disables Add and Insert and enables
    // Delete.
    tz.SetRowCount(49);
    add->click();
    EXPECT_EQ(tz.RowCount(), 50);
    EXPECT_EQ(grid->rowCount(), 50);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_TRUE(tz.GetChanged());
}

TEST_F(TableFormFixture, RowGroupsAreNumberedAndDeletedTogether) {
    auto table = countsTable(6, 2);
    TTableForm* form = open(*table);
    // With row groups of two, both rows of a group share its number.
    EXPECT_EQ(rowNumbers(), (QStringList{"1", "1", "2", "2", "3", "3"}));
    grid->setCurrentCell(3, 1);
    // Deleting from row 3 removes its whole group, rows 2 and 3, so counts 4 and 5 move up to rows
    // 2 and 3.
    button(form, "&Delete Row")->click();
    EXPECT_EQ(table->RowCount(), 4);
    EXPECT_EQ(table->GetIntValue(0, 2), 4);
    EXPECT_EQ(rowNumbers(), (QStringList{"1", "1", "2", "2"}));
    EXPECT_EQ(grid->currentRow(), 2);

    // Inserts a new group of two rows at row 2, both holding the default 7, which pushes count 4
    // down to row 4.
    button(form, "&Insert Row")->click(); // before the current row's group
    EXPECT_EQ(table->RowCount(), 6);
    EXPECT_EQ(table->GetIntValue(0, 2), 7);
    EXPECT_EQ(table->GetIntValue(0, 4), 4);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_TRUE(form->close());
}

TEST_F(TableFormFixture, EditorsOpenOnlyForVisibleColumnsAndEmbedInTheirParent) {
    TGridTable hidden;
    hidden.AddColumn<TIntColumn>(QStringList{"Hidden"}).Visible = false;
    // A table with no visible column gets no form, and its rows are not raised.
    EXPECT_EQ(open(hidden), nullptr);
    EXPECT_EQ(hidden.RowCount(), 0);

    QWidget parent;
    auto table = countsTable(0);
    table->FormParent = &parent;
    TTableForm* form = open(*table);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(table->RowCount(), 1); // raised to the least number of rows
    EXPECT_EQ(form->parentWidget(), &parent);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    TTableFormController::of(*table).Show(); // the open editor is reused
    EXPECT_EQ(TTableFormController::of(*table).Form(), form);
    // Destroying the table destroys its editor, so no TTableForm is left under the parent.
    table.reset(); // the editor goes with its table
    EXPECT_TRUE(parent.findChildren<TTableForm*>().isEmpty());
}
