/*
 * Tests the value range table against its own rows and against chosen quantities. Every row's
 * bounds are probed at, just inside and just outside, in both unit systems. Selected fields are
 * checked at particular values, and the message texts are compared word for word in the project's
 * units.
 */
#include "rules/value_ranges.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qarvo::rules;

namespace {

// The nearest doubles on either side of a bound.
double below(double x) { return std::nextafter(x, -1e300); }
// With below, this gives the adjacent representable double, so a real bound is probed one step
// away rather than by a guessed margin.
double above(double x) { return std::nextafter(x, 1e300); }

} // namespace

// Every bound of every row, in both unit systems: the bound itself is
// allowed exactly when the row says so, a value just inside always is, and
// one just outside never is unless it is the row's marker.
TEST(ValueRanges, EveryBoundJustInsideAndJustOutside) {
    for (const ValueRange& row : kValueRanges) {
        for (System system : {System::English, System::SI}) {
            const Bounds& b = boundsIn(row, system);
            // Integer rows step one whole unit past a bound. Real rows use the neighbouring
            // double, so this step only matters on the integer path.
            const double step = row.integer ? 1.0 : 0.0;
            const double justBelowMin = row.integer ? b.min - step : below(b.min);
            const double justAboveMax = row.integer ? b.max + step : above(b.max);
            // For an integer row the inside points are the bounds themselves, which every whole
            // row includes. For a real row they are the next double inward, which passes even
            // where the bound itself is excluded.
            const double insideMin = row.integer ? b.min : above(b.min);
            const double insideMax = row.integer ? b.max : below(b.max);
            SCOPED_TRACE(std::string(row.name) + (system == System::SI ? " SI" : " English"));
            EXPECT_LT(b.min, b.max);
            EXPECT_TRUE(isWithinRange(row, system, insideMin));
            EXPECT_TRUE(isWithinRange(row, system, insideMax));
            // The minimum passes when the row includes it, or when the minimum is itself a marker
            // value.
            EXPECT_EQ(isWithinRange(row, system, b.min), row.minIncluded || isMarker(row, b.min));
            EXPECT_EQ(isWithinRange(row, system, b.max), row.maxIncluded);
            // Just below the minimum passes only as a marker. For a Zero-marker row starting at 0,
            // the double under 0 is no longer exactly 0 and fails. For the safety factors starting
            // at 0.1, the double under 0.1 is still positive, so it is no marker and fails.
            EXPECT_EQ(isWithinRange(row, system, justBelowMin), isMarker(row, justBelowMin));
            EXPECT_FALSE(isWithinRange(row, system, justAboveMax));
            // NaN fails every comparison, so it passes neither bound test. 1e308 lies above the
            // largest maximum in the table, 6.89e9.
            EXPECT_FALSE(isWithinRange(row, system, std::nan("")));
            EXPECT_FALSE(isWithinRange(row, system, 1e308));
        }
    }
}

TEST(ValueRanges, BoundsOfTheMainQuantities) {
    struct Case {
        Field field;
        System system;
        double value;
        bool accepted;
    };
    // Markers pass outside the bounds: a negative safety factor stands for 1, and 0 stands for an
    // estimated Young's modulus or no side friction limit. A 0 LRFD factor fails because positive
    // rows refuse their lower bound and carry no marker.
    const Case cases[] = {
        {Field::UnitWeight, System::English, 200.0, true},
        {Field::UnitWeight, System::English, 200.001, false},
        {Field::UnitWeight, System::English, 0.0, false},
        {Field::UnitWeight, System::English, -5.0, false},
        {Field::UnitWeight, System::SI, 31.4, true},
        {Field::UnitWeight, System::SI, 32.0, false},
        {Field::ConcreteModulus, System::English, 1e9, true},
        {Field::ConcreteModulus, System::English, 1.1e9, false},
        {Field::ConcreteModulus, System::English, 0.0, false},
        {Field::ConcreteModulus, System::SI, 6.8e9, true},
        {Field::YoungModulus, System::English, 0.0, true}, // estimated from the blow count
        {Field::LrfdSideFactor, System::English, 1.0, true},
        {Field::LrfdSideFactor, System::English, 0.0, false},
        {Field::LrfdTipFactor, System::SI, 1e30, false},
        {Field::SideSafetyFactor, System::English, -3.0, true}, // 1 is used
        {Field::SideSafetyFactor, System::English, 0.05, false},
        {Field::WaterTable, System::English, -1000.0, true},
        {Field::WaterTable, System::English, -1e30, false},
        {Field::WaterTable, System::SI, 301.0, false},
        {Field::ChartSettlement, System::English, -2147483648.0, false},
        {Field::BlowCount, System::English, 1000.0, true},
        {Field::BlowCount, System::English, 1001.0, false},
        {Field::MaxSideFriction, System::English, 0.0, true}, // no limit
        {Field::MaxSideFriction, System::English, -1.0, false},
        {Field::LengthIncrement, System::SI, 0.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWithinRange(valueRange(c.field), c.system, c.value), c.accepted)
            << valueRange(c.field).name << " " << c.value;
}

TEST(ValueRanges, MessagesGiveTheRangeInTheProjectsUnits) {
    // A positive row reads "above ... and at most". A fully included row reads "from ... to". An
    // integer row gives its bare bounds. Only the safety factor names its marker, because its
    // bounds alone refuse 0. 1e8 prints in full digits.
    EXPECT_EQ(outOfRangeText(valueRange(Field::UnitWeight), System::English, 250.0),
              "the total unit weight is 250; it must be above 0 and at most 200 lb/ft^3");
    EXPECT_EQ(outOfRangeText(valueRange(Field::LayerBottom), System::SI, 500.0),
              "the depth of the layer bottom is 500; it must be from 0 to 300 m");
    EXPECT_EQ(rangeText(valueRange(Field::SoilType), System::English), "1 to 9");
    EXPECT_EQ(rangeText(valueRange(Field::MaxEndBearing), System::English),
              "from 0 to 100000000 lb/ft^2");
    EXPECT_EQ(rangeText(valueRange(Field::BellRatio), System::SI), "from 0 to 10");
    EXPECT_EQ(rangeText(valueRange(Field::BaseSafetyFactor), System::English),
              "0 or less (1 is used) or from 0.1 to 1000");
}
