// The graph catalogue: every command of the Graphics menu and of the
// toolbar that opens a graph, with its name, caption, graph and the rule
// that makes it available. The main window builds its menu and toolbar from
// it and asks for each item's state whenever the menu opens; every command
// opens its graph (TPlotForm::Show) and nothing is recomputed.
#pragma once

#include "plot_models.h"

#include <QString>

#include <span>

class TProgramData;

// What must hold, besides results being shown, for a command to be
// available.
enum class TGraphRule {
    Results,      // results are shown and their plot data file exists
    AllBounds,    // ... and the run reported all three bounds (ID2 not 0)
    TZCurves,     // ... and the t-z and Q-w curves were read
    LoadCurves,   // ... and the load distribution was read
    AdditionalTZ, // ... and the project asks for additional t-z curves, which were read
    DesignChart,  // shown for the project's chart settlements only, whatever the results
};

// The groups of the Graphics menu, parted by separators.
enum class TGraphGroup {
    Ultimate,     // ultimate capacities against depth
    Factored,     // ASD/LRFD capacities against depth
    Settlement,   // load against settlement
    Curves,       // t-z, Q-w and load distribution
    DesignCharts, // one per chart settlement of the project
};

struct TGraphCommand {
    const char* Item;    // object name of the menu item
    const char* Caption; // caption; combined items and design charts are named at run time
    TPlotModels::Id Plot;
    TGraphRule Rule;
    TGraphGroup Group;
};

struct TGraphTool {
    const char* Button; // object name of the toolbar button
    const char* Hint;
    const char* Label; // the short text drawn on the button
    TPlotModels::Id Plot;
    bool NeedsTZCurves;
};

// The results the main window holds now.
struct TResultsState {
    bool ShowOutput = false;     // the last reading of the plot data file succeeded
    bool PlotFileExists = false; // the project's plot data file is still there
    bool showtzcurves = false;
    bool showloadcurves = false;
};

struct TGraphItemState {
    bool Visible = true;
    bool Enabled = false;
    QString Caption;
};

// The graph commands in menu order: four ultimate graphs, four ASD/LRFD
// graphs, four load-settlement graphs, the t-z, Q-w, additional t-z and
// load distribution graphs, then the ten design charts. A separator stands
// between two groups; the one before the t-z curves is named
// kCurvesSeparatorItem.
std::span<const TGraphCommand> GraphCommands();
inline constexpr const char* kCurvesSeparatorItem = "N10";
// The five toolbar buttons that open graphs.
std::span<const TGraphTool> GraphTools();
// The command of menu item `item`; null when there is none.
const TGraphCommand* FindGraphCommand(const QString& item);

// The state of a menu item when the Graphics menu opens.
TGraphItemState GraphItemState(const TGraphCommand& command, const TResultsState& results,
                               const TProgramData& project, const TPlotModels& plots);
// The separator before the t-z curves is shown unless the project has no
// design charts.
bool DesignChartSeparatorVisible(const TProgramData& project);
bool GraphToolEnabled(const TGraphTool& tool, const TResultsState& results);
