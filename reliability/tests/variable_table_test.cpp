// The variable table: what it accepts, and every fault reported at its line
// and column, both in reading the table and in binding it to a project.
#include "project_reading.h"
#include "variable_table.h"
#include "variables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace qarvo::reliability {
namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The project the binding tests share; they rely on its layer 1 being sand and its layer 2 clay,
// with cu 1500 at the top and 2500 at the bottom.
input::ProjectInput sandOverClay() {
    return *readProjectInput(fileText(QARVO_EXAMPLES_DIR "/sand-over-clay.kv8d")).project;
}

TEST(VariableTable, ReadsTheRowsOfTheTableWithHeadingCommentsAndBlankBounds) {
    const VariableTableRead read = readVariableTable("\xEF\xBB\xBF"
                                                     "layer, parameter, distribution, cov, min, max\n"
                                                     "# comment\n"
                                                     "\n"
                                                     "2, cu, lognormal, 0.30, ,\r\n"
                                                     "1, Blow_Count, Normal, 0.4, 0\n"
                                                     "*, unit weight, uniform, 0.05, 100, 140\n"
                                                     ", water table, normal, 0.1\n");
    ASSERT_TRUE(read.faults.empty()) << faultText(read.faults.front());
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[0].line, 4);
    EXPECT_EQ(read.rows[0].layer, 2);
    EXPECT_STREQ(read.rows[0].parameter->name, "cu");
    EXPECT_EQ(read.rows[0].distribution, DistributionKind::Lognormal);
    EXPECT_DOUBLE_EQ(read.rows[0].cov, 0.3);
    // The row's two empty bound fields leave both bounds unset rather than 0.
    EXPECT_FALSE(read.rows[0].min || read.rows[0].max);
    // 'Blow_Count' and 'Normal' are expected to resolve to the parameter named N and to the normal
    // kind, and this five-field row sets only the minimum.
    EXPECT_STREQ(read.rows[1].parameter->name, "N");
    EXPECT_EQ(read.rows[1].min, 0.0);
    // A layer of * reads as layer 0.
    EXPECT_EQ(read.rows[2].layer, 0);
    EXPECT_EQ(read.rows[2].max, 140.0);
    // A project value is given with an empty layer and only four fields.
    EXPECT_STREQ(read.rows[3].parameter->name, "water table");
}

// One expected fault; the message need only appear somewhere inside the reported message.
struct FaultCase {
    const char* text;
    int line;
    int column;
    const char* message; // a part of it
};

// Only the first fault of each case is checked. Column 0 marks a fault of the whole line: a field
// count outside 4 to 6, or a table with no rows.
TEST(VariableTable, ReportsEveryFaultWithItsLineAndColumn) {
    const FaultCase cases[] = {
        {"1, cu, lognormal", 1, 0, "4 to 6 fields"},
        {"1, cu, lognormal, 0.3, 1, 2, 3", 1, 0, "this line 7"},
        {"0, cu, lognormal, 0.3", 1, 1, "layer number from 1 to 40"},
        {"1.5, cu, lognormal, 0.3", 1, 1, "layer number"},
        {"41, cu, lognormal, 0.3", 1, 1, "layer number"},
        {"x, cu, lognormal, 0.3", 1, 1, "layer number"},
        {"1, shear modulus, lognormal, 0.3", 1, 2, "unknown parameter 'shear modulus'; the parameters are cu, N"},
        {"2, water table, normal, 0.1", 1, 1, "value of the project, not of a layer"},
        {", cu, normal, 0.1", 1, 1, "name the layer of cu"},
        {"1, cu, weibull, 0.3", 1, 3, "unknown distribution 'weibull'"},
        {"1, cu, lognormal, -0.1", 1, 4, "0 or more"},
        {"1, cu, lognormal, 30%", 1, 4, "0 or more"},
        {"1, cu, lognormal, nan", 1, 4, "0 or more"},
        {"1, cu, lognormal, 0.3, low", 1, 5, "the minimum 'low' must be a number"},
        {"1, cu, lognormal, 0.3, , 1e999", 1, 6, "the maximum '1e999' must be a number"},
        {"1, cu, lognormal, 0.3, 5, 5", 1, 6, "above the minimum"},
        {"layer,parameter\n# only a comment\n", 2, 0, "names no variable"},
        {"", 1, 0, "names no variable"},
    };
    for (const FaultCase& c : cases) {
        const VariableTableRead read = readVariableTable(c.text);
        ASSERT_FALSE(read.faults.empty()) << c.text;
        EXPECT_EQ(read.faults[0].line, c.line) << c.text;
        EXPECT_EQ(read.faults[0].column, c.column) << c.text;
        EXPECT_NE(read.faults[0].message.find(c.message), std::string::npos) << c.text << " -> " << read.faults[0].message;
    }
}

TEST(VariableTable, ReportsTheFaultsOfEveryLineNotOnlyTheFirst) {
    const VariableTableRead read = readVariableTable("1, cu, lognormal, 0.3\n1, cu, gamma, -1\nx, N, normal, 0.2\n");
    ASSERT_EQ(read.faults.size(), 3u);
    EXPECT_EQ(faultText(read.faults[0]), "line 2, column 3: unknown distribution 'gamma'; it must be normal, lognormal or uniform");
    EXPECT_EQ(read.faults[1].column, 4);
    EXPECT_EQ(read.faults[2].line, 3);
}

TEST(VariableBinding, GivesOneVariablePerLayerThatUsesAndGivesTheParameter) {
    const input::ProjectInput project = sandOverClay(); // 1 sand, 2 clay
    const VariableTableRead read =
        readVariableTable("*, unit weight, normal, 0.05\n2, cu, lognormal, 0.3\n*, N, lognormal, 0.4\n, Ec, normal, 0.1\n");
    const VariableBinding binding = bindVariables(read.rows, project);
    ASSERT_TRUE(binding.faults.empty()) << faultText(binding.faults.front());
    std::vector<std::string> names;
    for (const Variable& v : binding.variables)
        names.push_back(v.name);
    // The clay gives no blow count: * leaves it out.
    EXPECT_EQ(names, (std::vector<std::string>{"L1 unit weight", "L2 unit weight", "L2 cu", "L1 N", "Ec"}));
    // shownValue averages the ends: (1500 + 2500) / 2 = 2000.
    EXPECT_DOUBLE_EQ(shownValue(binding.variables[2], project), 2000.0); // cu 1500 at the top, 2500 at the bottom
}

TEST(VariableBinding, RefusesRowsTheProjectCannotVary) {
    const FaultCase cases[] = {
        {"3, cu, lognormal, 0.3", 1, 1, "layer 3 does not exist; the project has 2 layers"},
        {"1, cu, lognormal, 0.3", 1, 2, "layer 1 is sand, which has no cu (cu is a value of clay, shale)"},
        {"2, N, lognormal, 0.3", 1, 2, "layer 2 gives no N (0 at its top and bottom)"},
        {"*, qu, lognormal, 0.3", 1, 2, "no layer of the project gives a qu"},
        {"2, cu, lognormal, 0.3\n*, cu, normal, 0.1", 2, 2, "L2 cu is varied already by line 1"},
        {"2, cu, lognormal, 0.3, 1800", 1, 5, "lies outside the bounds"},
        {"2, cu, normal, 0.01, 1e6", 1, 5, "lies outside the bounds"},
        {"2, cu, normal, 0.01, , 1600", 1, 6, "lies outside the bounds"},
    };
    const input::ProjectInput project = sandOverClay();
    for (const FaultCase& c : cases) {
        const VariableTableRead read = readVariableTable(c.text);
        // The table must read without faults, so that any fault seen comes from binding.
        ASSERT_TRUE(read.faults.empty()) << c.text;
        const VariableBinding binding = bindVariables(read.rows, project);
        ASSERT_FALSE(binding.faults.empty()) << c.text;
        EXPECT_EQ(binding.faults[0].line, c.line) << c.text;
        EXPECT_EQ(binding.faults[0].column, c.column) << c.text;
        EXPECT_NE(binding.faults[0].message.find(c.message), std::string::npos) << binding.faults[0].message;
    }
}

TEST(VariableBinding, TruncatesTheFactorToTheRowsBoundsAndTheRangeTable) {
    const input::ProjectInput project = sandOverClay(); // clay cu 1500 .. 2500 psf, phi 32 .. 34 degrees
    const VariableBinding binding =
        bindVariables(readVariableTable("2, cu, normal, 2.0, 1000, 3000\n1, phi, uniform, 1.0\n").rows, project);
    ASSERT_TRUE(binding.faults.empty());
    const FactorDistribution& cu = binding.variables[0].factor;
    // Both ends stay within 1000 .. 3000: the factor within 1000/1500 .. 3000/2500.
    EXPECT_NEAR(cu.quantile(1e-12), 1000.0 / 1500.0, 1e-9);
    EXPECT_NEAR(cu.quantile(1.0 - 1e-12), 3000.0 / 2500.0, 1e-9);
    // A friction angle stays within 0 .. 60 degrees: at most 60/34.
    EXPECT_NEAR(binding.variables[1].factor.quantile(1.0 - 1e-12), 60.0 / 34.0, 1e-9);
    EXPECT_GE(binding.variables[1].factor.quantile(1e-12), 0.0);
}

} // namespace
} // namespace qarvo::reliability
