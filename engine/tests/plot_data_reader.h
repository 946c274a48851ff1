// The plot data file read back the way the program's graphs read it: one
// stream of blank-separated words in which only two line skips matter, the
// case blocks with their own point counts and kinds, the design-chart
// block, and the appended t-z, Q-w and load distribution sections. A word
// that is missing or not a number of the expected kind throws, as the
// program's reader stops there.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qarvo::settlement::test {

struct PlotReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlotCaseBlockRead {
    int points = 0; // the block's own point count
    int kinds = 0;
    std::vector<std::array<double, 7>> depthPoints; // the fixed points first
    std::vector<std::array<double, 4>> rows;        // 15 or 45
};

struct DesignChartRead {
    double settlement = 0.0;
    std::vector<double> diameters;
    std::vector<std::vector<std::array<double, 2>>> lengthAndLoad; // per diameter
};

struct CurveRead {
    double depthOrDiameter = 0.0;
    std::vector<std::array<double, 2>> points; // (load, movement)
};

struct PlotDataRead {
    int curveCount = 0;
    int pointCount = 0;
    std::vector<PlotCaseBlockRead> blocks;
    int chartDiameters = 0;
    int chartLengths = 0;
    std::vector<DesignChartRead> charts;
    std::vector<CurveRead> additionalTzCurves;
    std::vector<CurveRead> tzCurves;
    std::vector<CurveRead> qwCurves;
    bool showTzCurves = false;
    std::vector<std::vector<std::array<double, 3>>> loadDistribution; // 15 curves
    bool showLoadCurves = false;
    bool wordsLeft = false; // words after the last section the reader takes
};

struct PlotReadOptions {
    bool designCharts = false;       // IChart = 1
    bool additionalTzCurves = false; // PrintTZCurves = 1
};

PlotDataRead readPlotData(const std::filesystem::path& file, const PlotReadOptions& options);

} // namespace qarvo::settlement::test
