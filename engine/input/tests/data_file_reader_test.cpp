#include "input/data_file_reader.h"
#include "input/project_input.h"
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
    DataFileReader settlements("T\n1 \n2 1 1 1 0 2 0 1 0 0 0\n3 3 0 0 0 0 3600000\n0 10 50 2 3\n0 0 0 11\n");
    EXPECT_THROW(readProject(settlements), DataFileError);
}
