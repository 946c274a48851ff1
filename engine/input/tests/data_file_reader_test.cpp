/*
 * Tests the data file reader's record grammar and its error positions, then tests readProject on
 * the examples, on optional records, on counts that would overrun tables and on single values
 * outside their ranges. Each error case checks the reported line, item and a fragment of the
 * message.
 */
#include "input/data_file_reader.h"
#include "input/project_input.h"
#include "project_mutants.h"
#include "run_folder.h"

#include <gtest/gtest.h>

using namespace qarvo::input;

TEST(DataFileReader, RecordsMayContinueOverLinesButHoldNothingAfterTheirLastValue) {
    DataFileReader r("Title line\r\n1 2\r\n 3.5 \r\n4 5\r\n6\r\n\r\n");
    EXPECT_EQ(r.readLine("title"), "Title line");
    r.beginRecord();
    EXPECT_EQ(r.readInt("a"), 1);
    EXPECT_EQ(r.readInt("b"), 2);
    EXPECT_DOUBLE_EQ(r.readReal("c"), 3.5);
    EXPECT_EQ(r.readInt("d"), 4);
    EXPECT_EQ(r.valuesOnCurrentLine(), 2);
    try {
        r.beginRecord();
        ADD_FAILURE() << "the value 5 after the record was passed over";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.item(), 2);
        EXPECT_NE(std::string(e.what()).find("after the last value of the record"), std::string::npos);
    }
}

TEST(DataFileReader, NothingMayFollowTheLastRecord) {
    DataFileReader ends("T\n1\n\n  \n");
    ends.readLine("title");
    ends.beginRecord();
    ends.readInt("a");
    EXPECT_NO_THROW(ends.endOfProject());

    DataFileReader more("T\n1\n\n2 \n");
    more.readLine("title");
    more.beginRecord();
    more.readInt("a");
    try {
        more.endOfProject();
        ADD_FAILURE() << "a value after the project was passed over";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_NE(std::string(e.what()).find("after the end of the project"), std::string::npos);
    }
}

TEST(DataFileReader, ErrorsNameLineAndItem) {
    struct Case {
        const char* text;
        bool integer;
        int line;
        int item;
        const char* fragment;
    };
    const Case cases[] = {
        {"1 2\n3 x\n", false, 2, 2, "a number was expected for the value but \"x\" was found"},
        {"1 2\n3 2.5\n", true, 2, 2, "an integer was expected for the value but \"2.5\" was found"},
        {"1 2\n3\n", false, 3, 1, "the file ends before the value"},
        {"1 2 3 nan\n", false, 1, 4, "a number was expected"},
        {"1 2 3 2,5\n", false, 1, 4, "decimal comma, which is not allowed; use a point: 2.5"},
        {"1 2 3, 4\n", false, 1, 3, "holds a comma, which is not allowed"},
        {"1 2 3 99999999999\n", true, 1, 4, "lies outside -2147483648 to 2147483647"},
        {"1 2 3 1e999\n", false, 1, 4, "too large or too small"},
    };
    for (const Case& c : cases) {
        DataFileReader r(c.text);
        r.beginRecord();
        try {
            for (int i = 0; i < 3; ++i)
                r.readReal("first values");
            if (c.integer)
                r.readInt("value");
            else
                r.readReal("value");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_EQ(e.item(), c.item) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(ReadProject, ReadsTheExamplesRecordByRecord) {
    DataFileReader english(qarvo::test::readFile(qarvo::test::exampleProject("sand-over-clay.kv8d")));
    const ProjectInput p = readProject(english);
    EXPECT_EQ(p.units, UnitSystem::English);
    EXPECT_EQ(p.control.METHOD, 2);
    EXPECT_DOUBLE_EQ(p.shaft.EPILE, 3600000.0);
    EXPECT_DOUBLE_EQ(p.profile.designControl, 50.0);
    ASSERT_EQ(p.layers.size(), 2u);
    EXPECT_EQ(p.layers[0].type, 1);
    EXPECT_EQ(p.layers[0].sandMethod, 2);
    EXPECT_DOUBLE_EQ(p.layers[0].ends[1].blowCount, 30.0);
    EXPECT_DOUBLE_EQ(p.layers[1].ends[1].cohesion, 2500.0);

    DataFileReader si(qarvo::test::readFile(qarvo::test::exampleProject("rock-socket-si.kv8d")));
    const ProjectInput q = readProject(si);
    EXPECT_EQ(q.units, UnitSystem::SI);
    ASSERT_EQ(q.layers.size(), 3u);
    EXPECT_EQ(q.layers[2].type, 7);
    EXPECT_DOUBLE_EQ(q.layers[2].ends[0].RQD, 70.0);
    EXPECT_DOUBLE_EQ(q.layers[2].ends[0].lrfdTipFactor, 0.5);
}

TEST(ReadProject, OptionalRecordsFollowTheirSwitches) {
    // English units. Control with 11 values: METHOD 1, IPENT 1, IChart 1 and PrintTZCurves 1. A
    // profile with 0 layers and design load 500. Vary-length 30 3. Chart 20 3 0.5 with 2
    // settlements, 0.25 and 0.5. Then 2 t-z depths, 12.5 and 25, one per line.
    const std::string text =
        "T\n1 \n1 1 1 1 0 2 1 1 0 0 1\n3 3 0 0 0 0 3600000\n0 10 500 2 3\n"
        "30 3\n20 3 0.5 2\n0.25 0.5 \n2\n12.5\n25\n";
    DataFileReader r(text);
    const ProjectInput p = readProject(r);
    EXPECT_DOUBLE_EQ(p.varyLength.PDMIN, 30.0);
    EXPECT_DOUBLE_EQ(p.chart.DIAMINCR, 0.5);
    ASSERT_EQ(p.chart.PDSETT.size(), 2u);
    EXPECT_DOUBLE_EQ(p.chart.PDSETT[1], 0.5);
    ASSERT_EQ(p.tzDepths.size(), 2u);
    EXPECT_DOUBLE_EQ(p.tzDepths[1], 25.0);
}

TEST(ReadProject, RefusesCountsThatWouldOverrunTheTables) {
    const char* head = "T\n1 \n2 1 1 1 0 2 0 0 0 0 0\n3 3 0 0 0 0 3600000\n";
    struct Case {
        std::string rest;
        const char* fragment;
    };
    const Case cases[] = {
        {"41 10 50 2 3\n", "number of layers is 41; it must be 0 to 40"},
        {"-1 10 50 2 3\n", "number of layers is -1"},
        {"1 10 50 2 3\n10 20 \n", "the soil type code is 10; it must be 1 to 9"},
        {"1 10 50 2 3\n9 5000 \n120 10 0 0 0 1 1 \n120 10 0 0 0 1 1 \n", "depth of the layer bottom is 5000; it must be from 0 to 1000 ft"},
        {"0 10 5000 2 3\n", "shaft length is 5000; it must be from 0 to 1000 ft"},
    };
    for (const Case& c : cases) {
        DataFileReader r(head + c.rest);
        try {
            readProject(r);
            ADD_FAILURE() << c.rest;
        } catch (const DataFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    DataFileReader noDiameter("T\n2 \n2 1 1 1 0 2 0 0 0 0 0\n0 3 0 0 0 0 3600000\n0 10 50 2 3\n");
    try {
        readProject(noDiameter);
        ADD_FAILURE() << "a shaft without diameter was read";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), 4);
        EXPECT_EQ(e.item(), 1);
        EXPECT_NE(std::string(e.what()).find("from 0.001 to 15 m"), std::string::npos) << e.what();
    }
    // The chart switch is on and the settlement count is 11, one more than kMaxChartSettlements.
    DataFileReader settlements("T\n1 \n2 1 1 1 0 2 0 1 0 0 0\n3 3 0 0 0 0 3600000\n0 10 50 2 3\n0 0 0 11\n");
    EXPECT_THROW(readProject(settlements), DataFileError);
}

namespace {

// The example "sand-over-clay" with the word at (line, item) replaced.
std::string exampleWith(int line, int item, const std::string& word) {
    // Items are counted from 1 and separated by spaces. A word ends at a space or at the line end,
    // and the rest of the file is kept as it is.
    const std::string text = qarvo::test::readFile(qarvo::test::exampleProject("sand-over-clay.kv8d"));
    std::size_t start = 0;
    for (int l = 1; l < line; ++l)
        start = text.find('\n', start) + 1;
    std::size_t at = start;
    for (int i = 1;; ++i) {
        at = text.find_first_not_of(' ', at);
        const std::size_t end = text.find_first_of(" \r\n", at);
        if (i == item)
            return text.substr(0, at) + word + text.substr(end);
        at = end;
    }
}

} // namespace

TEST(ReadProject, RefusesEveryValueOutsideItsRangeWhereItStands) {
    struct Case {
        int line;
        int item;
        const char* word;
        const char* fragment;
    };
    // The messages show a D exponent read like E, and 1.8e308 refused as unreadable before any
    // range check.
    const Case cases[] = {
        {4, 7, "1e308", "concrete modulus EPILE is 1e+308; it must be above 0 and at most 1000000000 lb/in^2"},
        {4, 7, "1D308", "concrete modulus EPILE is 1e+308"},
        {4, 7, "0", "concrete modulus EPILE is 0"},
        {7, 2, "1.8e308", "too large or too small to be read"},
        {7, 2, "-5", "total unit weight is -5; it must be above 0 and at most 200 lb/ft^3"},
        {7, 8, "1e30", "LRFD side resistance factor is 1e+30; it must be above 0 and at most 1"},
        {5, 2, "-1e30", "water table depth WTD is -1e+30; it must be from -1000 to 1000 ft"},
        {5, 4, "2,5", "decimal comma, which is not allowed; use a point: 2.5"},
        {5, 4, "0.05", "factor of safety for side friction FST is 0.05; it must be 0 or less (1 is used) or from 0.1"},
        {7, 5, "99999999999", "lies outside -2147483648 to 2147483647"},
        {7, 5, "1001", "blow count is 1001; it must be 0 to 1000"},
        {7, 5, "20.5", "an integer was expected for the blow count"},
        {3, 1, "3", "design control METHOD is 3; it must be 1 to 2"},
        {9, 1, "4", "sand side friction method is 4; it must be 1 to 3"},
        {12, 4, "-1500", "undrained shear strength is -1500"},
    };
    for (const Case& c : cases) {
        DataFileReader r(exampleWith(c.line, c.item, c.word));
        try {
            readProject(r);
            ADD_FAILURE() << c.word << " was read at line " << c.line << " item " << c.item;
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.line(), c.line) << c.word;
            EXPECT_EQ(e.item(), c.item) << c.word;
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // The markers that stand for "not given" or "use 1" are kept.
    for (const Case& kept : {Case{5, 4, "-2", ""}, Case{7, 6, "0", ""}, Case{7, 3, "0", ""}}) {
        DataFileReader r(exampleWith(kept.line, kept.item, kept.word));
        EXPECT_NO_THROW(readProject(r)) << kept.word;
    }
    DataFileReader settlement("T\n1 \n2 1 1 1 0 2 0 1 0 0 0\n3 3 0 0 0 0 3600000\n0 10 50 2 3\n0 0 0 2\n0.25 -2147483648 \n");
    try {
        readProject(settlement);
        ADD_FAILURE() << "a negative chart settlement was read";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.line(), 7);
        EXPECT_EQ(e.item(), 2);
    }
}

TEST(ReadProject, EveryBundledProjectIsWithinTheRanges) {
    // Every seed project must pass both parsing and the range checks.
    for (const qarvo::test::ProjectText& p : qarvo::test::seedProjects()) {
        DataFileReader r(p.text);
        EXPECT_NO_THROW(readProject(r)) << p.name;
    }
}
