/*
 * Checks TExpressionEvaluator against tables of expressions: values it must compute, messages it
 * must refuse invalid text with, messages for arithmetic faults, and numbers written in a German
 * regional format. Each row goes through a fresh evaluator, and every failure is reported with its
 * expression text, so one bad row is easy to find. The helper failureOf turns both exception types
 * into their message, so the refusal tables compare strings only. An expression that evaluates
 * gives an empty string, which never equals an expected message.
 */
#include "expression_errors.h"
#include "expression_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A fixed US English locale keeps the point as the decimal separator whatever the machine's
// regional settings are.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// The message `text` fails with, empty when it evaluates.
QString failureOf(const QString& text, const QLocale& locale = kEnglish) {
    // Only the two evaluator exception types are caught; any other exception escapes and fails the
    // calling test.
    try {
        TExpressionEvaluator(locale).Evaluate(text);
    } catch (const EExpressionError& e) {
        return e.message();
    } catch (const EArithmeticError& e) {
        return e.message();
    }
    return {};
}

} // namespace

// The rows fix the grammar the evaluator keeps. "2^3^2" is 64, so powers group from the left as
// (2^3)^2, and "-2^2" is 4, so a leading minus binds tighter than a power. "7.9%3" and "-7%3" give
// 1 and -1, so a remainder drops fractions and takes the dividend's sign. Comparisons, & and |
// yield 0 or 1. round(2.5) is 2 and round(3.5) is 4, so halves go to the even neighbour.
TEST(ExpressionEvaluator, ComputesValues) {
    using std::numbers::pi;
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        // operators, levels and order
        {"2*(3+4)", 14},
        {"2^3^2", 64},
        {"-2^2", 4},
        {"2*3^2", 18},
        {"2+3*4", 14},
        {"10-4-3", 3},
        {"8/4/2", 1},
        {"2*12.5", 25},
        {" 1 +\t2 ", 3},
        {"((2))", 2},
        {"(1/3)*3", 1},
        {"7%3", 1},
        {"-7%3", -1},
        {"7.9%3", 1},
        {"10%-3", 1},
        {"1=1", 1},
        {"1=2", 0},
        {"1+1=2", 1},
        {"2&0", 0},
        {"2&3", 1},
        {"0|3", 1},
        {"0|0", 0},
        // signs
        {"2*-3", -6},
        {"2^-1", 0.5},
        {"1E-5", 1e-5},
        {"1.5e-3*2", 0.003},
        {"5-(-3)", 8},
        {"(0-3)-(0-2)", -1},
        {"(0-3)^2", 9},
        {"-(2+3)", -5},
        {"--3", 3},
        {"5--3", 8},
        // terms
        {"pi", pi},
        {"-PI", -pi},
        {"e", std::numbers::e},
        {"-E", -std::numbers::e},
        {"$FF", 255},
        {"$ff", 255},
        {"-$10", -16},
        {"5!", 120},
        {"0!", 1},
        {"-3!", -6},
        {"3!!", 720},
        {"sqrt(16)+1", 5},
        {"sqrt16", 4},
        {"sqrtsqrt(16)", 2},
        {"-sqrt(4)", -2},
        {"SIN(0)", 0},
        {"cos(pi)", -1},
        {"tan(pi/4)", 1},
        {"tanh(0)", 0},
        {"cosh(0)", 1},
        {"sinh(0)", 0},
        {"arctan(1)*4", pi},
        {"arctanh(0)", 0},
        {"arcsin(1)", pi / 2},
        {"arcsinh(0)", 0},
        {"arccos(1)", 0},
        {"arccosh(1)", 0},
        {"cotan(pi/4)", 1},
        {"sec(0)", 1},
        {"csc(pi/2)", 1},
        {"abs(-4)", 4},
        {"frac(2.75)", 0.75},
        {"frac(-2.75)", -0.75},
        {"int(-2.7)", -2},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"ceil(2.1)", 3},
        {"floor(-2.1)", -3},
        {"ln(e)", 1},
        {"log(1000)", 3},
        {"sin-0", 0},
        {"2^0.5*sqrt(2)", 2},
    };
    for (const Case& c : cases) {
        // Starting from NaN means a row that throws also fails the closeness check below, since
        // NaN is near nothing.
        double value = NAN;
        EXPECT_NO_THROW(value = TExpressionEvaluator(kEnglish).Evaluate(c.text)) << c.text;
        // The tolerance is relative above 1 and absolute below it: expected 120 allows 1.2e-10,
        // while expected 0 or 0.5 allows 1e-12.
        EXPECT_NEAR(value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.text;
    }
}

// "()" counts as blank, and an unclosed "(2" is reported as invalid characters, while a surplus
// closing parenthesis gets the parentheses message. A parenthesised value next to a number, as in
// "2(3)", is invalid rather than read as a product.
TEST(ExpressionEvaluator, RefusesInvalidExpressions) {
    const QString head = "Entry could not be evaluated:\n";
    const QString blank = head + "entry cannot be blank";
    const QString invalid = head + "invalid expression";
    const QString characters = head + "invalid character(s) in expression";
    const QString parentheses = head + "() (parentheses) do not match";
    const QString factorial = head + "! (factoral) applicable to integers only";
    const QString hex = head + "invalid use of $ (hex function)";
    struct Case {
        const char* text;
        QString expected;
    };
    const Case cases[] = {
        {"", blank},
        {" \t ", blank},
        {"()", blank},
        {"5+", invalid},
        {"*5", invalid},
        {"2**3", invalid},
        {"(5+)", invalid},
        {"(2", characters},
        {"abc", characters},
        {"-", characters},
        {"1,000", characters},
        {"1..2", characters},
        {"inf", characters},
        {"nan", characters},
        {"1e999", characters},
        {"sqrt", characters},
        {"pi(2)", characters},
        // parentheses whose value would run together with a number beside them
        {"2(3)", invalid},
        {"(2)(3)", invalid},
        {"2(0-3)", invalid},
        {"sqrt(4)2", invalid},
        {"1.(5)", invalid},
        {"2)", parentheses},
        {"2)(", parentheses},
        {"(1))", parentheses},
        {"2.5!", factorial},
        {"$G1", hex},
        {"$", hex},
        {"$-1", hex},
        {"$1.5", hex},
        {"$10000000000000000", hex},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.text), c.expected) << c.text;
}

// "5%0.5" is a division by zero because the divisor's fraction is dropped before the remainder is
// taken, as "7.9%3" shows for the dividend. "171!" overflows because 171 factorial is beyond the
// largest double.
TEST(ExpressionEvaluator, ReportsArithmeticFaults) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1/0", "Division by zero."},
        {"5%0", "Division by zero."},
        {"5%0.5", "Division by zero."},
        {"sqrt(-1)", "Invalid floating point operation."},
        {"arcsin(2)", "Invalid floating point operation."},
        {"(0-8)^(1/3)", "Invalid floating point operation."},
        {"1E30%7", "Invalid floating point operation."},
        {"ln(0)", "Floating point overflow."},
        {"10^400", "Floating point overflow."},
        {"1E200*1E200", "Floating point overflow."},
        {"171!", "Floating point overflow."},
        {"1E300!", "Floating point overflow."}, // stops at once, does not count to 1E300
        {"cotan(0)", "Floating point overflow."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureOf(c.text), c.expected) << c.text;
}

TEST(ExpressionEvaluator, ReadsNumbersInTheRegionalFormat) {
    const QLocale saved;
    // Setting the default locale changes what a default-constructed evaluator reads; the old
    // default is saved above and set back before the last check.
    QLocale::setDefault(QLocale(QLocale::German));
    const TExpressionEvaluator german; // the user's regional settings
    EXPECT_DOUBLE_EQ(german.Evaluate("1,5*2"), 3.0);
    EXPECT_DOUBLE_EQ(german.Evaluate("(1,5+1)*2"), 5.0); // the intermediate 2,5 reads back
    // The quotient 1/3 passes through the comma format, so the product is allowed a difference of
    // 1e-15 rather than compared exactly.
    EXPECT_NEAR(german.Evaluate("(1/3)*3"), 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(german.Evaluate("(0-1,5)*2"), -3.0);
    // With a comma as the separator, a point is an unknown character; the message is taken while
    // German is still the default.
    const QString pointRefused = failureOf("1.5", QLocale());
    QLocale::setDefault(saved);
    EXPECT_EQ(pointRefused, "Entry could not be evaluated:\ninvalid character(s) in expression");
}
