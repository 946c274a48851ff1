/*
 * Gives every stored graph its fixed titles and resets them between projects. The constructor
 * writes each kStoredPlots row into the graph its id selects, then gives the design charts
 * numbered captions and shared axis titles. Clear empties every graph's curves and layer entries,
 * restores the design chart captions, drops their user captions and turns two flags off. SetUnits
 * passes the unit setting to every graph.
 */
#include "plot_models.h"

namespace {

// The settings every graph starts with; all others are the defaults of
// TGraphPlot. Depth titles and the factored titles are replaced by the
// reader according to the project (elevations, ASD or LRFD).
struct StoredPlot {
    // The id is the index into fPlots of the graph that the row configures.
    TPlotModels::Id id;
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
    // This is true for the depth and settlement graphs and false for the t-z and Q-w curves.
    bool xOnTop;
};

// clang-format off
constexpr StoredPlot kStoredPlots[] = {
    // graph                          caption                                   x title                      x units  y title                     y units   x on top
    {TPlotModels::pltSkin,           "Ultimate Skin Friction vs Depth",         "Ultimate Skin Friction ",   "F2",    "Depth",                    "L2",     true},
    {TPlotModels::pltTip,            "Ultimate Tip Resistance vs Depth",        "Ultimate Tip Resistance ",  "F2",    "Depth",                    "L2",     true},
    {TPlotModels::pltTotal,          "Ultimate Total Capacity vs Depth",        "Ultimate Total Capacity ",  "F2",    "Depth",                    "L2",     true},
    {TPlotModels::pltCombine,        "Combined Plots vs Depth (ultimate)",      "Ultimate Axial Capacity",   "F2",    "Depth",                    "L2",     true},
    {TPlotModels::FSpltSkin,         "ASD/LRFD Skin Friction vs Depth ",        "Skin Friction w/F.S.",      "F2",    "Depth",                    "L2",     true},
    {TPlotModels::FSpltTip,          "ASD/LRFD Tip Resistance vs Depth ",       "Tip Resistance w/F.S.",     "F2",    "Depth",                    "L2",     true},
    {TPlotModels::FSpltTotal,        "ASD/LRFD Total Capacity vs Depth",        "Total Capacity w/F.S.",     "F2",    "Depth",                    "L2",     true},
    {TPlotModels::pltCombineD,       "Combined Plots vs Depth (ASD/LRFD)",      "Axial Capacity w/F. S.",    "F2",    "Depth",                    "L2",     true},
    {TPlotModels::pltAxial,          "Axial Load vs Settlement (averaged)",     "Axial Load ",               "F2",    "Settlement ",              "L",      true},
    {TPlotModels::pltUpper,          "Axial Load vs Settlement (upper bound)",  "Axial Load (upper bound)",  "F2",    "Settlement",               "L",      true},
    {TPlotModels::pltLower,          "Axial Load vs Settlement (lower bound)",  "Axial Load (lower bound)",  "F2",    "Settlement",               "L",      true},
    {TPlotModels::pltCombinedSettle, "Combined Plots of Load vs Settlement",    "Axial Load",                "F2",    "Settlement",               "L",      true},
    {TPlotModels::pltLoad,           "Load Distribution",                       "Total Capacity ",           "F2",    "Depth ",                   "L2",     true},
    {TPlotModels::pltTz,             "t-z curves (averaged)",                   "Axial Displacement, z",     "L",     "Unit Load Transfer, t",    "F/L^2",  false},
    {TPlotModels::pltTzAdd,          "Additional t-z curves (averaged)",        "Axial Displacement, z",     "L",     "Unit Load Transfer, t",    "F/L^2",  false},
    {TPlotModels::pltQw,             "Q-w curves (averaged)",                   "Tip Displacement, w",       "L",     "Tip Load, Q",              "F2",     false},
};
// clang-format on

void applyStored(TGraphPlot& plot, const StoredPlot& s) {
    // The texts are copied as they stand, trailing blanks included, such as "Ultimate Skin
    // Friction ".
    plot.Caption = QString::fromLatin1(s.caption);
    plot.XCaption = QString::fromLatin1(s.xCaption);
    plot.XUnits = QString::fromLatin1(s.xUnits);
    plot.YCaption = QString::fromLatin1(s.yCaption);
    plot.YUnits = QString::fromLatin1(s.yUnits);
    plot.XOnTop = s.xOnTop;
}

void applyStoredChart(TGraphPlot& chart, int k) {
    // XOnTop is not set here, so the design charts keep TGraphPlot's default.
    chart.Caption = TPlotModels::StoredChartCaption(k);
    chart.XCaption = QStringLiteral("Axial Capacity");
    chart.XUnits = QStringLiteral("F2");
    chart.YCaption = QStringLiteral("Depth");
    chart.YUnits = QStringLiteral("L2");
}

} // namespace

TPlotModels::TPlotModels() {
    for (const StoredPlot& s : kStoredPlots)
        applyStored(fPlots[s.id], s);
    // k runs from 1 to kDesignCharts inclusive, and DesignChart maps each k to its slot in fPlots.
    for (int k = 1; k <= kDesignCharts; ++k)
        applyStoredChart(fPlots[DesignChart(k)], k);
}

// The tenth stored caption carries two blanks.
QString TPlotModels::StoredChartCaption(int k) {
    // Every other k goes through arg: k = 3 gives "Design Chart 3".
    return k == kDesignCharts ? QStringLiteral("Design Chart  10")
                              : QStringLiteral("Design Chart %1").arg(k);
}

void TPlotModels::Clear() {
    for (TGraphPlot& plot : fPlots) {
        // Curves and layer entries are emptied, but the titles are kept; only the design chart
        // titles are reset below.
        plot.SetLineCount(0);
        plot.SetLayerLineCount(0);
    }
    for (int k = 1; k <= kDesignCharts; ++k) {
        fPlots[DesignChart(k)].Caption = StoredChartCaption(k);
        // Clearing UserCaption keeps a title the user gave from carrying over into the next
        // project.
        fPlots[DesignChart(k)].UserCaption.clear();
    }
    // Both flags are turned off together.
    showtzcurves = showloadcurves = false;
}

void TPlotModels::SetUnits(int units) {
    // The unit setting is passed unchanged to each graph.
    for (TGraphPlot& plot : fPlots)
        plot.SetUnits(units);
}
