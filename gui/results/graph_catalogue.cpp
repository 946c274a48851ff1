#include "graph_catalogue.h"

#include "plot_text.h"
#include "program_data.h"

#include <array>

namespace {

using P = TPlotModels;
using R = TGraphRule;

// clang-format off
constexpr std::array<TGraphCommand, 26> kCommands = {{
    {"mSkin",                            "Ultimate &Skin Friction vs Depth",                   P::pltSkin,           R::Results},
    {"mTip",                             "Ultimate &Tip Resistance vs Depth",                  P::pltTip,            R::Results},
    {"mTotal",                           "Ultimate Total &Capacity vs Depth",                  P::pltTotal,          R::Results},
    {"mCombine",                         "Combined Plots vs Depth",                            P::pltCombine,        R::Results},
    {"fsmSkin",                          "ASD/LRFD Skin Friction vs Depth ",                   P::FSpltSkin,         R::Results},
    {"fsmTip",                           "ASD/LRFD Tip Resistance vs Depth ",                  P::FSpltTip,          R::Results},
    {"fsmTotal",                         "ASD/LRFD Total Capacity vs Depth",                   P::FSpltTotal,        R::Results},
    {"dCombine",                         "Combined Plots vs Depth",                            P::pltCombineD,       R::Results},
    {"mAxial",                           "Axial Load vs Settlement (averaged)",                P::pltAxial,          R::Results},
    {"AxialLoadvsSettlementupperbound1", "Axial Load vs Settlement (upper bound)",             P::pltUpper,          R::AllBounds},
    {"AxialLoadvsSettlementlowerbound1", "Axial Load vs Settlement (lower bound)",             P::pltLower,          R::AllBounds},
    {"CombinedSettlement1",              "Combined Plots of Load vs Settlement",               P::pltCombinedSettle, R::AllBounds},
    {"Tzcurvesaveraged",                 "t-z curves (averaged, initial diameter)",            P::pltTz,             R::TZCurves},
    {"Qwcurvesaveraged",                 "Q-w curves (averaged)",                              P::pltQw,             R::TZCurves},
    {"AddTzcurvesaveraged",              "Additional t-z curves (averaged, initial diameter)", P::pltTzAdd,          R::AdditionalTZ},
    {"mload",                            "Load Distribution (averaged, initial diameter)",     P::pltLoad,           R::LoadCurves},
    {"DesignChart1",                     "Design Chart 1",                                     P::PltChart1,         R::DesignChart},
    {"DesignChart2",                     "Design Chart 2",                                     P::PltChart2,         R::DesignChart},
    {"DesignChart3",                     "Design Chart 3",                                     P::PltChart3,         R::DesignChart},
    {"DesignChart4",                     "Design Chart 4",                                     P::PltChart4,         R::DesignChart},
    {"DesignChart5",                     "Design Chart 5",                                     P::PltChart5,         R::DesignChart},
    {"DesignChart6",                     "Design Chart 6",                                     P::PltChart6,         R::DesignChart},
    {"DesignChart7",                     "Design Chart 7",                                     P::PltChart7,         R::DesignChart},
    {"DesignChart8",                     "Design Chart 8",                                     P::PltChart8,         R::DesignChart},
    {"DesignChart9",                     "Design Chart 9",                                     P::PltChart9,         R::DesignChart},
    {"DesignChart10",                    "Design Chart 10",                                    P::PltChart10,        R::DesignChart},
}};

constexpr std::array<TGraphTool, 5> kTools = {{
    {"SpeedButton8",  "Combined Plot (Ultimate)", P::pltCombine,  false},
    {"SpeedButton9",  "Combined Plot (LRFD/ASD)", P::pltCombineD, false},
    {"SpeedButton10", "Load vs. Settlement",      P::pltAxial,    false},
    {"SpeedButton22", "t-z curves",               P::pltTz,       true},
    {"SpeedButton23", "Q-w curves",               P::pltQw,       true},
}};
// clang-format on

// Combined graphs show the first case: the initial length when several
// lengths are evaluated, the initial diameter otherwise.
QString combinedCaption(const TGraphCommand& command, const TProgramData& project) {
    return QString::fromLatin1(command.Caption) +
           (project.IPENT == 1 ? " (Initial Length)" : " (Initial Diameter)");
}

bool isCombined(const TGraphCommand& command) {
    return command.Plot == P::pltCombine || command.Plot == P::pltCombineD ||
           command.Plot == P::pltCombinedSettle;
}

// Design chart k is offered for the project's k-th chart settlement.
TGraphItemState designChartState(const TGraphCommand& command, const TProgramData& project) {
    const int k = command.Plot - P::PltChart1 + 1;
    TGraphItemState state;
    state.Caption = QString::fromLatin1(command.Caption);
    state.Visible = state.Enabled = project.IChart != 0 && project.NPOINTPD >= k;
    if (state.Visible)
        state.Caption = "Design Chart (" +
                        ShortestText(project.PDSETT.at(static_cast<std::size_t>(k - 1))) +
                        (project.fUnits == 2 ? "-m" : "-in") + " movement)";
    return state;
}

bool ruleHolds(TGraphRule rule, const TResultsState& results, const TProgramData& project,
               const TPlotModels& plots) {
    switch (rule) {
    case R::AllBounds:
        return project.ID2 != 0;
    case R::TZCurves:
        return results.showtzcurves;
    case R::LoadCurves:
        return results.showloadcurves;
    case R::AdditionalTZ:
        return project.PrintTZCurves == 1 && plots[P::pltTzAdd].LineCount() > 0;
    default:
        return true;
    }
}

} // namespace

std::span<const TGraphCommand> GraphCommands() {
    return kCommands;
}

std::span<const TGraphTool> GraphTools() {
    return kTools;
}

const TGraphCommand* FindGraphCommand(const QString& item) {
    for (const TGraphCommand& command : kCommands)
        if (item == QLatin1String(command.Item))
            return &command;
    return nullptr;
}

TGraphItemState GraphItemState(const TGraphCommand& command, const TResultsState& results,
                               const TProgramData& project, const TPlotModels& plots) {
    if (command.Rule == R::DesignChart)
        return designChartState(command, project);
    TGraphItemState state;
    state.Caption = isCombined(command) ? combinedCaption(command, project)
                                        : QString::fromLatin1(command.Caption);
    state.Enabled = results.ShowOutput && results.PlotFileExists &&
                    ruleHolds(command.Rule, results, project, plots);
    return state;
}

bool DesignChartSeparatorVisible(const TProgramData& project) {
    return project.IChart != 0 && project.NPOINTPD > 0;
}

bool GraphToolEnabled(const TGraphTool& tool, const TResultsState& results) {
    return results.ShowOutput && (!tool.NeedsTZCurves || results.showtzcurves);
}
