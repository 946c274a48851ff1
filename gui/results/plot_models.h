// TPlotModels: the 26 graphs of a project's results, with the settings each
// starts with. The main window holds one for the life of the program; the
// plot data reader refills the graphs after every run and when a project
// with results is opened, and the Graphics menu opens them.
#pragma once

#include "graph_plot.h"

#include <array>

class TPlotModels {
public:
    // clang-format off
    enum Id {
        pltSkin, pltTip, pltTotal, pltCombine,               // ultimate resistance vs depth
        FSpltSkin, FSpltTip, FSpltTotal, pltCombineD,        // ASD/LRFD resistance vs depth
        pltAxial, pltUpper, pltLower, pltCombinedSettle,     // load vs settlement
        pltLoad,                                             // load distribution
        PltChart1, PltChart2, PltChart3, PltChart4, PltChart5,
        PltChart6, PltChart7, PltChart8, PltChart9, PltChart10,
        pltTz, pltTzAdd, pltQw,                              // t-z and Q-w curves
    };
    // clang-format on
    static constexpr int kPlotCount = pltQw + 1;
    static constexpr int kDesignCharts = 10;
    // The eight graphs against depth, which carry the soil layer band.
    static constexpr std::array<Id, 8> kDepthPlots = {pltSkin,   pltTip,   pltTotal,   pltCombine,
                                                      FSpltSkin, FSpltTip, FSpltTotal, pltCombineD};

    // Every graph empty, with its stored titles, units and orientation.
    TPlotModels();
    TPlotModels(const TPlotModels&) = delete;
    TPlotModels& operator=(const TPlotModels&) = delete;

    TGraphPlot& operator[](Id id) { return fPlots[id]; }
    const TGraphPlot& operator[](Id id) const { return fPlots[id]; }
    // Design chart k, 1..10.
    static Id DesignChart(int k) { return static_cast<Id>(PltChart1 + k - 1); }

    // The caption design chart k (1..10) has before results name it.
    static QString StoredChartCaption(int k);

    // Frees every graph's curves and layer entries; the design charts get
    // their stored captions back and lose their titles.
    void Clear();
    // Sets unit system `units` on every graph.
    void SetUnits(int units);

    // Whether the last reading found the t-z and Q-w curves, and the load
    // distribution (set by ReadPlotDataFile).
    bool showtzcurves = false;
    bool showloadcurves = false;

private:
    std::array<TGraphPlot, kPlotCount> fPlots;
};
