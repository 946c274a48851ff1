/*
 * Checks the defaults of a new project and how SetUnits converts its values between the English
 * system (1) and SI (2). Each test gets a fresh fixture, and its TProgramData is bound to the
 * fixture's TProjectTables, which the project reads for its layer table.
 */
#include "program_data.h"
#include "project_tables.h"

#include <gtest/gtest.h>

namespace {

// tables is declared before project so that it is built first and is already alive when project is
// constructed with a reference to it.
struct ProjectFixture : testing::Test {
    TProjectTables tables;
    TProgramData project{tables};
};

} // namespace

TEST_F(ProjectFixture, NewProjectHasTheDefaults) {
    EXPECT_TRUE(project.IsUnnamed());
    EXPECT_EQ(project.Title, "New Pile");
    EXPECT_EQ(project.fUnits, 1);
    EXPECT_EQ(project.METHOD, 2);
    EXPECT_EQ(project.IMOD, 1);
    EXPECT_EQ(project.NLRFD, 2);
    EXPECT_EQ(project.NPOINTPD, 5);
    EXPECT_DOUBLE_EQ(project.FST, 2.5);
    EXPECT_DOUBLE_EQ(project.FSB, 3.0);
    const std::array<double, 10> settlements = {0.1, 0.25, 0.5, 0.75, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(project.PDSETT, settlements);
    EXPECT_EQ(tables.D().RowCount(), 1);
    EXPECT_EQ(tables.D().GetIntValue(TProjectTables::kSoilType, 0), 1);
}

// Only the first five entries, the ones in use, are converted from inches to metres, e.g. 0.1 ×
// 0.0254 = 0.00254; the five unused 1.0 entries are left exactly as they were.
TEST_F(ProjectFixture, SwitchingToSIConvertsTheUsedSettlementsOnly) {
    project.SetUnits(2);
    const double expected[] = {0.00254, 0.00635, 0.0127, 0.01905, 0.0254};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(project.PDSETT[static_cast<std::size_t>(i)], expected[i], 1e-12) << i;
    for (std::size_t i = 5; i < 10; ++i)
        EXPECT_EQ(project.PDSETT[i], 1.0) << i;
}

// After the switch, InitPDSET fills all ten entries with SI values, so the tail becomes 1 in =
// 0.0254 m rather than 1.0.
TEST_F(ProjectFixture, InitPDSETInSIGivesMetres) {
    project.SetUnits(2);
    project.InitPDSET();
    const double expected[] = {0.00254, 0.00635, 0.0127, 0.01905, 0.0254, 0.0254, 0.0254, 0.0254, 0.0254, 0.0254};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(project.PDSETT[i], expected[i], 1e-12) << i;
}

// Lengths are divided by 3.280839895, LPD by 0.1124044745 and EPILE by that force factor over
// 39.37007874 squared; RATIO, BELANGL and FST have no unit and keep their values. Switching back
// to English restores each value to within a relative 1e-12.
TEST_F(ProjectFixture, UnitSwitchRoundTripsAndLeavesDimensionlessValues) {
    project.PINC = 1.5;
    project.DSTART = 3;
    project.WTD = 10;
    project.PD = 50;
    project.LPD = 400;
    project.EPILE = 3600000;
    project.RATIO = 2;
    project.BELANGL = 45;
    project.FST = 2;
    project.SetUnits(1);
    EXPECT_DOUBLE_EQ(project.DSTART, 3.0) << "the current system again changes nothing";
    project.SetUnits(2);
    EXPECT_NEAR(project.DSTART, 3 / 3.280839895, 1e-12);
    EXPECT_NEAR(project.LPD, 400 / 0.1124044745, 1e-9);
    EXPECT_NEAR(project.EPILE, 3600000 / (224.8089237 / (39.37007874 * 39.37007874)), 1e-3);
    EXPECT_EQ(project.RATIO, 2.0);
    EXPECT_EQ(project.BELANGL, 45.0);
    EXPECT_EQ(project.FST, 2.0);
    // Here 5 is clamped to 2, the current system, so no conversion runs a second time.
    project.SetUnits(5);  // clamped to 2: nothing changes
    EXPECT_EQ(project.fUnits, 2);
    project.SetUnits(1);
    for (auto [value, expected] : {std::pair{project.PINC, 1.5}, {project.DSTART, 3.0}, {project.WTD, 10.0},
                                   {project.PD, 50.0}, {project.LPD, 400.0}, {project.EPILE, 3600000.0}})
        EXPECT_NEAR(value, expected, expected * 1e-12);
}
