#include "plot_data_reader.h"

#include "plot_text.h"
#include "program_data.h"
#include "project_tables.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using P = TPlotModels;

const char* const kIncomplete = "This file either invalid or incomplete.";

// Rows of one load-settlement curve; its first point is the origin.
constexpr int kLoadSettlementRows = 15;
// Points of every t-z and Q-w curve.
constexpr int kTransferCurvePoints = 10;
// Curves of the load distribution, one per assumed tip movement.
constexpr int kLoadDistributionCurves = 15;
// No run writes more: 100 shaft lengths of up to 1000 ft in one-foot steps
// fill a tenth of it. A larger count is a damaged file, not a run.
constexpr long long kMaxPoints = 1'000'000;
// The fewest bytes a point takes in the file: a number and its separator
// for a design-chart length, seven numbers for a capacity point, two pairs
// of numbers for a t-z or Q-w point.
constexpr qint64 kChartPointBytes = 2;
constexpr qint64 kCapacityPointBytes = 14;
constexpr qint64 kCurvePointBytes = 4;

// Diameter step of a diameter sweep: 0.5 ft, which an SI project names in
// metres.
constexpr double kDiameterStepFt = 0.5;
constexpr double kDiameterStepM = 0.1524;
// A tip resistance that vanishes is drawn just off zero.
constexpr double kVanishingTip = 0.0001;
constexpr double kShownVanishingTip = 0.00001;

// Design charts give shaft lengths in inches and loads in pounds.
constexpr double kInchesPerFoot = 12.0;
constexpr double kPoundsPerTon = 2000.0;
constexpr double kInchesPerMetre = 39.37;
constexpr double kPoundsPerKN = 224.82014388489208633;

// The six graphs with one curve per case against depth.
constexpr std::array kCasePlots = {P::pltSkin,   P::pltTip,   P::pltTotal,
                                   P::FSpltSkin, P::FSpltTip, P::FSpltTotal};
// The graphs with one curve per case: those against depth and the
// load-settlement curves.
constexpr std::array kPerCasePlots = {P::pltSkin,   P::pltTip,   P::pltTotal,
                                      P::FSpltSkin, P::FSpltTip, P::FSpltTotal,
                                      P::pltAxial,  P::pltUpper, P::pltLower};

} // namespace

// Counts that no run writes, or that the rest of the file could not hold
// (so that a damaged count is refused before anything is sized by it).
void TPlotDataReader::checkPointCount(long long curves, long long points, qint64 bytesPerPoint) const {
    if (curves < 0 || points < 0 || curves * points > kMaxPoints ||
        std::max(curves, 1LL) * points * bytesPerPoint > fFileBytes)
        throw EInputError(kIncomplete);
}

namespace {

// Soil layer band entries by soil type code 1..9.
struct LayerLook {
    const char* label;
    int pattern;
};
// clang-format off
constexpr LayerLook kLayerLooks[TProjectTables::kSoilTypeCount] = {
    {" SAND ",       7},   // sand: dots
    {" CLAY ",       1},   // clay: diagonal hatch
    {" SHALE ",      8},   // shale: dashes
    {" ROCK ",       9},   // strong rock, side friction or end bearing: bricks
    {" D. ROCK ",   10},   // decomposed rock: bricks with strokes
    {" WEAK ROCK ", 12},   // weak rock: pebbles
    {" ROCK ",       9},   // strong rock, side friction and end bearing: bricks
    {" GW ",        11},   // gravelly sand: pebbles and dots
    {" GRAVEL ",    12},   // gravel: pebbles
};
// clang-format on

// The three curves of a combined graph are the first case's curves of
// three others.
void copyFirstCurves(TGraphPlot& combined, const std::array<const TGraphPlot*, 3>& sources) {
    for (int k = 0; k < 3; ++k)
        if (sources[k]->LineCount() > 0)
            for (int j = 0; j < combined.Count(); ++j)
                combined.Data(k, j) = sources[k]->Data(0, j);
}

void nameCurves(TGraphPlot& plot, const std::array<const char*, 3>& names) {
    for (int k = 0; k < 3; ++k)
        plot.Lines(k).fValueS = QString::fromLatin1(names[k]);
}

} // namespace

QString SoilBandLabel(int code) {
    if (code < 1 || code > TProjectTables::kSoilTypeCount)
        return {};
    return QString::fromLatin1(kLayerLooks[code - 1].label);
}

void TPlotDataReader::Read(const QString& plotFile, TProgramData& project, TPlotModels& plots) {
    plots.Clear();
    TPlotDataReader reader(plotFile, project, plots);
    reader.prepareDepthPlots();
    reader.readHead();
    reader.readCaseBlocks();
    reader.dropFirstComputationDepth();
    if (project.IChart >= 1)
        reader.readDesignCharts();
    reader.nameCaseCurves();
    reader.copyFirstCases();
    for (Id id : TPlotModels::kDepthPlots)
        reader.AddLayersGraphPlot(plots[id]);
    reader.readCurveSections();
    reader.readLoadDistribution();
}

TPlotDataReader::TPlotDataReader(const QString& plotFile, TProgramData& project, TPlotModels& plots)
    : fReader(plotFile), fProject(project), fPlots(plots), fFileBytes(QFileInfo(plotFile).size()) {}

bool TPlotDataReader::elevations() const {
    return fProject.UseElevation == 1;
}

// A depth as the depth graphs show it: below the ground surface, or as an
// elevation below the top elevation.
double TPlotDataReader::depthValue(double depth) const {
    return elevations() ? fProject.ValElevation - depth : depth;
}

QString TPlotDataReader::lengthUnit() const {
    return fProject.fUnits == 2 ? QStringLiteral(" m") : QStringLiteral(" ft");
}

void TPlotDataReader::prepareDepthPlots() {
    for (Id id : TPlotModels::kDepthPlots) {
        plot(id).YCaption = elevations() ? QStringLiteral("Elevation") : QStringLiteral("Depth");
        plot(id).Yreversed = elevations();
    }
    plot(P::pltSkin).ShowFontWidth = true;
    plot(P::pltCombine).ShowFontWidth = true;
}

void TPlotDataReader::readHead() {
    NCURVES = fReader.ReadInteger();
    NPTS = fReader.ReadInteger();
    checkPointCount(NCURVES, NPTS, kCapacityPointBytes);
    fProject.ID2 = fReader.ReadInteger();
    sizeCasePlots();
    nameFactoredAxes();
    fPlots.SetUnits(fProject.fUnits);
}

void TPlotDataReader::sizeCasePlots() {
    for (Id id : kPerCasePlots)
        plot(id).SetLineCount(NCURVES);
    for (Id id : {P::pltCombine, P::pltCombineD, P::pltCombinedSettle})
        plot(id).SetLineCount(3);
    plot(P::pltLoad).SetLineCount(kLoadDistributionCurves);
    for (Id id : kCasePlots)
        plot(id).SetCount(NPTS);
    for (Id id : {P::pltCombine, P::pltCombineD})
        plot(id).SetCount(NPTS);
    for (Id id : {P::pltAxial, P::pltUpper, P::pltLower, P::pltCombinedSettle})
        plot(id).SetCount(kLoadSettlementRows + 1);
    plot(P::pltLoad).SetCount(NPTS - 2);

    const char* tipName = fProject.KCYCL != 1 ? "  Self-Weight" : "  Tip Resistance";
    for (Id id : {P::pltCombine, P::pltCombineD})
        nameCurves(plot(id), {"  Skin Friction", tipName, "  Total Capacity"});
    nameCurves(plot(P::pltCombinedSettle),
               {"  Trend (Averaged)", "  Upper Bound", "  Lower Bound"});
}

void TPlotDataReader::nameFactoredAxes() {
    const bool lrfd = fProject.NLRFD == 1;
    if (lrfd || fProject.NLRFD == 2) {
        plot(P::FSpltSkin).XCaption = lrfd ? "LRFD Side Resistance " : "Side Resistance/F.S. ";
        plot(P::FSpltTip).XCaption = lrfd ? "LRFD Tip Resistance " : "Tip Resistance/F.S. ";
        plot(P::FSpltTotal).XCaption = lrfd ? "LRFD Total Resistance " : "Total Resistance/F.S. ";
        plot(P::pltCombineD).XCaption = lrfd ? "LRFD Resistance " : "Resistance/F.S. ";
    }
    if (fProject.KCYCL > 1)
        plot(P::FSpltTip).XCaption = QStringLiteral("Self-Weight");
}

// Every block has its own point count and number of load-settlement kinds;
// the first block, the longest shaft, gives the count of every curve, and a
// shorter block repeats its last point up to it.
void TPlotDataReader::readCaseBlocks() {
    int ownPoints = NPTS;
    int kinds = fProject.ID2;
    for (int i = 0; i < NCURVES; ++i) {
        for (int j = 0; j < NPTS; ++j) {
            if (j < ownPoints)
                readDepthRecord(i, j);
            else
                repeatPreviousPoint(i, j);
        }
        if (NPTS > 0 && plot(P::pltTip).Data(i, NPTS - 1).x < kVanishingTip)
            plot(P::pltTip).Data(i, NPTS - 1).x = kShownVanishingTip;
        readLoadSettlement(P::pltAxial, i);
        if (kinds > 2) {
            readLoadSettlement(P::pltUpper, i);
            readLoadSettlement(P::pltLower, i);
        }
        if (i == NCURVES - 1)
            break;
        fReader.ReadInteger(); // the run's curve count, given by the first block
        ownPoints = fReader.ReadInteger();
        kinds = fReader.ReadInteger();
        if (ownPoints > NPTS)
            throw EInputError(kIncomplete);
    }
}

// Depth, ultimate side, tip and total, design side, tip and total. An
// older file has depth, side, tip, total and one value not used, and the
// design values follow from the factors of safety.
void TPlotDataReader::readDepthRecord(int i, int j) {
    const double depth = fReader.ReadFloat();
    const double side = fReader.ReadFloat();
    const double tip = fReader.ReadFloat();
    const double total = fReader.ReadFloat();
    const bool uplift = fProject.KCYCL != 1;
    double designSide = 0.0;
    double designTip = 0.0;
    double designTotal = 0.0;
    if (fProject.Yesnewversion == 0) {
        fReader.ReadFloat();
        designSide = side / fProject.FST;
        designTip = uplift ? tip : tip / fProject.FSB;
        designTotal = designSide + designTip;
    } else {
        designSide = fReader.ReadFloat();
        designTip = fReader.ReadFloat();
        designTotal = fReader.ReadFloat();
    }
    // An uplift analysis shows the shaft's self-weight, not a design tip.
    if (fProject.KCYCL > 1)
        designTip = tip;
    const std::array<double, 6> x = {side, tip, total, designSide, designTip, designTotal};
    for (std::size_t k = 0; k < kCasePlots.size(); ++k)
        plot(kCasePlots[k]).Data(i, j) = {x[k], depthValue(depth)};
}

// The second record of every block is a fixed point of the file: the first
// computation depth with no resistance. Drawn, it would run a line from
// zero across to the first real value at the same depth, so the graphs go
// from the surface straight to the first computed value. A record that
// holds any value is real data and stays.
void TPlotDataReader::dropFirstComputationDepth() {
    constexpr int kFixedPoint = 1;
    if (NPTS <= kFixedPoint)
        return;
    for (Id id : kCasePlots)
        for (int i = 0; i < NCURVES; ++i)
            if (plot(id).Data(i, kFixedPoint).x != 0.0)
                return;
    for (Id id : kCasePlots) {
        TGraphPlot& p = plot(id);
        for (int i = 0; i < NCURVES; ++i)
            for (int j = kFixedPoint; j + 1 < NPTS; ++j)
                p.Data(i, j) = p.Data(i, j + 1);
        p.SetCount(NPTS - 1);
    }
    for (Id id : {P::pltCombine, P::pltCombineD})
        plot(id).SetCount(NPTS - 1);
}

void TPlotDataReader::repeatPreviousPoint(int i, int j) {
    if (j == 0)
        return;
    for (Id id : kCasePlots)
        plot(id).Data(i, j) = plot(id).Data(i, j - 1);
}

// Top load and top movement of each row; the tip's load and movement are
// not drawn.
void TPlotDataReader::readLoadSettlement(Id id, int i) {
    for (int k = 1; k <= kLoadSettlementRows; ++k) {
        TFloatPoint& point = plot(id).Data(i, k);
        point.x = fReader.ReadFloat();
        point.y = fReader.ReadFloat();
        fReader.ReadFloat();
        fReader.ReadFloat();
    }
}

void TPlotDataReader::readDesignCharts() {
    const int NSETT = fReader.ReadInteger();
    const int NDIAM = fReader.ReadInteger();
    const int NLEN = fReader.ReadInteger();
    checkPointCount(NDIAM, NLEN, kChartPointBytes);
    for (int n = 0; n < TPlotModels::kDesignCharts; ++n)
        ReadPltChart(plot(TPlotModels::DesignChart(n + 1)), NDIAM, NLEN, NSETT, n);
}

// Chart n of the settlements: one curve per diameter of shaft length
// against top load, read in inches and pounds and shown in ft and tons (SI:
// m and kN). A chart beyond the file's settlements stays empty.
void TPlotDataReader::ReadPltChart(TGraphPlot& pltChart, int ntop, int ndata, int ntry, int n) {
    if (n >= ntry)
        return;
    const bool si = fProject.fUnits == 2;
    pltChart.SetLineCount(ntop);
    pltChart.SetCount(ndata);
    const double settlement = fReader.ReadFloat();
    pltChart.Caption =
        "Design Chart (" + ShortestText(settlement) + (si ? "-m" : "-in") + " movement)";
    pltChart.UserCaption = pltChart.Caption;
    for (int d = 0; d < ntop; ++d) {
        const double diameter = fReader.ReadFloat();
        pltChart.Lines(d).fValueS =
            "Dia=" + ShortestText(si ? diameter : diameter / kInchesPerFoot) + lengthUnit();
        for (int l = 0; l < ndata; ++l) {
            const double length = fReader.ReadFloat();
            const double load = fReader.ReadFloat();
            pltChart.Data(d, l) = si ? TFloatPoint{load / kPoundsPerKN, length / kInchesPerMetre}
                                     : TFloatPoint{load / kPoundsPerTon, length / kInchesPerFoot};
        }
    }
}

// Cases are named by their length when several lengths are evaluated, by
// their diameter otherwise.
void TPlotDataReader::nameCaseCurves() {
    const bool si = fProject.fUnits == 2;
    const double step =
        fProject.IChart > 0 ? fProject.DIAMINCR : (si ? kDiameterStepM : kDiameterStepFt);
    for (int i = 0; i < NCURVES; ++i) {
        QString name;
        if (fProject.IPENT != 0) {
            // The shaft's length, also where the graph holds elevations.
            const int last = plot(P::pltSkin).Count() - 1;
            const double tipY = last >= 0 ? plot(P::pltSkin).Data(i, last).y : 0.0;
            const double length = elevations() ? fProject.ValElevation - tipY : tipY;
            name = "L =" + ShortestText(length) + lengthUnit();
        } else {
            name = "Dia=" + ShortestText(fProject.DSTART + i * step) + lengthUnit();
        }
        for (Id id : kPerCasePlots)
            plot(id).Lines(i).fValueS = name;
    }
}

void TPlotDataReader::copyFirstCases() {
    copyFirstCurves(plot(P::pltCombine), {&plot(P::pltSkin), &plot(P::pltTip), &plot(P::pltTotal)});
    copyFirstCurves(plot(P::pltCombineD),
                    {&plot(P::FSpltSkin), &plot(P::FSpltTip), &plot(P::FSpltTotal)});
    copyFirstCurves(plot(P::pltCombinedSettle),
                    {&plot(P::pltAxial), &plot(P::pltUpper), &plot(P::pltLower)});
}

// One band entry per soil layer: its label and fill pattern by soil type,
// and its bottom as the graph's y.
void TPlotDataReader::AddLayersGraphPlot(TGraphPlot& plt) {
    if (plt.LineCount() < 1 || plt.Count() < 1)
        return;
    TGridTable& layers = fProject.Tables().D();
    plt.SetLayerLineCount(layers.RowCount());
    plt.SetLayerCount(1);
    plt.LayersTop = elevations() ? fProject.ValElevation : 0.0;
    for (int k = 0; k < layers.RowCount(); ++k) {
        TLine& entry = plt.LayerLines(k);
        entry.fValueS = QStringLiteral("LAYER %1").arg(k + 1);
        const int code = layers.GetIntValue(TProjectTables::kSoilType, k);
        if (code >= 1 && code <= TProjectTables::kSoilTypeCount) {
            entry.fValueS = SoilBandLabel(code);
            entry.Data(0).x = kLayerLooks[code - 1].pattern;
        }
        entry.Data(0).y = depthValue(layers.GetFloatValue(TProjectTables::kLayerBottom, k));
    }
}

// The t-z and Q-w curves follow only when the first case was analysed by
// load transfer.
void TPlotDataReader::readCurveSections() {
    skipRestOfLine();
    if (fReader.Eof())
        return;
    if (fProject.PrintTZCurves == 1)
        readTzCurves(plot(P::pltTzAdd));
    readTzCurves(plot(P::pltTz));
    readQwCurves();
    fPlots.showtzcurves = true;
}

// Per curve: its number and point count (not used), its depth, then pairs
// of unit load transfer t and movement z.
void TPlotDataReader::readTzCurves(TGraphPlot& tz) {
    const int count = fReader.ReadInteger();
    checkPointCount(count, kTransferCurvePoints, kCurvePointBytes);
    tz.SetLineCount(count);
    tz.SetCount(kTransferCurvePoints);
    for (int i = 0; i < count; ++i) {
        fReader.ReadInteger();
        fReader.ReadInteger();
        tz.Lines(i).fValueS = "H=" + ShortestText(fReader.ReadFloat()) + lengthUnit();
        for (int j = 0; j < kTransferCurvePoints; ++j) {
            tz.Data(i, j).y = fReader.ReadFloat();
            tz.Data(i, j).x = fReader.ReadFloat();
        }
    }
}

// Per diameter: its number, the diameter and the point count (not used),
// then pairs of tip load Q and tip movement w.
void TPlotDataReader::readQwCurves() {
    TGraphPlot& qw = plot(P::pltQw);
    const int count = fReader.ReadInteger();
    checkPointCount(count, kTransferCurvePoints, kCurvePointBytes);
    qw.SetLineCount(count);
    qw.SetCount(kTransferCurvePoints);
    for (int i = 0; i < count; ++i) {
        fReader.ReadInteger();
        qw.Lines(i).fValueS = "Dia=" + ShortestText(fReader.ReadFloat()) + lengthUnit();
        fReader.ReadInteger();
        for (int j = 0; j < kTransferCurvePoints; ++j) {
            qw.Data(i, j).y = fReader.ReadFloat();
            qw.Data(i, j).x = fReader.ReadFloat();
        }
    }
}

// Per assumed tip movement, one line per segment: midpoint depth, axial
// load and movement (not drawn).
void TPlotDataReader::readLoadDistribution() {
    skipRestOfLine();
    if (fReader.Eof())
        return;
    TGraphPlot& load = plot(P::pltLoad);
    for (int i = 0; i < load.LineCount(); ++i) {
        for (int j = 0; j < load.Count(); ++j) {
            load.Data(i, j).y = fReader.ReadFloat();
            load.Data(i, j).x = fReader.ReadFloat();
            fReader.ReadFloat();
        }
        load.Lines(i).fValueS = topLoadName(load.Lines(i));
    }
    fPlots.showloadcurves = true;
}

// A load distribution is named by the load at its shallowest point, the top
// segment's, to the three significant digits the plot data file holds:
// "Q = 85.9 t", "Q = 0.0342 t", "Q = 1205 kN".
QString TPlotDataReader::topLoadName(const TLine& line) const {
    const std::vector<TFloatPoint>& points = line.Points();
    if (points.empty())
        return {};
    const auto top = std::min_element(points.begin(), points.end(),
                                      [](const TFloatPoint& a, const TFloatPoint& b) { return a.y < b.y; });
    const double load = top->x;
    constexpr int kMostDecimals = 6;
    const int decimals = load == 0.0 || !std::isfinite(load)
                             ? 0
                             : std::clamp(2 - static_cast<int>(std::floor(std::log10(std::fabs(load)))), 0,
                                          kMostDecimals);
    return QStringLiteral("Q = %1 %2")
        .arg(load, 0, 'f', decimals)
        .arg(fProject.fUnits == 2 ? QStringLiteral("kN") : QStringLiteral("t"));
}

// Sections that the engine appends start on a line of their own.
void TPlotDataReader::skipRestOfLine() {
    if (!fReader.Eof())
        fReader.ReadLine();
}
