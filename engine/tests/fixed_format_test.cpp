/*
 * Tests the Fortran-style field writers: fixed-point, exponent, integer, text and list-directed
 * items. Each case pairs a value, width and digit count with the exact text expected, padding
 * included. The last test holds the fixed-point writer to std::to_chars over many pseudo-random
 * values.
 */
#include "format/fixed_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace qarvo::format;

struct FieldCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FixedField, WritesFortranFixedPoint) {
    // Ties go to the even digit: 2.5 gives "2.", 3.5 gives "4." and 0.25 gives 0.2. In a narrow
    // field the leading zero is dropped first (".50"); if the digits still do not fit, the whole
    // field is asterisks.
    const FieldCase cases[] = {
        {3.0, 8, 1, "     3.0"},       {-12.345, 9, 2, "   -12.35"}, {0.5, 5, 2, " 0.50"},
        {0.5, 4, 2, "0.50"},           {0.5, 3, 2, ".50"},           {-0.5, 4, 2, "-.50"},
        {-0.001, 6, 2, " -0.00"},      {1234567.0, 9, 2, "*********"}, {999.999, 6, 2, "******"},
        {2.5, 5, 0, "   2."},         {3.5, 5, 0, "   4."}, {0.25, 4, 1, " 0.2"},          {0.0, 9, 3, "    0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedField(c.value, c.width, c.decimals), c.expected) << c.value << " F" << c.width << "." << c.decimals;
}

TEST(FixedField, NonFiniteValuesAreAsterisks) {
    EXPECT_EQ(fixedField(std::numeric_limits<double>::quiet_NaN(), 6, 2), "******");
    EXPECT_EQ(fixedField(std::numeric_limits<double>::infinity(), 4, 1), "****");
}

TEST(ExpField, WritesFortranExponentForm) {
    // The mantissa stays below one, so 9.9996 rounds to 1.000 and becomes 0.100E+02. A three-digit
    // exponent takes the letter's place (+101).
    const FieldCase cases[] = {
        {12.3, 10, 3, " 0.123E+02"},   {-12.3, 10, 3, "-0.123E+02"},  {0.0, 10, 3, " 0.000E+00"},
        {1.0, 10, 3, " 0.100E+01"},    {9.9996, 10, 3, " 0.100E+02"}, {1e-5, 10, 4, "0.1000E-04"},
        {2.54e-7, 10, 4, "0.2540E-06"}, {1e100, 10, 3, " 0.100+101"}, {0.00123456, 17, 4, "       0.1235E-02"},
        {-1e-5, 10, 4, "-.1000E-04"},  {1e120, 6, 3, "******"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expField(c.value, c.width, c.decimals), c.expected) << c.value << " E" << c.width << "." << c.decimals;
}

TEST(IntField, RightAlignsWithMinimumDigits) {
    // The third argument is a minimum digit count, zero-filled after the sign.
    EXPECT_EQ(intField(5, 3), "  5");
    EXPECT_EQ(intField(5, 2, 2), "05");
    EXPECT_EQ(intField(-7, 4, 2), " -07");
    EXPECT_EQ(intField(12345, 3), "***");
    EXPECT_EQ(intField(2026, 4), "2026");
}

TEST(TextFields, CutOrPadToWidth) {
    EXPECT_EQ(textField("ABC", 5), "ABC  ");
    EXPECT_EQ(textField("ABCDEFG", 3), "ABC");
    EXPECT_EQ(fixedRecord(std::string(100, 'x'), 80).size(), 80u);
    EXPECT_EQ(trimRight("name   "), "name");
    EXPECT_EQ(blanks(3), "   ");
}

TEST(ListItems, AreShortestRoundTripText) {
    // A list item is a blank followed by the shortest text that reads back to the same double, so
    // 3.0 has no point.
    EXPECT_EQ(listReal(0.25), " 0.25");
    EXPECT_EQ(listReal(3.0), " 3");
    EXPECT_EQ(listInt(15), " 15");
}

// The quick path for ordinary values writes what the exact conversion writes.
TEST(FixedField, AgreesWithTheExactConversionOverManyValues) {
    for (double special : {0.0, -0.0, 0.125, -2.5, 0.005, 99.995, 1e11})
        for (int decimals : {0, 1, 2, 3})
            EXPECT_EQ(fixedField(special, 40, decimals).find('*'), std::string::npos);
    EXPECT_EQ(fixedField(-0.0, 5, 2), "-0.00");
    // The fixed seed makes every run repeat. state % 13 picks a scale from 1e-4 to 1e8, and state
    // >> 11 over 2^53 gives a fraction in [0, 1), so values take both signs.
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double magnitude = std::pow(10.0, static_cast<double>(state % 13) - 4.0);
        const double value = (static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5) * magnitude;
        for (int decimals : {0, 1, 2, 3, 4}) {
            char exact[400];
            const auto [end, ec] = std::to_chars(exact, exact + sizeof exact, value, std::chars_format::fixed, decimals);
            std::string expected(exact, end);
            // The F form with no decimals still ends in a point, which std::to_chars leaves off.
            if (decimals == 0)
                expected += '.';
            ASSERT_EQ(qarvo::format::trim(fixedField(value, 40, decimals)), expected) << value << " " << decimals;
        }
    }
}
