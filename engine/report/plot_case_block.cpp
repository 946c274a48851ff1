/*
 * Builds the plot data file's block for one shaft case: a head of three integers, two
 * ground-surface points, a seven-value record per capacity-table depth, and fixed-height sets of
 * load-settlement rows. Forces go out in tons, or kN for SI, and depths through outputLength.
 * Every number passes through the caller's FiniteGuard before it is formatted, so one guard sees
 * every value of a block.
 */
#include "report/plot_case_block.h"

#include "format/fixed_format.h"
#include "input/unit_conversion.h"
#include "settlement/load_settlement.h"

namespace qarvo::report {

using format::blanks;
using format::expField;
using format::listInt;

namespace {

const char* const kSurfacePoint = "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ";
const char* const kZeroResistances = "   0.0   0.0  0.0 0.0  0.0  0.0 ";
constexpr std::size_t kValuesPerLine = 5;

// NLRFD 1 takes the LRFD columns of the capacity row instead of dividing by the factors of safety.
bool isLrfd(const input::Project& p) {
    return p.control.NLRFD == 1;
}

bool isUplift(const input::Project& p) {
    return p.control.KCYCL == 2;
}

double plotDepth(double depth_ft, input::UnitSystem units) {
    return outputLength(depth_ft, units);
}

double plotForce(double tons, input::UnitSystem units) {
    return isSI(units) ? tons / input::kTonsPerKN : tons;
}

// (5(1X,E10.3)): five values on a line, the rest on the next.
void writeDepthRecord(output::OutputFile& plot, const std::array<double, 7>& values,
                      FiniteGuard& finite) {
    std::string line;
    // Seven values split as five on the first line and two on the second: after i = 4 the count 5
    // flushes, and after i = 6 the end of the array flushes.
    for (std::size_t i = 0; i < values.size(); ++i) {
        line += blanks(1) + expField(finite(values[i]), 10, 3);
        if ((i + 1) % kValuesPerLine == 0 || i + 1 == values.size()) {
            plot.line(line);
            line.clear();
        }
    }
}

// (4(1X,E10.3)): top load, top movement, tip load, tip movement.
void writeRows(output::OutputFile& plot, const std::vector<LoadSettlementOutput>& rows,
               FiniteGuard& finite) {
    // Each set is written as exactly kTipMovementCount rows: shorter sets are padded with default
    // rows and rows past that count are dropped, so every set has the same height in the file.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTipMovementCount); ++k) {
        const LoadSettlementOutput r = k < rows.size() ? rows[k] : LoadSettlementOutput{};
        plot.line(blanks(1) + expField(finite(r.topLoad), 10, 3) + blanks(1) +
                  expField(finite(r.topMovement), 10, 3) + blanks(1) +
                  expField(finite(r.tipLoad), 10, 3) + blanks(1) +
                  expField(finite(r.tipMovement), 10, 3));
    }
}

} // namespace

bool hasPlotBlock(const input::Project& project, int lengthIndex) {
    // IChart below 1 gives every case a block; otherwise only length index 1 does.
    return project.control.IChart < 1 || lengthIndex == 1;
}

int plotCurveCount(const input::Project& project, int blocksInRun, int blocksBefore) {
    const bool multipleLengths = project.control.IPENT >= 1 && project.control.IChart < 1;
    // Example: four blocks in a multiple-length run with one already written gives 3; a
    // single-length run gives 4 to each block.
    return multipleLengths ? blocksInRun - blocksBefore : blocksInRun;
}

std::array<double, 7> plotDepthRecord(const input::Project& project,
                                      const capacity::CapacityAtDepth& row) {
    const input::UnitSystem u = project.units;
    // In an uplift analysis the tip column holds the shaft's effective
    // weight, which takes no factor of safety.
    const double FSB = isUplift(project) ? 1.0 : project.FSB;
    // Example without LRFD: QS of 100 tons with FST 2 gives a design side of 50 tons, while the
    // design total comes from QDN rather than from the sum.
    const double designSide_tons = isLrfd(project) ? row.lrfdQS_tons : row.QS_tons / project.FST;
    const double designTip_tons = isLrfd(project) ? row.lrfdQB_tons : row.QB_tons / FSB;
    const double designTotal_tons =
        isLrfd(project) ? designSide_tons + designTip_tons : row.QDN_tons;
    return {plotDepth(row.depth_ft, u),    plotForce(row.QS_tons, u),
            plotForce(row.QB_tons, u),     plotForce(row.QU_tons, u),
            plotForce(designSide_tons, u), plotForce(designTip_tons, u),
            plotForce(designTotal_tons, u)};
}

void writePlotCaseBlock(output::OutputFile& plot, const input::Project& project,
                        const capacity::CaseResult& shaft, const PlotCaseBlock& block,
                        FiniteGuard& finite) {
    const auto segments = static_cast<long long>(shaft.table.size());
    // The point count is the depth records plus the two surface lines, e.g. 10 table rows give 12.
    plot.line(listInt(block.curveCount) + listInt(segments + 2) + listInt(block.kinds));
    plot.line(kSurfacePoint);
    // An empty table puts the second surface point at depth zero.
    const double firstDepth_ft = shaft.table.empty() ? 0.0 : shaft.table.front().depth_ft;
    plot.line(blanks(1) + expField(finite(plotDepth(firstDepth_ft, project.units)), 10, 3) +
              kZeroResistances);
    for (const capacity::CapacityAtDepth& row : shaft.table)
        writeDepthRecord(plot, plotDepthRecord(project, row), finite);
    for (const std::vector<LoadSettlementOutput>& rows : block.rowSets)
        writeRows(plot, rows, finite);
}

} // namespace qarvo::report
