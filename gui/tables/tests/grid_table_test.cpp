/*
 * Tests the grid table through its public calls: row groups in deletion, insertion and shared
 * values, the row limits of the group buttons, EGridTableError refusals, conversion of float
 * columns that carry a unit, and unique identifiers. It also tests table columns, whose cells each
 * hold a copy of a template table picked by the row's enumeration value; the copy is renumbered
 * with its row, converted with its owner, and its changes count as changes of the owner.
 */
#include "enum_column.h"
#include "float_column.h"
#include "grid_table.h"
#include "grid_table_error.h"
#include "int_column.h"
#include "string_column.h"
#include "table_column.h"
#include "table_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The message of the grid table error that `action` raises, empty when none.
QString errorOf(const std::function<void()>& action) {
    // Only EGridTableError is caught and turned into its message; any other exception fails the
    // test.
    try {
        action();
    } catch (const EGridTableError& e) {
        return e.message();
    }
    return {};
}

// A table of one integer column holding 0, 1, 2, ... in its rows.
std::unique_ptr<TGridTable> numberedTable(int rows, int rowGroup, int defaultValue = -1) {
    auto t = std::make_unique<TGridTable>();
    t->SetRowGroup(rowGroup);
    // New rows take this default, -1 unless given, which is how the expected lists below mark
    // inserted or added rows.
    t->AddColumn<TIntColumn>(QStringList{"N"}, defaultValue);
    t->SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        t->SetIntValue(0, r, r);
    return t;
}

std::vector<int> valuesOf(const TGridTable& t) {
    std::vector<int> values;
    for (int r = 0; r < t.RowCount(); ++r)
        values.push_back(t.GetIntValue(0, r));
    return values;
}

} // namespace

TEST(GridTableRowGroups, StructuralChangesWorkOnWholeGroups) {
    struct Case {
        const char* what;
        int rowGroup;
        std::function<void(TGridTable&)> change;
        std::vector<int> expected;
    };
    // Rows fall into groups of rowGroup rows counted from row 0, and a change acts on the group
    // holding the given row. With pairs, row 3 lies in rows 2 and 3, so deleting it leaves {0, 1,
    // 4, 5} and inserting there puts two new rows at row 2. Inserting at the row count appends,
    // SetRowCount sets the count row by row (7 with groups of four), and a negative count leaves
    // no rows.
    const Case cases[] = {
        {"delete in a group of one",
         1,
         [](TGridTable& t) { t.DeleteRowGroup(1); },
         {0, 2, 3, 4, 5}},
        {"delete the second row of a pair",
         2,
         [](TGridTable& t) { t.DeleteRowGroup(3); },
         {0, 1, 4, 5}},
        {"delete the first row of a pair",
         2,
         [](TGridTable& t) { t.DeleteRowGroup(2); },
         {0, 1, 4, 5}},
        {"delete a group of three", 3, [](TGridTable& t) { t.DeleteRowGroup(5); }, {0, 1, 2}},
        {"insert before a pair",
         2,
         [](TGridTable& t) { t.InsertRowGroup(3); },
         {0, 1, -1, -1, 2, 3, 4, 5}},
        {"insert at the end",
         2,
         [](TGridTable& t) { t.InsertRowGroup(6); },
         {0, 1, 2, 3, 4, 5, -1, -1}},
        {"add a group", 3, [](TGridTable& t) { t.AddRowGroup(); }, {0, 1, 2, 3, 4, 5, -1, -1, -1}},
        {"grow the row count", 4, [](TGridTable& t) { t.SetRowCount(7); }, {0, 1, 2, 3, 4, 5, -1}},
        {"shrink the row count", 4, [](TGridTable& t) { t.SetRowCount(2); }, {0, 1}},
        {"negative row count", 1, [](TGridTable& t) { t.SetRowCount(-3); }, {}},
    };
    for (const Case& c : cases) {
        auto t = numberedTable(6, c.rowGroup);
        c.change(*t);
        EXPECT_EQ(valuesOf(*t), c.expected) << c.what;
    }
}

TEST(GridTableRowGroups, DeletingAnIncompleteLastGroupStopsAtTheEnd) {
    // Five rows in pairs leave row 4 alone in the last group, so only that row goes.
    auto t = numberedTable(5, 2);
    t->DeleteRowGroup(4);
    EXPECT_EQ(valuesOf(*t), (std::vector<int>{0, 1, 2, 3}));
}

TEST(GridTableRowGroups, SameGroupValuesGoToTheWholeGroup) {
    auto t = numberedTable(6, 3);
    t->AddColumn<TFloatColumn>(QStringList{"Shared"}).SameGroup = true;
    // Row 4 lies in the group of rows 3 to 5, so the shared float reaches all three and rows 0 to
    // 2 keep 0.0, while the unmarked integer column changes in row 4 only.
    t->SetFloatValue(1, 4, 2.5);
    t->SetIntValue(0, 4, 40);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(t->GetFloatValue(1, r), r >= 3 ? 2.5 : 0.0) << r;
    EXPECT_EQ(valuesOf(*t), (std::vector<int>{0, 1, 2, 3, 40, 5}));
}

TEST(GridTableRowGroups, GroupButtonsRespectTheRowLimits) {
    auto t = numberedTable(4, 2);
    t->SetMinRows(2);
    t->SetMaxRows(6);
    EXPECT_TRUE(t->CanAddRowGroup());
    EXPECT_TRUE(t->CanDeleteRowGroup());
    // Four rows plus a pair make six, the maximum, so no further pair fits.
    t->AddRowGroup();
    EXPECT_FALSE(t->CanAddRowGroup());
    t->SetRowCount(3);
    EXPECT_FALSE(t->CanDeleteRowGroup()); // a whole pair would leave one row
    t->SetMaxRows(0);
    EXPECT_TRUE(t->CanAddRowGroup());
}

TEST(GridTable, RefusesWrongKindsLimitsAndRows) {
    auto t = numberedTable(2, 1);
    t->AddColumn<TStringColumn>(QStringList{"Name"}, "x");
    // Column 0 holds integers and column 1 text, so reading or writing either as another kind is
    // refused with the same message.
    EXPECT_EQ(errorOf([&] { t->GetFloatValue(0, 0); }), "Data of wrong type");
    EXPECT_EQ(errorOf([&] { t->SetStringValue(0, 0, "a"); }), "Data of wrong type");
    EXPECT_EQ(errorOf([&] { t->GetIntValue(1, 0); }), "Data of wrong type");
    EXPECT_EQ(errorOf([&] { t->GetDataValue(1, 0); }), "Data of wrong type");
    EXPECT_EQ(errorOf([&] { t->SetMinRows(0); }), "Value must be greater than 0");
    EXPECT_EQ(errorOf([&] { t->SetRowGroup(-1); }), "Value must be greater than 0");
    // Row 2 is past the two rows and -1 names no row; only the presence of a message is checked,
    // not its text.
    EXPECT_FALSE(errorOf([&] { t->GetIntValue(0, 2); }).isEmpty());
    EXPECT_FALSE(errorOf([&] { t->DeleteRowGroup(-1); }).isEmpty());
    EXPECT_EQ(t->MinRows(), 1);
    EXPECT_EQ(t->GetStringValue(1, 1), "x");
}

TEST(GridTableUnits, FloatColumnsConvertOnlyWhenTheSystemChanges) {
    TGridTable t;
    t.AddColumn<TFloatColumn>(QStringList{"Depth"}, "L2");
    t.AddColumn<TFloatColumn>(QStringList{"Ratio"});
    t.AddColumn<TIntColumn>(QStringList{"Count"});
    t.SetRowCount(1);
    t.SetFloatValue(0, 0, 32.80839895);
    t.SetFloatValue(1, 0, 0.5);
    t.SetIntValue(2, 0, 7);

    // Only the L2 column converts: its value reads 10 in SI, a second SI call leaves it, and
    // English gives the original back, while the unitless float and the integer stay as they were.
    t.SetUnits(UnitSystem::SI);
    EXPECT_NEAR(t.GetFloatValue(0, 0), 10.0, 1e-12);
    t.SetUnits(UnitSystem::SI);
    EXPECT_NEAR(t.GetFloatValue(0, 0), 10.0, 1e-12);
    t.SetUnits(UnitSystem::English);
    EXPECT_NEAR(t.GetFloatValue(0, 0), 32.80839895, 1e-12);
    EXPECT_EQ(t.GetFloatValue(1, 0), 0.5);
    EXPECT_EQ(t.GetIntValue(2, 0), 7);

    // The symbolic system holds no values: a table told it is in SI.
    t.SetUnits(UnitSystem::Symbolic);
    EXPECT_EQ(t.Units(), UnitSystem::SI);
    EXPECT_NEAR(t.GetFloatValue(0, 0), 10.0, 1e-12);
}

TEST(GridTableIdentifiers, StayUniqueWhenOneIsTaken) {
    TGridTable a;
    TGridTable b;
    EXPECT_NE(a.Identifier(), b.Identifier());
    const int aBefore = a.Identifier();
    const int bBefore = b.Identifier();
    // Taking b's number swaps the two registry entries, so b gets a's old number and no identifier
    // is shared.
    a.SetIdentifier(bBefore);
    EXPECT_EQ(a.Identifier(), bBefore);
    EXPECT_EQ(b.Identifier(), aBefore);
    EXPECT_EQ(TTableRegistry::instance().find(bBefore), &a);
    EXPECT_EQ(TTableRegistry::instance().find(aBefore), &b);

    // The counter passes over a number a table has taken.
    a.SetIdentifier(bBefore + 1000);
    b.SetIdentifier(bBefore + 1001);
    // The new tables draw numbers counting up from b's original number, and 1002 of them are
    // enough to reach both taken numbers, which the counter must skip.
    std::vector<std::unique_ptr<TGridTable>> more;
    for (int i = 0; i < 1002; ++i) {
        more.push_back(std::make_unique<TGridTable>());
        EXPECT_NE(more.back()->Identifier(), a.Identifier());
        EXPECT_NE(more.back()->Identifier(), b.Identifier());
    }
}

namespace {

// Two templates and a table whose enumeration first column picks one of
// them per row: kind 1 the "Sand" template, kind 2 the "Clay" template.
struct SubTableFixture : ::testing::Test {
    SubTableFixture() {
        for (TGridTable* t : {&sand, &clay}) {
            t->SetMinRows(2);
            t->SetMaxRows(2);
            t->AddColumn<TFloatColumn>(QStringList{"Unit Weight"}, "F/L2^3");
            t->SetRowCount(2);
        }
        sand.Caption = "Sand";
        sand.Comments = "notes";
        sand.AddColumn<TIntColumn>(QStringList{"Method"}, 1);
        clay.Caption = "Clay";
        layers.AddColumn<TEnumColumn>(QStringList{"Type"}, QStringList{"sand", "clay", "none"});
        // Kind value k picks the k-th identifier: sand rows use the Sand template, clay rows the
        // Clay template, and the 0 for "none" names no template.
        layers.AddColumn<TTableColumn>(QStringList{"Parameters"},
                                       std::vector<int>{sand.Identifier(), clay.Identifier(), 0});
        layers.SetRowCount(4);
        // Each row's copy is marked with 100 plus its row, so the tests can tell a kept copy from
        // a fresh one.
        for (int r = 0; r < 4; ++r)
            parameters(r)->SetFloatValue(0, 0, 100.0 + r);
    }

    TGridTable* parameters(int row) const { return layers.GetDataValue(1, row); }

    TGridTable sand;
    TGridTable clay;
    TGridTable layers;
};

} // namespace

TEST_F(SubTableFixture, EveryRowGetsAFreshCopyOfItsTemplate) {
    const TGridTable* p = parameters(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Caption, "Sand");
    EXPECT_EQ(p->Comments, "notes");
    // A copy's ID is its owner row plus one, row 2 giving 3, and its editor caption joins the
    // template caption with that ID; the owner's caption is a single space.
    EXPECT_EQ(p->ID(), 3);
    EXPECT_EQ(p->OwnerTable(), &layers);
    EXPECT_EQ(p->RowCount(), 2);
    EXPECT_EQ(p->MaxRows(), 2);
    EXPECT_EQ(p->ColumnCount(), 2);
    EXPECT_EQ(p->GetIntValue(1, 1), 1);
    EXPECT_EQ(p->Column(0).Heading, QStringList{"Unit Weight"});
    EXPECT_EQ(sand.GetFloatValue(0, 0), 0.0); // the template keeps its own values
    EXPECT_EQ(p->EditorCaption(), "Sand  3");
    EXPECT_EQ(layers.EditorCaption(), " ");
}

TEST_F(SubTableFixture, ChangingTheKindReplacesOnlyThatRowsTable) {
    TGridTable* before[4] = {parameters(0), parameters(1), parameters(2), parameters(3)};
    // Kind 2 picks the Clay template, so row 1 gets a new table with the ID 2 and fresh values.
    layers.SetIntValue(0, 1, 2);
    EXPECT_NE(parameters(1), before[1]);
    EXPECT_EQ(parameters(1)->Caption, "Clay");
    EXPECT_EQ(parameters(1)->ID(), 2);
    EXPECT_EQ(parameters(1)->GetFloatValue(0, 0), 0.0);
    for (int r : {0, 2, 3}) {
        EXPECT_EQ(parameters(r), before[r]);
        EXPECT_EQ(parameters(r)->GetFloatValue(0, 0), 100.0 + r);
    }
    // The same kind again keeps the table and its values.
    parameters(1)->SetFloatValue(0, 1, 5.0);
    layers.SetIntValue(0, 1, 2);
    EXPECT_EQ(parameters(1)->GetFloatValue(0, 1), 5.0);
    // A kind without a template leaves the cell empty.
    layers.SetIntValue(0, 1, 3);
    EXPECT_EQ(parameters(1), nullptr);
}

TEST_F(SubTableFixture, RowsAfterADeletionOrInsertionAreRenumbered) {
    TGridTable* third = parameters(2);
    TGridTable* fourth = parameters(3);
    // After row 1 goes, the old rows 2 and 3 move up with their copies, which take the IDs 2 and 3
    // of their new rows.
    layers.DeleteRowGroup(1);
    EXPECT_EQ(parameters(1), third);
    EXPECT_EQ(parameters(2), fourth);
    EXPECT_EQ(third->ID(), 2);
    EXPECT_EQ(fourth->ID(), 3);
    EXPECT_EQ(parameters(0)->ID(), 1);

    // A new first row gets a fresh copy holding 0.0, every ID follows its row again, and the copy
    // marked 102 now sits at row 2.
    layers.InsertRowGroup(0);
    for (int r = 0; r < layers.RowCount(); ++r)
        EXPECT_EQ(parameters(r)->ID(), r + 1);
    EXPECT_EQ(parameters(0)->GetFloatValue(0, 0), 0.0);
    EXPECT_EQ(parameters(2)->GetFloatValue(0, 0), 102.0);
}

TEST_F(SubTableFixture, UnitSystemsPassOnToTheSubTables) {
    layers.SetUnits(UnitSystem::SI);
    // The expected value is the English value times this unit's factor, so the copy's value was
    // converted, not only its system changed.
    const double toSI = unitConversionFactor("F/L2^3", UnitSystem::English, UnitSystem::SI);
    EXPECT_NEAR(parameters(3)->GetFloatValue(0, 0), 103.0 * toSI, 1e-12);
    EXPECT_EQ(parameters(3)->Units(), UnitSystem::SI);
    layers.AddRowGroup();
    EXPECT_EQ(parameters(4)->Units(), UnitSystem::SI); // a new copy takes its owner's system
    EXPECT_EQ(sand.Units(), UnitSystem::English);
}

TEST_F(SubTableFixture, ChangesOfSubTablesCountForTheOwner) {
    EXPECT_FALSE(layers.GetChanged());
    // A change in one copy makes its owner changed, while the copy in row 1 stays unchanged.
    parameters(2)->SetChanged();
    EXPECT_TRUE(layers.GetChanged());
    EXPECT_FALSE(parameters(1)->GetChanged());
    layers.SetChanged();
    // ResetChanged on the owner clears its copies as well: afterwards neither the owner nor the
    // copy in row 2 reads as changed.
    layers.ResetChanged();
    EXPECT_FALSE(layers.GetChanged());
    EXPECT_FALSE(parameters(2)->GetChanged());
}

TEST(TableColumnTemplates, SelectionByKindValue) {
    // A single identifier serves every value only when hardwired; otherwise the enumeration value
    // itself names the template. A list maps value k to its k-th entry whether hardwired or not.
    const TTableColumn single(QStringList{"T"}, 12);
    const TTableColumn perValue(QStringList{"T"}, std::vector<int>{1, 2, 31});
    struct Case {
        const TTableColumn& column;
        std::optional<int> value;
        bool hardwired;
        int expected;
    };
    const Case cases[] = {
        {single, 3, false, 3},             // the value is the identifier
        {single, 3, true, 12},             // every value uses the one template
        {single, std::nullopt, false, 12}, // no enumeration first column
        {perValue, 3, false, 31},          // the k-th of the list
        {perValue, 3, true, 31},
        {perValue, std::nullopt, false, 1}, // as value 1
        {perValue, 4, false, 0},            // beyond the list: none
        {perValue, 0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.column.templateIdentifier(c.value, c.hardwired), c.expected)
            << (c.value ? *c.value : -1) << " " << c.hardwired;
}
