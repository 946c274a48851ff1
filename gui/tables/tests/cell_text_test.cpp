/*
 * Tests commitCellText and cellText on a one-row table of four columns. A refused text returns its
 * message and leaves every value as it was. An accepted text, which may be an arithmetic
 * expression or use the locale's decimal comma, is stored, and float cells show eight significant
 * digits in the locale's form.
 */
#include "cell_text.h"
#include "enum_column.h"
#include "float_column.h"
#include "grid_table.h"
#include "int_column.h"
#include "string_column.h"

#include <gtest/gtest.h>

namespace {

// Column indexes in the order the fixture adds the columns.
enum Column { kCount, kDepth, kKind, kName };

// A one-row table of an integer column 0..100 holding 7, a float column
// holding 2.5, an enumeration of three names holding 2 and a text column.
struct CellTextFixture : ::testing::Test {
    CellTextFixture() {
        table.AddColumn<TIntColumn>(QStringList{"Count"}, 7, 0, 100);
        table.AddColumn<TFloatColumn>(QStringList{"Depth"}, "L2", 2.5);
        table.AddColumn<TEnumColumn>(QStringList{"Kind"}, QStringList{"a", "b", "c"});
        table.AddColumn<TStringColumn>(QStringList{"Name"}, "old");
        table.SetRowCount(1);
        table.SetIntValue(kKind, 0, 2);
    }

    TGridTable table;
    // The C locale reads and writes a decimal point; the tests that need a decimal comma pass a
    // German locale.
    QLocale c = QLocale::c();
};

} // namespace

TEST_F(CellTextFixture, RefusedEntriesKeepTheValue) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    // Blank text is refused in number columns, fractions in integer columns, and values outside a
    // column's range with its bounds, the enumeration's being 1 to its three names. Unparsed text
    // is quoted back, including a comma under the C locale.
    const Case cases[] = {
        {kCount, "", "Entry cannot be blank."},
        {kDepth, "  ", "Entry cannot be blank."},
        {kCount, "5.5", "Entry must be an integer."},
        {kCount, "150", "Entry must be between 0 and 100."},
        {kCount, "-1", "Entry must be between 0 and 100."},
        {kCount, "1e12", "Entry must be between 0 and 100."},
        {kCount, "abc", "abc is not a valid number."},
        {kDepth, "1/0", "1/0 is not a valid number."},
        {kDepth, "2,5", "2,5 is not a valid number."},
        {kKind, "1.5", "Value must be an integer."},
        {kKind, "4", "Entry must be between 1 and 3."},
        {kKind, "0", "Entry must be between 1 and 3."},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(commitCellText(table, k.column, 0, k.text, c), QString(k.message)) << k.text;
        // All three values are checked after each case, so a refusal that changed any column would
        // show up.
        EXPECT_EQ(table.GetIntValue(kCount, 0), 7);
        EXPECT_EQ(table.GetFloatValue(kDepth, 0), 2.5);
        EXPECT_EQ(table.GetIntValue(kKind, 0), 2);
    }
}

TEST_F(CellTextFixture, AcceptedEntriesAreStored) {
    EXPECT_EQ(commitCellText(table, kCount, 0, "2*21", c), std::nullopt);
    EXPECT_EQ(table.GetIntValue(kCount, 0), 42);
    // In doubles 0.3/0.1 is 2.9999999999999996, yet it is stored as 3 while 5.5 above is refused,
    // so a result this near an integer counts as one.
    EXPECT_EQ(commitCellText(table, kCount, 0, "0.3/0.1", c), std::nullopt);
    EXPECT_EQ(table.GetIntValue(kCount, 0), 3);
    EXPECT_EQ(commitCellText(table, kDepth, 0, "2*12.5", c), std::nullopt);
    EXPECT_EQ(table.GetFloatValue(kDepth, 0), 25.0);
    EXPECT_EQ(commitCellText(table, kKind, 0, "3", c), std::nullopt);
    EXPECT_EQ(table.GetIntValue(kKind, 0), 3);
    // A text column takes a blank entry.
    EXPECT_EQ(commitCellText(table, kName, 0, "", c), std::nullopt);
    EXPECT_EQ(table.GetStringValue(kName, 0), "");
    EXPECT_EQ(commitCellText(table, kDepth, 0, "0,125", QLocale(QLocale::German)), std::nullopt);
    EXPECT_EQ(table.GetFloatValue(kDepth, 0), 0.125);
}

TEST_F(CellTextFixture, CellsShowIntegersAndEightSignificantDigits) {
    table.SetFloatValue(kDepth, 0, 1.234567891);
    EXPECT_EQ(cellText(table, kCount, 0, c), "7");
    // 1.234567891 rounded to eight significant digits is 1.2345679, and the German locale writes
    // it with a comma.
    EXPECT_EQ(cellText(table, kDepth, 0, c), "1.2345679");
    EXPECT_EQ(cellText(table, kDepth, 0, QLocale(QLocale::German)), "1,2345679");
    EXPECT_EQ(cellText(table, kKind, 0, c), "2");
    EXPECT_EQ(cellText(table, kName, 0, c), "old");
    table.SetFloatValue(kDepth, 0, 123456789.0);
    // 123456789 has nine digits, so eight significant digits need the exponent form.
    EXPECT_EQ(cellText(table, kDepth, 0, c), "1.2345679E8");
}
