// The tests kept beside a project: a round trip of the file, its faults at
// their lines in the whole file, and the names that add, rename and remove
// refuse.
#include "load_test_set.h"
#include "sidecar_file.h"

#include <gtest/gtest.h>

namespace qarvo::loadtest {
namespace {

// Sets every field a static test uses but leaves the bidirectional ones unassigned, so the round
// trip also covers quantities that are absent.
LoadTest staticTest(std::string name) {
    LoadTest test;
    test.name = std::move(name);
    test.source = "ts-1.csv";
    test.loadUnit = "kip";
    test.movementUnit = "in";
    test.width = Quantity{36.0, "in"};
    test.stiffness = Quantity{11500.0, "kip/in"};
    // 0.1 + 0.2 is not exactly 0.3 as a double, so the round trip compares equal only if the file
    // keeps every digit of each number.
    test.points = {{0.0, 0.0, 0.0}, {50.0, 0.021, 0.0}, {100.0, 0.1 + 0.2, 0.0}, {60.0, 0.25, 0.0}};
    return test;
}

// Sets no source and no width, so fields left at their defaults must also come back equal.
LoadTest bidirectionalTest(std::string name) {
    LoadTest test;
    test.name = std::move(name);
    test.kind = TestKind::Bidirectional;
    test.loadUnit = "MN";
    test.movementUnit = "mm";
    test.cellDepth = Quantity{18.0, "m"};
    test.weightAboveCell = Quantity{0.4, "MN"};
    test.points = {{0.0, 0.0, 0.0}, {5.0, 1.0 / 3.0, 2.5}, {10.0, 4.0, 1e-9}};
    return test;
}

TEST(SidecarFile, WritesAndReadsBackEveryTest) {
    const std::vector<LoadTest> tests = {staticTest("TS-1 north abutment"),
                                         bidirectionalTest("O-cell: pier 4")};
    const std::string text = sidecarText(tests);
    EXPECT_EQ(text.substr(0, text.find('\n')), "qarvo load tests, layout 1");
    const SidecarRead read = readSidecarText(text);
    // faultText is streamed only when the assertion fails, so it is never handed an empty fault on
    // success.
    ASSERT_FALSE(read.fault) << faultText(*read.fault);
    EXPECT_EQ(read.tests, tests);
    EXPECT_EQ(readSidecarText(sidecarText({})).tests.size(), 0u);
}

struct FaultCase {
    const char* what;
    std::string text;
    int line;
    int column;
    const char* message;
};

TEST(SidecarFile, ReportsEachFaultAtItsLineInTheWholeFile) {
    const std::string head = "qarvo load tests, layout 1\n\n";
    const std::string block =
        "test\n# name: A\nload (kN), movement (mm)\n0, 0\n1, 1\n2, 2\nend test\n";
    const FaultCase cases[] = {
        {"empty", "", 1, 0, "not a file of a project's load tests"},
        {"another file", "load (kN), movement (mm)\n", 1, 0,
         "its first line must be \"qarvo load tests, layout 1\""},
        {"a newer layout", "qarvo load tests, layout 2\n", 1, 0,
         "a newer version of the program wrote these"},
        {"a line outside a test", head + "0, 0\n", 3, 0, "stands outside a test"},
        {"no end", head + "test\n# name: A\nload (kN), movement (mm)\n0, 0\n", 6, 0,
         "the test of line 3 has no line \"end test\""},
        {"a test inside a test", head + "test\n# name: A\ntest\n", 5, 0,
         "a test begins before the test of line 3"},
        {"a fault of a test",
         head + block + "\ntest\n# name: B\nload (kN), movement (mm)\n0, 0\n1, x\n2, 2\nend test\n",
         15, 4, "\"x\" is not a number"},
        {"a test without a name",
         head + "test\nload (kN), movement (mm)\n0, 0\n1, 1\n2, 2\nend test\n", 3, 0,
         "a test needs a name"},
        {"a name twice", head + block + block.substr(0, 5) + "# name: a\n" + block.substr(15), 10,
         0, "the project already has a test named \"A\""},
    };
    for (const FaultCase& c : cases) {
        const SidecarRead read = readSidecarText(c.text);
        ASSERT_TRUE(read.fault) << c.what;
        // A fault discards the whole file, even the tests read before it.
        EXPECT_TRUE(read.tests.empty()) << c.what;
        EXPECT_EQ(read.fault->line, c.line) << c.what << ": " << read.fault->message;
        EXPECT_EQ(read.fault->column, c.column) << c.what << ": " << read.fault->message;
        EXPECT_NE(read.fault->message.find(c.message), std::string::npos)
            << c.what << ": " << read.fault->message;
    }
}

// The sidecar swaps the project's .kv8d extension for .kv8m in the same folder; a missing sidecar
// reads as no tests and no fault.
TEST(SidecarFile, LiesBesideTheProjectAndIsNoFaultWhenMissing) {
    EXPECT_EQ(sidecarPath("/site/ts/pier.kv8d"), "/site/ts/pier.kv8m");
    const SidecarRead read = readSidecarFile(testing::TempDir() + "no-such-project.kv8m");
    EXPECT_FALSE(read.fault);
    EXPECT_TRUE(read.tests.empty());
}

// addTest, renameTest and removeTest return nothing on success and a message on refusal; names are
// compared whatever their case, and a clash quotes the stored name, TS-1, not the ts-1 that was
// asked for.
TEST(LoadTestSet, AddsRenamesAndRemovesTestsUnderNamesOfTheirOwn) {
    std::vector<LoadTest> tests;
    EXPECT_FALSE(addTest(tests, staticTest("TS-1")));
    EXPECT_FALSE(addTest(tests, staticTest("TS-2")));
    EXPECT_EQ(addTest(tests, staticTest("ts-1")),
              "the project already has a test named \"TS-1\"; give this one another name");
    EXPECT_EQ(renameTest(tests, "TS-2", "Ts-1"), "the project already has a test named \"TS-1\"");
    EXPECT_FALSE(renameTest(tests, "ts-1", "TS-1 north")) << "found whatever the case";
    EXPECT_FALSE(renameTest(tests, "TS-1 north", "ts-1 NORTH"))
        << "a test may change the case of its own name";
    EXPECT_EQ(renameTest(tests, "TS-9", "x"), "the project has no test named \"TS-9\"");
    EXPECT_EQ(removeTest(tests, "TS-9"), "the project has no test named \"TS-9\"");
    EXPECT_FALSE(removeTest(tests, "ts-2"));
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0].name, "ts-1 NORTH");
    // findTest points into the vector itself, so the pointer holds only until tests changes.
    EXPECT_EQ(findTest(tests, "TS-1 north"), &tests[0]);
    EXPECT_EQ(findTest(tests, "TS-2"), nullptr);
}

// The limit lies between 200 characters, accepted, and 201, refused; addTest refuses each name
// that nameFault finds fault with here.
TEST(LoadTestSet, RefusesNamesThatCannotStandInTheFile) {
    std::vector<LoadTest> tests;
    for (const std::string& name :
         {std::string(), std::string("  "), std::string("a\nb"), std::string("a\tb"),
          std::string(" TS-1"), std::string(201, 'x')}) {
        EXPECT_TRUE(addTest(tests, staticTest(name))) << name;
        EXPECT_TRUE(nameFault(name)) << name;
    }
    EXPECT_TRUE(tests.empty());
    EXPECT_FALSE(nameFault(std::string(200, 'x')));
}

} // namespace
} // namespace qarvo::loadtest
