/*
 * Checks the project's table set. The soil layer table D starts with one sand layer whose
 * parameters column points at a per-layer parameter table copied from that soil type's template,
 * the t-z depth table starts with one depth, and every soil type from 1 to kSoilTypeCount has a
 * two-row template. Changing a layer's soil type replaces only that layer's parameter table, and
 * deleting a layer renumbers the tables below it. SetUnits converts lengths and derived quantities
 * in D, its parameter tables and the t-z table, and leaves angles and LRFD factors as they are.
 * Each test starts from a fresh TProjectTables owned by the fixture.
 */
#include "enum_column.h"
#include "float_column.h"
#include "int_column.h"
#include "project_tables.h"

#include <gtest/gtest.h>

namespace {

// Feet in one metre; the SI expectations divide foot values by it, so 32.80839895 ft becomes 10 m.
constexpr double kFeetPerMetre = 3.280839895;

using L = TProjectTables::LayerColumn;

struct ProjectTablesFixture : ::testing::Test {
    // The parameter table a layer row points at, read through the layer table's parameters column;
    // the tests compare these pointers to tell whether a table was kept or replaced.
    TGridTable* parameters(int layer) { return tables.D().GetDataValue(L::kParameters, layer); }

    TProjectTables tables;
};

} // namespace

TEST_F(ProjectTablesFixture, ANewProjectHasOneSandLayerAndOneDepth) {
    TGridTable& d = tables.D();
    EXPECT_EQ(d.Caption, "Soil Layer Data");
    EXPECT_EQ(d.RowCount(), 1);
    EXPECT_EQ(d.MaxRows(), 40);
    EXPECT_EQ(d.GetIntValue(L::kSoilType, 0), 1);
    for (int column : {L::kLayerBottom, L::kMaxSideFriction, L::kMaxEndBearing})
        EXPECT_EQ(d.GetFloatValue(column, 0), 0.0) << column;
    // The two LRFD resistance factors start at 1 and their columns are hidden.
    for (int column : {L::kLrfdSideFriction, L::kLrfdEndBearing}) {
        EXPECT_EQ(d.GetFloatValue(column, 0), 1.0) << column;
        EXPECT_FALSE(d.Column(column).Visible);
    }
    ASSERT_NE(parameters(0), nullptr);
    EXPECT_EQ(parameters(0)->Caption, "Sand (FHWA Spec.)");
    // The parameter table's ID is the layer's 1-based row number, here 1 for row 0.
    EXPECT_EQ(parameters(0)->ID(), 1);
    EXPECT_EQ(parameters(0)->RowCount(), 2);
    EXPECT_EQ(parameters(0)->GetIntValue(5, 0), 1); // Ko method

    TGridTable& tz = tables.TblTZDepth();
    EXPECT_EQ(tz.Caption, "Generated t-z curves");
    EXPECT_EQ(tz.RowCount(), 1);
    EXPECT_EQ(tz.MinRows(), 1);
    EXPECT_EQ(tz.MaxRows(), 50);
    EXPECT_EQ(tz.GetFloatValue(0, 0), 0.0);
    for (int type = 1; type <= TProjectTables::kSoilTypeCount; ++type)
        EXPECT_EQ(tables.Template(type).RowCount(), 2) << type;
}

TEST_F(ProjectTablesFixture, EverySoilTypeTakesItsOwnTemplate) {
    // Expected column count of each soil type's parameter table, indexed by type - 1.
    const int columnCounts[] = {8, 5, 5, 7, 5, 7, 7, 3, 3};
    TGridTable& d = tables.D();
    d.SetRowCount(TProjectTables::kSoilTypeCount);
    for (int type = 1; type <= TProjectTables::kSoilTypeCount; ++type) {
        // Row type - 1 gets soil type `type`, so that row's parameter table should take the
        // template's caption and shape, with ID type because row type - 1 is layer number type.
        d.SetIntValue(L::kSoilType, type - 1, type);
        const TGridTable* p = parameters(type - 1);
        ASSERT_NE(p, nullptr) << type;
        EXPECT_EQ(p->Caption, tables.Template(type).Caption) << type;
        EXPECT_EQ(p->ColumnCount(), columnCounts[type - 1]) << type;
        EXPECT_EQ(p->ID(), type);
    }
    // Template identifiers are not always the type numbers: types 8 and 9 report 31 and 32.
    EXPECT_EQ(tables.Template(8).Identifier(), 31);
    EXPECT_EQ(tables.Template(9).Identifier(), 32);
    EXPECT_EQ(parameters(7)->Caption, "Gravelly Sand (Rollins et al)");
    EXPECT_EQ(parameters(8)->Caption, "Gravel (Rollins et al)");
}

TEST_F(ProjectTablesFixture, TemplateColumnsCarryTheirUnitsAndRanges) {
    struct FloatCase {
        int type, column;
        const char* heading;
        const char* units;
    };
    const FloatCase floats[] = {
        {1, 0, "Total Unit Weight", "F/L2^3"},
        {1, 1, "Friction Angle", "Deg"},
        {1, 7, "OCR", ""},
        {2, 1, "Cohesion", "F/L2^2"},
        {4, 2, "Discontinuity Spacing", "L2"},
        {4, 5, "Elastic Modulus", "F/L^2"},
        {5, 3, "Young's Modulus, optional", "F/L^2"},
        {6, 2, "Concrete Slump", "L"},
        {6, 5, "Elastic Modulus of Rock Core", "F/L^2"},
        {9, 2, "Beta", ""},
    };
    for (const FloatCase& c : floats) {
        // A reference dynamic_cast throws std::bad_cast when the column is not a float column,
        // which fails the test.
        const auto& column =
            dynamic_cast<const TFloatColumn&>(tables.Template(c.type).Column(c.column));
        EXPECT_EQ(column.Heading, QStringList{c.heading}) << c.type << " " << c.column;
        EXPECT_EQ(column.Units, c.units) << c.heading;
    }
    const auto& blowCounts = dynamic_cast<const TIntColumn&>(tables.Template(1).Column(2));
    EXPECT_EQ(blowCounts.MinValue, 0);
    EXPECT_EQ(blowCounts.MaxValue, 100);
    const auto& condition = dynamic_cast<const TEnumColumn&>(tables.Template(6).Column(1));
    EXPECT_EQ(condition.Names.size(), 4);
    EXPECT_EQ(condition.Names[3], "Smooth Surface w/open joints");
    EXPECT_TRUE(tables.Template(1).Comments.startsWith("The user may optionally enter blow"));
}

TEST_F(ProjectTablesFixture, ChangingOneLayerFromSandToClayLeavesTheOthers) {
    TGridTable& d = tables.D();
    d.SetRowCount(3);
    // Each of the three tables is marked with a distinct value in column 0, row 1, so the test can
    // later see whether a table was replaced.
    TGridTable* before[3] = {parameters(0), parameters(1), parameters(2)};
    for (int layer = 0; layer < 3; ++layer)
        before[layer]->SetFloatValue(0, 1, 110.0 + layer);
    // Layer 1 switches to soil type 2; its table is rebuilt from the clay template with a zero
    // value, while layers 0 and 2 keep the same table objects and their 110 and 112.
    d.SetIntValue(L::kSoilType, 1, 2);
    EXPECT_EQ(parameters(1)->Caption, "Clay (FHWA Spec.)");
    EXPECT_EQ(parameters(1)->GetFloatValue(0, 1), 0.0);
    EXPECT_EQ(parameters(1)->Column(1).Heading, QStringList{"Cohesion"});
    for (int layer : {0, 2}) {
        EXPECT_EQ(parameters(layer), before[layer]);
        EXPECT_EQ(parameters(layer)->GetFloatValue(0, 1), 110.0 + layer);
    }
}

TEST_F(ProjectTablesFixture, DeletingLayerTwoOfFourRenumbersTheLayersBelow) {
    TGridTable& d = tables.D();
    d.SetRowCount(4);
    TGridTable* third = parameters(2);
    TGridTable* fourth = parameters(3);
    // Removes layer 1; the tables of former layers 2 and 3 move up to rows 1 and 2 and take IDs 2
    // and 3.
    d.DeleteRowGroup(1);
    EXPECT_EQ(parameters(1), third);
    EXPECT_EQ(parameters(2), fourth);
    EXPECT_EQ(third->ID(), 2);
    EXPECT_EQ(fourth->ID(), 3);
    // The editor caption is the table caption, two spaces and the ID.
    EXPECT_EQ(third->EditorCaption(), "Sand (FHWA Spec.)  2");
}

TEST_F(ProjectTablesFixture, SwitchingToSIDividesEveryDepthByTheFootFactor) {
    TGridTable& tz = tables.TblTZDepth();
    const double feet[] = {10.0, 32.80839895, 0.5, 123.456};
    tz.SetRowCount(4);
    for (int r = 0; r < 4; ++r)
        tz.SetFloatValue(0, r, feet[r]);
    // In English units the depth heading shows feet.
    EXPECT_EQ(tz.Column(0).displayHeading(tz.Units()), QStringList{"Depth (ft)  "});

    tables.SetUnits(UnitSystem::SI);
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(tz.GetFloatValue(0, r), feet[r] / kFeetPerMetre, 1e-12) << r;
    EXPECT_EQ(tz.Column(0).displayHeading(tz.Units()), QStringList{"Depth (m)  "});

    tables.SetUnits(UnitSystem::SI); // the same system again changes nothing
    EXPECT_NEAR(tz.GetFloatValue(0, 1), 10.0, 1e-12);
    // Returning to English multiplies by the same factor, so every foot value comes back to within
    // 1e-12.
    tables.SetUnits(UnitSystem::English);
    for (int r = 0; r < 4; ++r)
        EXPECT_NEAR(tz.GetFloatValue(0, r), feet[r], 1e-12) << r;
}

TEST_F(ProjectTablesFixture, LayerParametersFollowTheProjectUnits) {
    TGridTable& d = tables.D();
    // 65.6167979 ft is 20 m after the switch.
    d.SetFloatValue(L::kLayerBottom, 0, 65.6167979);
    d.SetFloatValue(L::kMaxSideFriction, 0, 2088.5434);
    // A factor without units stays exactly 0.55 after the switch.
    d.SetFloatValue(L::kLrfdSideFriction, 0, 0.55);
    parameters(0)->SetFloatValue(0, 0, 120.0);
    parameters(0)->SetFloatValue(1, 0, 32.0);
    tables.SetUnits(UnitSystem::SI);
    EXPECT_NEAR(d.GetFloatValue(L::kLayerBottom, 0), 20.0, 1e-9);
    EXPECT_NEAR(d.GetFloatValue(L::kMaxSideFriction, 0), 100.0, 1e-4);
    EXPECT_EQ(d.GetFloatValue(L::kLrfdSideFriction, 0), 0.55);
    // Unit weight is force per length cubed, so it converts by the cube of the foot factor and by
    // a force factor.
    EXPECT_NEAR(parameters(0)->GetFloatValue(0, 0),
                120.0 * 3.280839895 * 3.280839895 * 3.280839895 / 224.8089237, 1e-9);
    EXPECT_EQ(parameters(0)->GetFloatValue(1, 0), 32.0); // degrees stay
    // A layer added after the switch already has SI units, so new parameter tables follow the
    // project's current system.
    d.AddRowGroup();
    EXPECT_EQ(parameters(1)->Units(), UnitSystem::SI);
}
