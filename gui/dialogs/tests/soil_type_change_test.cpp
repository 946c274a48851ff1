/*
 * Tests ChangeLayerSoilType on the first layer of a TProjectTables. The fixture sets the layer's
 * soil type and fills its parameter grid with values known from the column index. Each test then
 * changes the type and checks the outcome at the top row (0) and the bottom row (1): which columns
 * carry their old value, which become zero, and which sand method results. Further tests check
 * that the same type leaves the grid object in place and that other layers keep their grids.
 */
#include "grid_table.h"
#include "project_tables.h"
#include "soil_parameter_columns.h"
#include "soil_type_change.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using L = TProjectTables::LayerColumn;

// Each TEST_F gets a fresh fixture, so every test starts from the default project tables.
struct SoilTypeChange : ::testing::Test {
    // The grid is fetched anew on every call because a type change may put a different grid object
    // in the layer; the test on keeping the table compares these addresses.
    TGridTable& parameters() { return *tables.D().GetDataValue(L::kParameters, 0); }

    // Gives layer 1 `type` and fills every column: top 10 + column, bottom
    // 20 + column (integers as such).
    void makeLayer(int type) {
        // The type is set before the grid is fetched and filled.
        tables.D().SetIntValue(L::kSoilType, 0, type);
        TGridTable& p = parameters();
        for (int c = 0; c < p.ColumnCount(); ++c) {
            for (int row : {0, 1}) {
                // Each value is told apart by row and column. For column 3, a float column gets 13
                // at the top and 23 at the bottom. An integer column gets 13 % 4 + 1 = 2 and 23 %
                // 4 + 1 = 4, so integer values stay within 1 to 4.
                const int value = (row == 0 ? 10 : 20) + c;
                if (p.Column(c).kind() == TColumn::Kind::Float)
                    p.SetFloatValue(c, row, value);
                else
                    p.SetIntValue(c, row, value % 4 + 1); // a valid method or index too
            }
        }
    }

    // Both kinds are read as double, so a case can compare an integer column with a float column
    // across types.
    double value(int column, int row) {
        TGridTable& p = parameters();
        return p.Column(column).kind() == TColumn::Kind::Float ? p.GetFloatValue(column, row)
                                                               : p.GetIntValue(column, row);
    }

    TProjectTables tables;
};

// One expectation: after a change from `from` to `to`, column `toColumn` holds on both rows what
// column `fromColumn` held before.
struct Carried {
    int from, to;
    int toColumn;
    int fromColumn; // -1: the new value is 0
};

} // namespace

// Every case rebuilds the layer, so no case depends on the one before it.
TEST_F(SoilTypeChange, CarriesSharedValuesAtTopAndBottomAndZeroesTheRest) {
    using namespace soil;
    // clang-format off
    const std::vector<Carried> cases = {
        // strong rock to the other strong rock keeps all seven
        {kStrongRock, kStrongRockBoth, strongrock::RockStrength,           strongrock::RockStrength},
        {kStrongRock, kStrongRockBoth, strongrock::ConcreteStrength,       strongrock::ConcreteStrength},
        {kStrongRock, kStrongRockBoth, strongrock::DiscontinuitySpacing,   strongrock::DiscontinuitySpacing},
        {kStrongRock, kStrongRockBoth, strongrock::DiscontinuityThickness, strongrock::DiscontinuityThickness},
        {kStrongRock, kStrongRockBoth, strongrock::SocketDiameter,         strongrock::SocketDiameter},
        {kStrongRock, kStrongRockBoth, strongrock::ElasticModulus,         strongrock::ElasticModulus},
        {kStrongRock, kStrongRockBoth, strongrock::RQD,                    strongrock::RQD},
        // clay to shale keeps everything
        {kClay, kShale, clay::UnitWeight,  clay::UnitWeight},
        {kClay, kShale, clay::Cohesion,    clay::Cohesion},
        {kClay, kShale, clay::BlowCounts,  clay::BlowCounts},
        {kClay, kShale, clay::AlphaFactor, clay::AlphaFactor},
        {kClay, kShale, clay::Nc,          clay::Nc},
        // clay to sand keeps unit weight and blow counts
        {kClay, kSand, sand::UnitWeight,    clay::UnitWeight},
        {kClay, kSand, sand::BlowCounts,    clay::BlowCounts},
        {kClay, kSand, sand::FrictionAngle, -1},
        {kClay, kSand, sand::Beta,          -1},
        // the sands and gravels share Beta
        {kSand, kGravel, gravel::Beta,          sand::Beta},
        {kGravellySand, kSand, sand::Beta,      gravel::Beta},
        {kGravellySand, kSand, sand::Ko,        -1},
        // weak rock and sand: interface angle, and index for method
        {kWeakRock, kSand, sand::InterfaceAngle,           weakrock::InterfaceFrictionAngle},
        {kSand, kWeakRock, weakrock::InterfaceCondition,   sand::Method},
        {kSand, kWeakRock, weakrock::InterfaceFrictionAngle, sand::InterfaceAngle},
        {kSand, kWeakRock, weakrock::RockStrength,         -1},
        {kWeakRock, kStrongRock, strongrock::RQD,          weakrock::RQD},
        {kWeakRock, kStrongRock, strongrock::ConcreteStrength, -1},
        {kStrongRock, kWeakRock, weakrock::ConcreteSlump,  -1},
        // decomposed rock shares its socket diameter and its modulus as such
        {kDecomposedRock, kStrongRock, strongrock::SocketDiameter, decomposedrock::SocketDiameter},
        {kDecomposedRock, kStrongRock, strongrock::ElasticModulus, decomposedrock::YoungsModulus},
        {kWeakRock, kDecomposedRock, decomposedrock::SocketDiameter, weakrock::SocketDiameter},
        {kWeakRock, kDecomposedRock, decomposedrock::YoungsModulus,  weakrock::ElasticModulus},
        {kWeakRock, kDecomposedRock, decomposedrock::PoissonsRatio,  -1},
        {kDecomposedRock, kGravel, gravel::BlowCounts, decomposedrock::BlowCounts},
    };
    // clang-format on
    for (const Carried& c : cases) {
        makeLayer(c.from);
        // When fromColumn is -1 this pair stays at zero, which makes the expectation a zeroed
        // column.
        std::array<double, 2> old{0.0, 0.0};
        // The old values are read before the change, because the change may replace the grid they
        // sit in.
        if (c.fromColumn >= 0)
            old = {value(c.fromColumn, 0), value(c.fromColumn, 1)};
        ChangeLayerSoilType(tables.D(), 0, c.to);
        // The assertion stops the test if the type did not change, since the column checks would
        // then mean nothing.
        ASSERT_EQ(tables.D().GetIntValue(L::kSoilType, 0), c.to);
        // For example, the clay-to-sand case for unit weight expects sand::UnitWeight to hold 10 +
        // clay::UnitWeight on top; the message names the failing case.
        EXPECT_EQ(value(c.toColumn, 0), old[0]) << c.from << " to " << c.to << " column " << c.toColumn;
        EXPECT_EQ(value(c.toColumn, 1), old[1]) << c.from << " to " << c.to << " column " << c.toColumn;
    }
}

// A sand layer always leaves a type change with a method the analysis can
// run: one carried from a weak rock's interface condition 1 to 3, else Ko.
TEST_F(SoilTypeChange, SandGetsARunnableSideFrictionMethod) {
    // Clay has no method column, so sand gets method 1 on both rows.
    makeLayer(soil::kClay);
    ChangeLayerSoilType(tables.D(), 0, soil::kSand);
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 0), 1);
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 1), 1);

    makeLayer(soil::kWeakRock);
    // Interface condition 4 lies outside 1 to 3, so it is not carried and the method is again 1.
    parameters().SetIntValue(weakrock::InterfaceCondition, 0, 4);
    parameters().SetIntValue(weakrock::InterfaceCondition, 1, 4);
    ChangeLayerSoilType(tables.D(), 0, soil::kSand);
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 0), 1);

    tables.D().SetIntValue(L::kSoilType, 0, soil::kClay);
    makeLayer(soil::kWeakRock);
    // Condition 2 lies within 1 to 3, so it is carried unchanged to both rows.
    parameters().SetIntValue(weakrock::InterfaceCondition, 0, 2);
    parameters().SetIntValue(weakrock::InterfaceCondition, 1, 2);
    ChangeLayerSoilType(tables.D(), 0, soil::kSand);
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 0), 2) << "an index that is a method is carried";
    EXPECT_EQ(parameters().GetIntValue(sand::Method, 1), 2);
}

// Changing to the type the layer already has must keep the same grid object and its values.
TEST_F(SoilTypeChange, TheSameTypeAgainKeepsTheTable) {
    makeLayer(soil::kSand);
    const TGridTable* before = &parameters();
    ChangeLayerSoilType(tables.D(), 0, soil::kSand);
    EXPECT_EQ(&parameters(), before);
    // 27 is 20 + 7, the bottom value makeLayer writes into a float column at index 7; the value
    // survives untouched.
    EXPECT_EQ(value(sand::OCR, 1), 27.0);
}

TEST_F(SoilTypeChange, ThePreconsolidationExponentIsNeverCarried) {
    makeLayer(soil::kWeakRock);
    ChangeLayerSoilType(tables.D(), 0, soil::kSand);
    // Weak rock has no counterpart for OCR, so both rows become zero.
    EXPECT_EQ(value(sand::OCR, 0), 0.0);
    EXPECT_EQ(value(sand::OCR, 1), 0.0);
}

TEST_F(SoilTypeChange, OtherLayersKeepTheirTables) {
    // A second layer is made so that there is a grid the change must not touch.
    tables.D().SetRowCount(2);
    makeLayer(soil::kClay);
    // The address is taken before the change and must be unchanged after it.
    const TGridTable* second = tables.D().GetDataValue(L::kParameters, 1);
    ChangeLayerSoilType(tables.D(), 0, soil::kStrongRock);
    EXPECT_EQ(tables.D().GetDataValue(L::kParameters, 1), second);
}
