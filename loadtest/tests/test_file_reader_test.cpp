// The measured-test file: what it accepts (separators, decimal commas,
// remarks, negative movements), what it refuses, each fault at its line and
// column, and that a test written back reads the same.
#include "test_file_reader.h"
#include "test_file_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace qarvo::loadtest {
namespace {

// Three rows starting at zero load: the fewest points a test may have.
constexpr const char* kRows = "0, 0\n100, 1\n200, 3\n";

// On a fault it reports the fault's text and returns an empty LoadTest, so the caller's checks
// fail rather than reading an absent value.
LoadTest readOk(const std::string& text) {
    const LoadTestRead read = readLoadTestText(text);
    EXPECT_TRUE(read.test) << (read.fault ? faultText(*read.fault) : "");
    return read.test.value_or(LoadTest{});
}

TEST(TestFileReader, ReadsTheHeaderAndThePointsOfAStaticTestWithTheRemarksOfTheExample) {
    // A parenthesised remark after a value, an unknown key such as date, a comment line without a
    // key and a blank line among the points are all accepted.
    const LoadTest test =
        readOk("# name: TS-1 north abutment\n"
               "# type: static                 (static | bidirectional)\n"
               "# width: 36 in                 (shaft diameter)\n"
               "# stiffness: 11500 kip/in      (AE/L; optional when the test belongs to a project: "
               "then from its shaft)\n"
               "# date: 2016-05-12\n"
               "# a remark without a key\n"
               "load (kip), movement (in)\n"
               "0, 0\n"
               "50, 0.021\n"
               "\n"
               "100, 0.05\n");
    EXPECT_EQ(test.name, "TS-1 north abutment");
    EXPECT_EQ(test.kind, TestKind::Static);
    EXPECT_EQ(test.loadUnit, "kip");
    EXPECT_EQ(test.movementUnit, "in");
    EXPECT_EQ(test.width, (Quantity{36.0, "in"}));
    EXPECT_EQ(test.stiffness, (Quantity{11500.0, "kip/in"}));
    // A static test leaves the three bidirectional quantities unset.
    EXPECT_FALSE(test.cellDepth || test.modulus || test.weightAboveCell);
    ASSERT_EQ(test.points.size(), 3u);
    // A static point keeps its movement in the second field and 0 in the third.
    EXPECT_EQ(test.points[1], (MeasuredPoint{50.0, 0.021, 0.0}));
}

TEST(TestFileReader, ReadsSemicolonsWithDecimalCommasTabsQuotesAndSpreadsheetLeftovers) {
    // A byte-order mark, CR LF line ends, quoted column names with upper-case units and empty
    // trailing fields, as a spreadsheet export writes them; with semicolons between the columns
    // the comma is the decimal separator.
    const LoadTest semicolons = readOk("\xEF\xBB\xBF# width: 0,9 m\r\n"
                                       "\"Load (KN)\";\"Settlement (MM)\";;\r\n"
                                       "0;0;;\r\n"
                                       "1500,5;2,25;;\r\n"
                                       "3000;7;;\r\n");
    EXPECT_EQ(semicolons.width, (Quantity{0.9, "m"}));
    EXPECT_EQ(semicolons.loadUnit, "kN") << "under the program's symbol";
    EXPECT_EQ(semicolons.movementUnit, "mm");
    EXPECT_EQ(semicolons.points[1], (MeasuredPoint{1500.5, 2.25, 0.0}));

    // Tab-separated, with downward before upward; upward and downward columns make the test
    // bidirectional without a type key, and the cell depth it then needs is given in the header.
    const LoadTest tabs =
        readOk("# cell depth: 12 m\n# modulus: 30 GPa\n# weight above cell: 250 kN\n"
               "load (MN)\tdownward (cm)\tupward (cm)\n0\t0\t0\n2,5\t1,5\t0,5\n5\t4\t2\n");
    EXPECT_EQ(tabs.kind, TestKind::Bidirectional);
    EXPECT_EQ(tabs.movementUnit, "cm");
    // The upward column fills the second field and the downward the third, whatever their order in
    // the file: 0,5 upward and 1,5 downward give {2.5, 0.5, 1.5}.
    EXPECT_EQ(tabs.points[1], (MeasuredPoint{2.5, 0.5, 1.5}))
        << "the columns are found by their names";
    EXPECT_EQ(tabs.modulus, (Quantity{30.0, "GPa"}));
    EXPECT_EQ(tabs.weightAboveCell, (Quantity{250.0, "kN"}));
}

TEST(TestFileReader, ReadsMovementsGivenAsNegativeNumbersAsMagnitudesWithANote) {
    // The downward -0.2 and -0.5 are kept as 0.2 and 0.5, and the read says so in one note.
    const LoadTestRead read =
        readLoadTestText("# cell depth: 40 ft\nload (tons), upward (in), downward (in)\n"
                         "0, 0, 0\n100, 0.1, -0.2\n200, 0.3, -0.5\n");
    ASSERT_TRUE(read.test);
    EXPECT_EQ(read.test->loadUnit, "ton") << "kept under the program's symbol";
    EXPECT_EQ(read.test->points[2], (MeasuredPoint{200.0, 0.3, 0.5}));
    EXPECT_FALSE(std::signbit(read.test->points[0].downward)) << "a zero stays +0";
    ASSERT_EQ(read.notes.size(), 1u);
    EXPECT_NE(read.notes[0].find("downward movements are given as negative"), std::string::npos);
}

// One text that must fail, with the line and column its fault must name.
struct FaultCase {
    const char* what;
    std::string text;
    int line;
    int column;
    const char* message; // a part of it
};

TEST(TestFileReader, ReportsEachFaultAtItsLineAndColumn) {
    // The column row of a static test in kN and mm, which cases put ahead of their rows.
    const std::string columns = "load (kN), movement (mm)\n";
    // Columns point at the offending text: in "load (kN), movement ()" the '(' is character 21,
    // and in "load (kN), settlement (mm), movement (mm)" the second movement column starts at 29;
    // a header value follows "# key: ", so "# width: 36" puts 36 at column 10. Faults of a whole
    // row or of the file's shape have column 0, and too few points or every load zero are reported
    // at the file's last line.
    const FaultCase cases[] = {
        {"missing unit", "load, movement (mm)\n" + std::string(kRows), 1, 1,
         "the load column names no unit"},
        {"empty unit", "load (kN), movement ()\n" + std::string(kRows), 1, 21,
         "movement column names no unit"},
        {"unknown unit", "load (kN), movement (furlong)\n" + std::string(kRows), 1, 22,
         "unknown unit \"furlong\" of the movement; the units are mm, cm, m, in, ft"},
        {"text for a number", columns + "0, 0\n100, abc\n200, 3\n", 3, 6,
         "\"abc\" is not a number; the movement"},
        {"missing value", columns + "0, 0\n, 1\n200, 3\n", 3, 1, "the load is missing"},
        {"too few values", columns + "0, 0\n100\n", 3, 0, "1 value for 2 columns"},
        {"too large", columns + "0, 0\n1e999, 1\n200, 3\n", 3, 1,
         "too large a number for the load"},
        {"two points", columns + "0, 0\n100, 1\n", 3, 0, "at least three points; this file has 2"},
        {"no points", columns, 1, 0, "this file has 0"},
        {"not at zero load", columns + "10, 0\n100, 1\n200, 3\n", 2, 1,
         "first point must be at zero load"},
        {"load below zero", columns + "0, 0\n-5, 1\n200, 3\n", 3, 1, "a load below zero"},
        {"every load zero", columns + "0, 0\n0, 1\n0, 3\n", 4, 0, "every load is zero"},
        {"no column row", "# name: x\n\n", 2, 0, "no column row"},
        {"one column", "load (kN)\n0\n", 1, 0, "names one column"},
        {"mixed separators in the column row", "load (kN); movement (mm), x\n", 1, 0,
         "the separators are ambiguous"},
        {"semicolon in a comma file", columns + "0; 0\n", 2, 0,
         "the separators are ambiguous: the column row separates its columns with commas but this "
         "row holds a "
         "semicolon"},
        {"decimal commas between commas", columns + "0, 0\n100, 0,5\n", 3, 0,
         "3 values for 2 columns; numbers with a decimal comma need semicolons or tabs"},
        {"decimal comma in a comma file's header", "# width: 0,9 m\n" + columns + kRows, 1, 10,
         "\"0,9\" is not a number: with commas between the columns the decimal separator is a "
         "point"},
        {"both decimal separators", "load (kN); movement (mm)\n0; 0\n100; 0,5\n200; 1.5\n", 4, 6,
         "the decimal separator is ambiguous: \"1.5\" has a decimal point but line 3 a decimal "
         "comma"},
        {"thousands separator", "load (kN); movement (mm)\n0; 0\n1.000,5; 1\n", 3, 1,
         "without a thousands separator"},
        {"unknown column", "load (kN), rotation (deg)\n", 1, 12,
         "unknown column \"rotation (deg)\""},
        {"column twice", "load (kN), settlement (mm), movement (mm)\n", 1, 29,
         "the movement column is named twice"},
        {"columns of no test", "load (kN), upward (mm)\n", 1, 0,
         "a static test has the columns load and movement"},
        {"movements in two units", "load (kN), upward (mm), downward (in)\n", 1, 35,
         "the downward movement is in in but the other movement in mm"},
        {"header unit unknown", "# width: 36 inches\n" + columns + kRows, 1, 13,
         "unknown unit \"inches\" of the width"},
        {"header unit missing", "# width: 36\n" + columns + kRows, 1, 10, "the width has no unit"},
        {"header not a number", "# stiffness: stiff kip/in\n" + columns + kRows, 1, 14,
         "\"stiff kip/in\" is not a number: write the stiffness with its unit, as in \"11500 "
         "kip/in\""},
        {"header without a value", "# modulus:\n" + columns + kRows, 1, 10,
         "the modulus has no value"},
        {"width of zero", "# width: 0 m\n" + columns + kRows, 1, 10,
         "the width must be above zero"},
        {"negative weight", "# weight above cell: -2 kN\n" + columns + kRows, 1, 22, "0 or more"},
        {"key twice", "# width: 1 m\n# width: 2 m\n" + columns + kRows, 2, 10,
         "given twice, first on line 1"},
        {"unknown type", "# type: dynamic\n" + columns + kRows, 1, 9,
         "static or bidirectional, not \"dynamic\""},
        {"type against the columns", "# type: bidirectional\n" + columns + kRows, 1, 9,
         "the type says bidirectional but the columns are load and movement"},
        {"cell depth of a static test", "# cell depth: 10 m\n" + columns + kRows, 1, 15,
         "the cell depth belongs to a bidirectional test"},
        {"bidirectional without a cell depth",
         "load (kN), upward (mm), downward (mm)\n0, 0, 0\n1, 1, 1\n2, 2, 2\n", 1, 0,
         "needs the depth of its cell"},
    };
    // The message is matched as a part, so a case names only the words it needs.
    for (const FaultCase& c : cases) {
        const LoadTestRead read = readLoadTestText(c.text);
        ASSERT_TRUE(read.fault) << c.what;
        // A fault leaves no test, not even a partial one.
        EXPECT_FALSE(read.test) << c.what;
        EXPECT_EQ(read.fault->line, c.line) << c.what << ": " << read.fault->message;
        EXPECT_EQ(read.fault->column, c.column) << c.what << ": " << read.fault->message;
        EXPECT_NE(read.fault->message.find(c.message), std::string::npos)
            << c.what << ": " << read.fault->message;
    }
}

TEST(TestFileReader, ColumnsCountCharactersNotBytes) {
    const std::string_view line = "# name: Pr\xC3\xBC"
                                  "fpfahl x";
    // Nineteen bytes stand before x and one of them is a UTF-8 continuation byte, so the column is
    // 1 + 18 = 19, where counting bytes would give 20.
    EXPECT_EQ(columnOf(line, line.substr(line.find('x'))), 19);
}

// Every field is set, including a zero weight above the cell and a source holding blanks and
// parentheses, and each must come back unchanged from the writer's text.
TEST(TestFileReader, AWrittenTestReadsTheSame) {
    LoadTest test;
    test.name = "S-2: south pier";
    test.source = "s2 (final).csv";
    test.kind = TestKind::Bidirectional;
    test.loadUnit = "MN";
    test.movementUnit = "mm";
    test.width = Quantity{1.2, "m"};
    // 0.1 + 0.2, 1e-7 and the thirds of the points read back equal only if the writer keeps every
    // digit needed for the same double.
    test.stiffness = Quantity{0.1 + 0.2, "MN/m"};
    test.cellDepth = Quantity{18.5, "m"};
    test.modulus = Quantity{31.5, "GPa"};
    test.weightAboveCell = Quantity{0.0, "kN"};
    test.points = {{0.0, 0.0, 0.0}, {1e-7, 1.0 / 3.0, 2.0 / 3.0}, {12.25, 8.5, 31.0}};
    const LoadTestRead read = readLoadTestText(loadTestText(test));
    ASSERT_TRUE(read.test) << faultText(*read.fault);
    EXPECT_EQ(*read.test, test);
}

TEST(TestFileReader, AFileWithoutANameIsNamedAfterItsFile) {
    const std::string path = testing::TempDir() + "TS-7.loadtest.csv";
    // The temporary stream is closed, flushing the text, at the end of the statement, before the
    // file is read.
    std::ofstream(path) << "load (kN), movement (mm)\n" << kRows;
    const LoadTestRead read = readLoadTestFile(path);
    // Removed before the assertions, so a failed check leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(read.test);
    EXPECT_EQ(read.test->name, "TS-7.loadtest");
    EXPECT_EQ(read.test->source, "TS-7.loadtest.csv");
    // A file name with a leading blank and a line break: name and source both come out trimmed,
    // the break turned into a blank.
    const std::string oddName = testing::TempDir() + " TS\n8.csv";
    std::ofstream(oddName) << "load (kN), movement (mm)\n" << kRows;
    const LoadTestRead odd = readLoadTestFile(oddName);
    std::remove(oddName.c_str());
    ASSERT_TRUE(odd.test);
    EXPECT_EQ(odd.test->name, "TS 8") << "one line, as the header gives it back";
    EXPECT_EQ(odd.test->source, "TS 8.csv");
    const LoadTestRead missing = readLoadTestFile(path);
    ASSERT_TRUE(missing.fault);
    EXPECT_EQ(missing.fault->line, 0);
    EXPECT_EQ(faultText(*missing.fault), "cannot be read");
}

} // namespace
} // namespace qarvo::loadtest
