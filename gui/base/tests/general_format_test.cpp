/*
 * Checks formatGeneral, which writes a value with at most the given number of significant digits.
 * It uses fixed notation while that fits and an exponent otherwise, drops trailing zeros and uses
 * the locale's decimal separator.
 */
#include "general_format.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(GeneralFormat, FixedUntilTheDigitsRunOutThenExponent) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    // With 8 digits, 123456789 would need a ninth digit and becomes 1.2345679E8, and 999999999
    // rounds up to 1E9; 0.00001 stays fixed while 0.000001234 switches to the exponent.
    const Case cases[] = {
        {0.0, 8, "0"},
        {-0.0, 8, "0"},
        {45.0, 8, "45"},
        {-2.5, 8, "-2.5"},
        {0.1, 8, "0.1"},
        {1.0 / 3.0, 8, "0.33333333"},
        {2.0 / 3.0, 8, "0.66666667"},
        {99999999.0, 8, "99999999"},
        {123456789.0, 8, "1.2345679E8"},
        {999999999.0, 8, "1E9"},
        {1.18973149535723176E100, 8, "1.1897315E100"},
        {0.00001, 8, "0.00001"},
        {0.000001234, 8, "1.234E-6"},
        {-1.5e-7, 8, "-1.5E-7"},
        {2147483647.0, 10, "2147483647"},
        {0.1, 18, "0.100000000000000006"},
        {12.5, 18, "12.5"},
        {1e20, 18, "1E20"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.digits, QLocale::c()), c.expected) << c.value;
}

TEST(GeneralFormat, UsesTheRegionalDecimalSeparator) {
    const QLocale german(QLocale::German);
    EXPECT_EQ(formatGeneral(2.5, 8, german), "2,5");
    EXPECT_EQ(formatGeneral(-1.5e-7, 8, german), "-1,5E-7");
    EXPECT_EQ(formatGeneral(1234567.0, 8, german), "1234567"); // no thousands separator
}

TEST(GeneralFormat, EighteenDigitsReadBackAsTheSameNumber) {
    // Eighteen digits are enough to read every double back exactly, from the largest down to the
    // smallest subnormal.
    for (double x : {0.1, 1.0 / 3.0, -2.0 / 7.0, M_PI * 1e-9, 6.02214076e23, 1.7976931348623157e308,
                     4.9e-324}) {
        bool ok = false;
        EXPECT_EQ(QLocale::c().toDouble(formatGeneral(x, 18, QLocale::c()), &ok), x);
        EXPECT_TRUE(ok) << x;
    }
}
