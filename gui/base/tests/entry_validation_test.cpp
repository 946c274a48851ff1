/*
 * Tests validateEntry and formatEntryValue directly, without widgets, under a fixed US English
 * locale so that separators do not depend on the machine. A TEntryCheck carries OK, the Value the
 * entry is to show and the Message explaining a refusal. The physical-range test sets Range and
 * RangeSystem on TEntryLimits.
 */
#include "entry_validation.h"

#include <gtest/gtest.h>

namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Fills TEntryLimits in the order minimum, maximum, integer only, hexadecimal.
TEntryLimits limits(double minVal, double maxVal, bool integerOnly = false, bool hex = false) {
    return {minVal, maxVal, integerOnly, hex};
}

} // namespace

TEST(EntryValidation, AcceptsValuesWithinTheBounds) {
    const TEntryCheck check = validateEntry("12*2", limits(0, 30), kEnglish);
    EXPECT_TRUE(check.OK);
    EXPECT_EQ(check.Value, 24.0);
    EXPECT_TRUE(check.Message.isEmpty());
    EXPECT_TRUE(validateEntry("30", limits(0, 30), kEnglish).OK);
    EXPECT_TRUE(validateEntry("0", limits(0, 30), kEnglish).OK);
    // Default-constructed limits accept 1E99.
    EXPECT_TRUE(validateEntry("1E99", TEntryLimits{}, kEnglish).OK);
}

TEST(EntryValidation, RefusesAndExplains) {
    struct Case {
        const char* text;
        TEntryLimits limits;
        std::optional<double> shown;
        const char* message;
    };
    // Value holds the bound that replaces an out-of-range entry and is empty when no value is
    // shown. Bounds of a hexadecimal entry are written in hexadecimal, as in "$00FF".
    const Case cases[] = {
        {"45", limits(0, 30), 30.0, "Entry must be less than or equal to 30"},
        {"-1", limits(0, 30), 0.0, "Entry must be greater than or equal to 0"},
        {"0.1", limits(0.25, 30), 0.25, "Entry must be greater than or equal to 0.25"},
        {"2.5", limits(0, 30, true), std::nullopt, "Entry must be an integer."},
        {"abc", limits(0, 30, true), std::nullopt, "Entry must be a valid integer."},
        {"abc", limits(0, 30), std::nullopt,
         "Entry could not be evaluated:\ninvalid character(s) in expression"},
        {"", limits(0, 30), std::nullopt, "Entry could not be evaluated:\nentry cannot be blank"},
        {"1/0", limits(0, 30, true), std::nullopt, "Division by zero."},
        {"300", limits(0, 255, true, true), 255.0, "Entry must be less than or equal to $00FF"},
    };
    for (const Case& c : cases) {
        const TEntryCheck check = validateEntry(c.text, c.limits, kEnglish);
        EXPECT_FALSE(check.OK) << c.text;
        EXPECT_EQ(check.Value, c.shown) << c.text;
        EXPECT_EQ(check.Message, c.message) << c.text;
    }
}

TEST(EntryValidation, FormatsValuesAsTheEntryShowsThem) {
    struct Case {
        double value;
        TEntryLimits limits;
        const char* expected;
    };
    // 123456789 has 9 digits, so it takes exponent notation unless the entry is integer-only.
    // Hexadecimal rounds 65535.4 to $FFFF, grows beyond four digits for 65536 and puts the sign
    // before the "$".
    const Case cases[] = {
        {24.0, TEntryLimits{}, "24"},
        {1.0 / 3.0, TEntryLimits{}, "0.33333333"},
        {123456789.0, TEntryLimits{}, "1.2345679E8"},
        {123456789.0, limits(0, 2147483647, true), "123456789"},
        {-2147483648.0, limits(-2147483648.0, 0, true), "-2147483648"},
        {255.0, limits(0, 1e6, false, true), "$00FF"},
        {65535.4, limits(0, 1e6, false, true), "$FFFF"},
        {65536.0, limits(0, 1e6, false, true), "$10000"},
        {-16.0, limits(-100, 0, false, true), "-$0010"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatEntryValue(c.value, c.limits, kEnglish), c.expected) << c.value;
    EXPECT_EQ(formatEntryValue(2.5, TEntryLimits{}, QLocale(QLocale::German)), "2,5");
}

// Every text that formatEntryValue writes reads back through validateEntry as the same value, for
// plain, integer and hexadecimal entries.
TEST(EntryValidation, ShownTextEvaluatesToTheSameValue) {
    for (const TEntryLimits& l :
         {limits(-1e6, 1e6), limits(-1e6, 1e6, true), limits(-1e6, 1e6, false, true)}) {
        for (double value : {0.0, 255.0, -16.0, 1234.0, 99999.0}) {
            const TEntryCheck check =
                validateEntry(formatEntryValue(value, l, kEnglish), l, kEnglish);
            EXPECT_TRUE(check.OK) << value;
            EXPECT_EQ(check.Value, value);
        }
    }
}

// An entry of a project value checks the physical range the engine checks
// project files by, in its own unit system; 0, a field not entered yet,
// passes.
TEST(EntryValidation, ChecksThePhysicalRangeOfAProjectValue) {
    using qarvo::rules::Field;
    using qarvo::rules::System;
    struct Case {
        Field field;
        System system;
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {Field::UnitWeight, System::English, "120", true},
        {Field::UnitWeight, System::English, "250", false},
        {Field::UnitWeight, System::English, "-5", false},
        {Field::UnitWeight, System::English, "0", true},
        {Field::UnitWeight, System::SI, "31", true},
        {Field::UnitWeight, System::SI, "120", false},
        {Field::LrfdSideFactor, System::English, "1e30", false},
        {Field::WaterTable, System::English, "-1e30", false},
        {Field::SideSafetyFactor, System::English, "-1", true},
        {Field::ChartSettlement, System::SI, "26", false},
    };
    for (const Case& c : cases) {
        TEntryLimits l;
        // Range points to the rule's range, and RangeSystem selects which unit system the text is
        // taken in; the same value can pass in one system and fail in the other, as 120 does for
        // UnitWeight.
        l.Range = &qarvo::rules::valueRange(c.field);
        l.RangeSystem = c.system;
        const TEntryCheck check = validateEntry(c.text, l, kEnglish);
        EXPECT_EQ(check.OK, c.accepted) << c.text;
        // Only refusals carry a message to check.
        if (!c.accepted) {
            EXPECT_TRUE(check.Message.startsWith("Entry must be ")) << check.Message.toStdString();
        }
    }
    // Here RangeSystem is not set, and the message states the range in lb/ft^3.
    TEntryLimits l;
    l.Range = &qarvo::rules::valueRange(Field::UnitWeight);
    EXPECT_EQ(validateEntry("250", l, kEnglish).Message, "Entry must be above 0 and at most 200 lb/ft^3.");
}
