/*
 * Checks the catalogue that decides, for each Graphics menu item and tool button, whether it is
 * enabled and visible and what caption it shows. It makes that decision from the results state,
 * the project data and the plot models. state() looks an item up by name with FindGraphCommand and
 * evaluates it against the fixture's current members, so a test changes those members and then
 * asks again.
 */
#include "graph_catalogue.h"
#include "program_data.h"
#include "project_tables.h"

#include <gtest/gtest.h>

namespace {

struct Catalogue : ::testing::Test {
    // `tables` is declared before `project`, so it is already built when the project is
    // constructed over it.
    Catalogue() : project(tables) {}

    TGraphItemState state(const char* item) const {
        return GraphItemState(*FindGraphCommand(item), results, project, plots);
    }

    TProjectTables tables;
    TProgramData project;
    TPlotModels plots;
    TResultsState results;
};

TEST_F(Catalogue, OffersNothingBeforeARun) {
    for (const TGraphCommand& command : GraphCommands())
        EXPECT_FALSE(GraphItemState(command, results, project, plots).Enabled) << command.Item;
    for (const TGraphTool& tool : GraphTools())
        EXPECT_FALSE(GraphToolEnabled(tool, results)) << tool.Button;
    EXPECT_FALSE(state("DesignChart1").Visible);
    EXPECT_FALSE(DesignChartSeparatorVisible(project));
}

TEST_F(Catalogue, OffersEachGraphByItsRule) {
    // With only the first two result flags set and ID2 at 0, the depth graphs are offered. The
    // settlement, t-z, load and added t-z graphs are not.
    results = {true, true, false, false};
    project.ID2 = 0;
    struct Case {
        const char* item;
        bool enabled;
    };
    for (const Case& c : {Case{"mSkin", true}, Case{"dCombine", true}, Case{"mAxial", true},
                          Case{"AxialLoadvsSettlementupperbound1", false},
                          Case{"CombinedSettlement1", false}, Case{"Tzcurvesaveraged", false},
                          Case{"mload", false}, Case{"AddTzcurvesaveraged", false}})
        EXPECT_EQ(state(c.item).Enabled, c.enabled) << c.item;

    // Clearing PlotFileExists on its own disables a graph that the other flags allow.
    results.PlotFileExists = false; // deleted while the program runs
    EXPECT_FALSE(state("mSkin").Enabled);

    // With all four flags set, ID2 at 3, PrintTZCurves at 1 and curves in the added t-z model, the
    // remaining graphs are enabled, and so is the fifth tool.
    results = {true, true, true, true};
    project.ID2 = 3;
    project.PrintTZCurves = 1;
    plots[TPlotModels::pltTzAdd].SetLineCount(2);
    for (const char* item :
         {"AxialLoadvsSettlementlowerbound1", "Qwcurvesaveraged", "mload", "AddTzcurvesaveraged"})
        EXPECT_TRUE(state(item).Enabled) << item;
    EXPECT_TRUE(GraphToolEnabled(GraphTools()[4], results));
}

// The caption names the first case after IPENT: 0 gives "Initial Diameter" and 1 gives "Initial
// Length". An unknown item name finds no command.
TEST_F(Catalogue, NamesCombinedGraphsAfterTheFirstCase) {
    EXPECT_EQ(state("mCombine").Caption, "Combined Plots vs Depth (Initial Diameter)");
    project.IPENT = 1;
    EXPECT_EQ(state("dCombine").Caption, "Combined Plots vs Depth (Initial Length)");
    EXPECT_EQ(state("CombinedSettlement1").Caption,
              "Combined Plots of Load vs Settlement (Initial Length)");
    EXPECT_EQ(FindGraphCommand("mCombine")->Plot, TPlotModels::pltCombine);
    EXPECT_EQ(FindGraphCommand("nothing"), nullptr);
}

// With IChart set, one design chart item is offered for each of the NPOINTPD settlements,
// captioned with the movement in inches. An item past that count is hidden and keeps its numbered
// caption.
TEST_F(Catalogue, OffersADesignChartPerChartSettlement) {
    project.IChart = 1;
    project.NPOINTPD = 3;
    project.PDSETT = {0.1, 0.25, 0.5};
    EXPECT_TRUE(DesignChartSeparatorVisible(project));
    EXPECT_EQ(state("DesignChart1").Caption, "Design Chart (0.1-in movement)");
    EXPECT_EQ(state("DesignChart2").Caption, "Design Chart (0.25-in movement)");
    EXPECT_TRUE(state("DesignChart3").Enabled); // whatever the results
    EXPECT_FALSE(state("DesignChart4").Visible);
    EXPECT_EQ(state("DesignChart4").Caption, "Design Chart 4");
}

} // namespace
