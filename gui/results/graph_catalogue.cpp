/*
 * Keeps two fixed tables, the graph menu commands and the toolbar buttons, each tying a widget
 * name to a plot model, and works out from the project and results what each item shows.
 * GraphItemState sends design charts to their own rule, which sets both visibility and enabling
 * from the project's chart settings alone; every other command is enabled only when output is
 * shown, the plot file exists and its row's rule holds. Tools need shown output, plus t-z curves
 * when their row asks for them. Lookups return pointers into the static tables, which live for the
 * whole program.
 */
#include "graph_catalogue.h"

#include "plot_text.h"
#include "program_data.h"

#include <array>

namespace {

using P = TPlotModels;
using R = TGraphRule;
using G = TGraphGroup;

// clang-format off
constexpr std::array<TGraphCommand, 26> kCommands = {{
//   menu item                           caption                                               graph                 available when   group
    {"mSkin",                            "Ultimate &Skin Friction vs Depth",                   P::pltSkin,           R::Results,      G::Ultimate},
    {"mTip",                             "Ultimate &Tip Resistance vs Depth",                  P::pltTip,            R::Results,      G::Ultimate},
    {"mTotal",                           "Ultimate Total &Capacity vs Depth",                  P::pltTotal,          R::Results,      G::Ultimate},
    {"mCombine",                         "Combined Plots vs Depth",                            P::pltCombine,        R::Results,      G::Ultimate},
    {"fsmSkin",                          "ASD/LRFD Skin Friction vs Depth ",                   P::FSpltSkin,         R::Results,      G::Factored},
    {"fsmTip",                           "ASD/LRFD Tip Resistance vs Depth ",                  P::FSpltTip,          R::Results,      G::Factored},
    {"fsmTotal",                         "ASD/LRFD Total Capacity vs Depth",                   P::FSpltTotal,        R::Results,      G::Factored},
    {"dCombine",                         "Combined Plots vs Depth",                            P::pltCombineD,       R::Results,      G::Factored},
    {"mAxial",                           "Axial Load vs Settlement (averaged)",                P::pltAxial,          R::Results,      G::Settlement},
    {"AxialLoadvsSettlementupperbound1", "Axial Load vs Settlement (upper bound)",             P::pltUpper,          R::AllBounds,    G::Settlement},
    {"AxialLoadvsSettlementlowerbound1", "Axial Load vs Settlement (lower bound)",             P::pltLower,          R::AllBounds,    G::Settlement},
    {"CombinedSettlement1",              "Combined Plots of Load vs Settlement",               P::pltCombinedSettle, R::AllBounds,    G::Settlement},
    {"Tzcurvesaveraged",                 "t-z curves (averaged, initial diameter)",            P::pltTz,             R::TZCurves,     G::Curves},
    {"Qwcurvesaveraged",                 "Q-w curves (averaged)",                              P::pltQw,             R::TZCurves,     G::Curves},
    {"AddTzcurvesaveraged",              "Additional t-z curves (averaged, initial diameter)", P::pltTzAdd,          R::AdditionalTZ, G::Curves},
    {"mload",                            "Load Distribution (averaged, initial diameter)",     P::pltLoad,           R::LoadCurves,   G::Curves},
    {"DesignChart1",                     "Design Chart 1",                                     P::PltChart1,         R::DesignChart,  G::DesignCharts},
    {"DesignChart2",                     "Design Chart 2",                                     P::PltChart2,         R::DesignChart,  G::DesignCharts},
    {"DesignChart3",                     "Design Chart 3",                                     P::PltChart3,         R::DesignChart,  G::DesignCharts},
    {"DesignChart4",                     "Design Chart 4",                                     P::PltChart4,         R::DesignChart,  G::DesignCharts},
    {"DesignChart5",                     "Design Chart 5",                                     P::PltChart5,         R::DesignChart,  G::DesignCharts},
    {"DesignChart6",                     "Design Chart 6",                                     P::PltChart6,         R::DesignChart,  G::DesignCharts},
    {"DesignChart7",                     "Design Chart 7",                                     P::PltChart7,         R::DesignChart,  G::DesignCharts},
    {"DesignChart8",                     "Design Chart 8",                                     P::PltChart8,         R::DesignChart,  G::DesignCharts},
    {"DesignChart9",                     "Design Chart 9",                                     P::PltChart9,         R::DesignChart,  G::DesignCharts},
    {"DesignChart10",                    "Design Chart 10",                                    P::PltChart10,        R::DesignChart,  G::DesignCharts},
}};

// The label is the short text on the button; the last column makes the tool wait for t-z curves as
// well as for shown output.
constexpr std::array<TGraphTool, 5> kTools = {{
//   button           hint                        label graph           needs t-z curves
    {"SpeedButton8",  "Combined Plot (Ultimate)", "CU", P::pltCombine,  false},
    {"SpeedButton9",  "Combined Plot (LRFD/ASD)", "CF", P::pltCombineD, false},
    {"SpeedButton10", "Load vs. Settlement",      "QS", P::pltAxial,    false},
    {"SpeedButton22", "t-z curves",               "tz", P::pltTz,       true},
    {"SpeedButton23", "Q-w curves",               "Qw", P::pltQw,       true},
}};
// clang-format on

// Combined graphs show the first case: the initial length when several
// lengths are evaluated, the initial diameter otherwise.
QString combinedCaption(const TGraphCommand& command, const TProgramData& project) {
    // IPENT equal to 1 gives " (Initial Length)"; any other value gives " (Initial Diameter)".
    return QString::fromLatin1(command.Caption) +
           (project.IPENT == 1 ? " (Initial Length)" : " (Initial Diameter)");
}

bool isCombined(const TGraphCommand& command) {
    // Only these three plots get the length or diameter suffix; every other command keeps its
    // table caption unchanged.
    return command.Plot == P::pltCombine || command.Plot == P::pltCombineD ||
           command.Plot == P::pltCombinedSettle;
}

// Design chart k is offered for the project's k-th chart settlement.
TGraphItemState designChartState(const TGraphCommand& command, const TProgramData& project) {
    // The chart's offset from PltChart1, plus one, numbers it from 1; k - 1 then indexes PDSETT
    // for this chart's settlement.
    const int k = command.Plot - P::PltChart1 + 1;
    TGraphItemState state;
    state.Caption = QString::fromLatin1(command.Caption);
    // Visible and Enabled share one test: charts must be turned on and the project must have at
    // least k chart points. With NPOINTPD = 3, charts 1 to 3 are offered and 4 to 10 are hidden.
    // Shown output and the plot file are not checked here.
    state.Visible = state.Enabled = project.IChart != 0 && project.NPOINTPD >= k;
    // A shown chart is renamed after its settlement, written in its shortest form, with "-m" when
    // fUnits is 2 and "-in" for any other unit setting.
    if (state.Visible)
        state.Caption = "Design Chart (" +
                        ShortestText(project.PDSETT.at(static_cast<std::size_t>(k - 1))) +
                        (project.fUnits == 2 ? "-m" : "-in") + " movement)";
    return state;
}

bool ruleHolds(TGraphRule rule, const TResultsState& results, const TProgramData& project,
               const TPlotModels& plots) {
    // Results falls to the default and always holds; DesignChart never reaches this switch.
    switch (rule) {
    case R::AllBounds:
        return project.ID2 != 0;
    case R::TZCurves:
        return results.showtzcurves;
    case R::LoadCurves:
        return results.showloadcurves;
    case R::AdditionalTZ:
        // Additional t-z curves need both the print setting and at least one loaded curve in that
        // plot.
        return project.PrintTZCurves == 1 && plots[P::pltTzAdd].LineCount() > 0;
    default:
        return true;
    }
}

} // namespace

// The span views static storage, so callers may keep it for the program's lifetime.
std::span<const TGraphCommand> GraphCommands() {
    return kCommands;
}

std::span<const TGraphTool> GraphTools() {
    return kTools;
}

// A linear, case-sensitive match on the menu item name; the first matching row wins, and nullptr
// means no command has that name.
const TGraphCommand* FindGraphCommand(const QString& item) {
    for (const TGraphCommand& command : kCommands)
        if (item == QLatin1String(command.Item))
            return &command;
    return nullptr;
}

TGraphItemState GraphItemState(const TGraphCommand& command, const TResultsState& results,
                               const TProgramData& project, const TPlotModels& plots) {
    // Design charts skip the shared output and plot file checks and use their own caption.
    if (command.Rule == R::DesignChart)
        return designChartState(command, project);
    TGraphItemState state;
    state.Caption = isCombined(command) ? combinedCaption(command, project)
                                        : QString::fromLatin1(command.Caption);
    // All three conditions must hold; the rule is evaluated only when output is shown and the plot
    // file exists.
    state.Enabled = results.ShowOutput && results.PlotFileExists &&
                    ruleHolds(command.Rule, results, project, plots);
    return state;
}

bool DesignChartSeparatorVisible(const TProgramData& project) {
    // The separator shows under the same condition that makes Design Chart 1 visible, so it
    // appears exactly when at least one chart does.
    return project.IChart != 0 && project.NPOINTPD > 0;
}

bool GraphToolEnabled(const TGraphTool& tool, const TResultsState& results) {
    // A tool without the t-z flag needs only shown output; one with it also needs showtzcurves.
    return results.ShowOutput && (!tool.NeedsTZCurves || results.showtzcurves);
}
