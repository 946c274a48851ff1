/*
 * Tests the shared number grammar case by case: the written forms a real may take and the value
 * each gives, the fault each refused word earns, how integers narrow reals to whole 32-bit values,
 * the wording of fault messages, and how a line splits into words. Each table-driven loop streams
 * the word into its failure output, so a failing case names itself.
 */
#include "rules/number_grammar.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::rules;

TEST(NumberGrammar, ReadsRealsOfEveryWrittenForm) {
    struct Case {
        const char* word;
        double value;
    };
    // A D exponent reads like E, so "1.5D3" is 1.5 times 10^3, which is 1500. Leading zeros and a
    // negative zero read as plain values.
    const Case cases[] = {
        {"0", 0.0},       {"3", 3.0},         {"-2.5", -2.5},    {"+3", 3.0},
        {".25", 0.25},    {"2.", 2.0},        {"1E-5", 1e-5},    {"1.2345679E8", 123456790.0},
        {"1e3", 1000.0},  {"1.5D3", 1500.0},  {"2d-1", 0.2},     {"1D308", 1e308},
        {"-0", 0.0},      {"007", 7.0},
    };
    for (const Case& c : cases) {
        const RealReading r = readRealWord(c.word);
        EXPECT_EQ(r.fault, NumberFault::None) << c.word;
        EXPECT_DOUBLE_EQ(r.value, c.value) << c.word;
    }
}

TEST(NumberGrammar, RefusesWordsThatAreNoFiniteReal) {
    struct Case {
        const char* word;
        NumberFault fault;
    };
    // These cases fix how commas are told apart: "2,5" and "-0,25" are a decimal comma, while
    // "1,", ",5" and "1,2,3" are a plain Comma fault. A word that overflows a double ("1e400") is
    // OutOfRange, not NotANumber.
    const Case cases[] = {
        {"2,5", NumberFault::DecimalComma}, {"-0,25", NumberFault::DecimalComma},
        {"1,", NumberFault::Comma},         {"1,2,3", NumberFault::Comma},
        {",5", NumberFault::Comma},         {"abc", NumberFault::NotANumber},
        {".", NumberFault::NotANumber},     {"1e", NumberFault::NotANumber},
        {"1e+", NumberFault::NotANumber},   {"--1", NumberFault::NotANumber},
        {"nan", NumberFault::NotANumber},   {"inf", NumberFault::NotANumber},
        {"0x10", NumberFault::NotANumber},  {"1.5.2", NumberFault::NotANumber},
        {"1E5x", NumberFault::NotANumber},  {"1e400", NumberFault::OutOfRange},
        {"-1D999", NumberFault::OutOfRange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRealWord(c.word).fault, c.fault) << c.word;
}

TEST(NumberGrammar, IntegersAreWholeRealsWithinThe32BitRange) {
    struct Case {
        const char* word;
        NumberFault fault;
        int value;
    };
    // When an integer is expected, an overflowing real ("1e400") becomes OutsideInteger, a
    // fraction or non-number becomes NotAnInteger, and a decimal comma keeps its own fault. Every
    // refused case expects the value 0.
    const Case cases[] = {
        {"3", NumberFault::None, 3},
        {"3.0", NumberFault::None, 3},
        {"-2147483648", NumberFault::None, -2147483647 - 1},
        {"2147483647", NumberFault::None, 2147483647},
        {"2147483648", NumberFault::OutsideInteger, 0},
        {"99999999999", NumberFault::OutsideInteger, 0},
        {"1e400", NumberFault::OutsideInteger, 0},
        {"2.5", NumberFault::NotAnInteger, 0},
        {"x", NumberFault::NotAnInteger, 0},
        {"2,0", NumberFault::DecimalComma, 0},
    };
    for (const Case& c : cases) {
        const IntegerReading r = readIntegerWord(c.word);
        EXPECT_EQ(r.fault, c.fault) << c.word;
        EXPECT_EQ(r.value, c.value) << c.word;
    }
}

TEST(NumberGrammar, MessagesSayWhatIsWrongInPlainWords) {
    EXPECT_EQ(numberFaultText(NumberFault::DecimalComma, "2,5", "factor of safety"),
              "\"2,5\" holds a decimal comma, which is not allowed; use a point: 2.5");
    EXPECT_EQ(numberFaultText(NumberFault::NotANumber, "x", "value"),
              "a number was expected for the value but \"x\" was found");
    EXPECT_EQ(numberFaultText(NumberFault::NotAnInteger, "2.5"), "an integer was expected but \"2.5\" was found");
    EXPECT_NE(numberFaultText(NumberFault::OutsideInteger, "99999999999").find("outside -2147483648 to 2147483647"),
              std::string::npos);
    const std::string longWord(100, '7');
    EXPECT_LT(quotedWord(longWord).size(), 50u);
}

TEST(NumberGrammar, LinesSplitAtBlanksTabsAndControlCharacters) {
    const auto words = splitWords("  4\t\t5 \v6\f7\r 8,9  ");
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0], "4");
    EXPECT_EQ(words[3], "7");
    EXPECT_EQ(words[4], "8,9"); // a comma separates nothing
    EXPECT_TRUE(splitWords(" \t ").empty());
    // The explicit length keeps the NUL inside the view, so it splits "1" from "2" as a control
    // character.
    EXPECT_EQ(splitWords(std::string_view("1\0" "2", 3)).size(), 2u);
}
