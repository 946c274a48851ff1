// The graph catalogue: every command of the Graphics menu and of the
// toolbar that opens a graph, with its caption, its graph and the rule that
// makes it available. The main window builds its menu and toolbar from it
// and asks for each item's state whenever the menu opens; every command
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

struct TGraphCommand {
    const char* Item;    // object name of the menu item
    const char* Caption; // caption; combined items and design charts are named at run time
    TPlotModels::Id Plot;
    TGraphRule Rule;
};

struct TGraphTool {
    const char* Button; // object name of the toolbar button
    const char* Hint;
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
// load distribution graphs, then the ten design charts (separators fall
// before the 5th, 9th, 13th and 17th entries, the one before the 13th named
// "N10").
std::span<const TGraphCommand> GraphCommands();
// The five toolbar buttons that open graphs.
std::span<const TGraphTool> GraphTools();
// The command of menu item `item`; null when there is none.
const TGraphCommand* FindGraphCommand(const QString& item);

// The state of a menu item when the Graphics menu opens.
TGraphItemState GraphItemState(const TGraphCommand& command, const TResultsState& results,
                               const TProgramData& project, const TPlotModels& plots);
// The separator named "N10" is shown unless the project has no design
// charts.
bool DesignChartSeparatorVisible(const TProgramData& project);
bool GraphToolEnabled(const TGraphTool& tool, const TResultsState& results);
