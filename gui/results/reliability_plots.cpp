/*
 * Builds two graphs from a reliability ResultTable, a cumulative distribution of QU and a
 * sensitivity tornado, and saves each graph that has curves as an image file named after the
 * output base and the graph.
 */
#include "reliability_plots.h"

#include "plot_image.h"

#include <algorithm>

namespace {

using qarvo::reliability::ResultTable;
using qarvo::reliability::SensitivityBar;

// The distribution curve keeps at most this many points: enough to show
// its shape at any image size.
constexpr int kMostCurvePoints = 1000;
constexpr int kPixelsPerInch = 96;
// At 96 pixels per inch this is 12.5 by 9.375 inches.
constexpr QSize kImageSize(1200, 900);

void setCurve(TGraphPlot& plot, int line, const QString& name, const std::vector<TFloatPoint>& points) {
    TLine& curve = plot.Lines(line);
    // The curve is resized to the point count first, so an empty vector leaves an empty, but still
    // named, curve.
    curve.SetCount(static_cast<int>(points.size()));
    for (int j = 0; j < curve.Count(); ++j)
        curve.Data(j) = points[static_cast<std::size_t>(j)];
    curve.fValueS = name;
}

// A graph of QU along x, in the campaign's units.
void setCapacityAxis(TGraphPlot& plot, const ResultTable& table, const char* caption, const char* yCaption) {
    // 2 selects SI units and 1 English, for the QU axis whose "F2" template reads kN or tons.
    plot.SetUnits(table.run.si ? 2 : 1);
    plot.Caption = QString::fromUtf8(caption);
    plot.XCaption = QStringLiteral("Ultimate Capacity QU");
    plot.XUnits = QStringLiteral("F2");
    plot.YCaption = QString::fromUtf8(yCaption);
    plot.XOnTop = false;
}

QString number(double value) {
    // Four significant digits: 1234.56 reads "1235".
    return QString::number(value, 'g', 4);
}

} // namespace

void BuildCapacityDistributionPlot(const ResultTable& table, TGraphPlot& plot) {
    setCapacityAxis(plot, table, "Distribution of the Ultimate Capacity QU", "Cumulative Probability");
    plot.Markers = 0;
    std::vector<double> capacities;
    for (const auto& row : table.rows)
        if (row.outcome.QU)
            capacities.push_back(*row.outcome.QU);
    std::sort(capacities.begin(), capacities.end());
    std::vector<TFloatPoint> curve;
    const std::size_t n = capacities.size();
    // With 5000 capacities the step is 5, which keeps indices 0, 5, … 4995; each kept point
    // carries cumulative probability (i + 1) / n.
    const std::size_t step = std::max<std::size_t>(1, n / kMostCurvePoints);
    for (std::size_t i = 0; i < n; i += step)
        curve.push_back({capacities[i], static_cast<double>(i + 1) / static_cast<double>(n)});
    // The largest capacity is appended at probability 1 unless the last kept point already has
    // that value; with 5000 points, index 4999 is added.
    if (n > 0 && curve.back().x != capacities.back())
        curve.push_back({capacities.back(), 1.0});
    plot.SetLineCount(table.run.load ? 2 : 1);
    setCurve(plot, 0, QStringLiteral("QU, %1 realisations").arg(n), curve);
    if (table.run.load)
        setCurve(plot, 1, QStringLiteral("load Q = %1").arg(number(*table.run.load)),
                 {{*table.run.load, 0.0}, {*table.run.load, 1.0}});
}

void BuildTornadoPlot(const ResultTable& table, TGraphPlot& plot) {
    setCapacityAxis(plot, table, "Sensitivity of QU (10 % and 90 % values)", "Variable, largest effect on top");
    plot.Markers = 1;
    plot.WidthLine = 4;
    const std::vector<SensitivityBar>& bars = table.run.sensitivity;
    plot.SetLineCount(static_cast<int>(bars.size()) + (table.run.projectQU ? 1 : 0));
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const SensitivityBar& bar = bars[k];
        // Bar k sits at height count − k, so the first bar is on top: with three bars, at 3, 2 and
        // 1.
        const double y = static_cast<double>(bars.size() - k);
        std::vector<TFloatPoint> points;
        // A bar lacking either end gets no points but keeps its legend name.
        if (bar.lowQU && bar.highQU)
            points = {{*bar.lowQU, y}, {*bar.highQU, y}};
        setCurve(plot, static_cast<int>(k),
                 QStringLiteral("%1: %2 to %3").arg(QString::fromStdString(bar.variable), number(bar.lowValue),
                                                    number(bar.highValue)),
                 points);
    }
    if (table.run.projectQU)
        setCurve(plot, static_cast<int>(bars.size()),
                 QStringLiteral("QU of the project = %1").arg(number(*table.run.projectQU)),
                 {{*table.run.projectQU, 0.0}, {*table.run.projectQU, static_cast<double>(bars.size()) + 1.0}});
}

QStringList WriteReliabilityPlots(const ResultTable& table, const QString& out, const QString& format,
                                  QString& error) {
    QStringList written;
    TGraphPlot distribution;
    TGraphPlot tornado;
    BuildCapacityDistributionPlot(table, distribution);
    BuildTornadoPlot(table, tornado);
    const std::pair<TGraphPlot*, const char*> graphs[] = {{&distribution, "distribution"}, {&tornado, "tornado"}};
    for (const auto& [plot, name] : graphs) {
        // The distribution graph always has a curve, so only a tornado with neither bars nor a
        // project QU is skipped.
        if (plot->LineCount() == 0)
            continue;
        plot->ResetActive();
        // For out "run7" and format "png", the path is "run7-distribution.png".
        const QString path = out + QLatin1Char('-') + QLatin1String(name) + QLatin1Char('.') + format;
        const std::optional<QString> failure = SavePlotFile(*plot, path, kImageSize, kPixelsPerInch);
        if (failure) {
            error = path + QStringLiteral(": cannot be written (%1)").arg(*failure);
            // The first failure stops the loop; the paths already written are returned together
            // with the error.
            return written;
        }
        written << path;
    }
    return written;
}
