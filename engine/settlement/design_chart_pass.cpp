#include "settlement/design_chart_pass.h"

#include "format/fixed_format.h"
#include "settlement/load_settlement_table.h"
#include "settlement/settlement_units.h"

namespace qarvo::settlement {

using format::blanks;
using format::expField;
using format::listInt;
using format::listReal;

namespace {

// (3X,E10.3,3X,E10.3,3X,E10.3): the top segment's midpoint depth, load and movement.
std::string topSegmentLine(const SegmentSolution& top) {
    return blanks(3) + expField(top.midDepth_in, 10, 3) + blanks(3) +
           expField(top.midLoad_lb, 10, 3) + blanks(3) + expField(top.midMovement_in, 10, 3);
}

} // namespace

void runChartPass(const capacity::CaseResult& shaft, const LoadSettlementPass& trend,
                  DesignChartTable& table, input::UnitSystem units, entry::RunContext& run) {
    if (trend.rows.size() != static_cast<std::size_t>(kTipMovementCount))
        return;
    const std::vector<LoadSettlementOutput> rows = inOutputUnits(trend.rows, units);
    const std::vector<double>& settlements = table.settlements();
    const int d = shaft.diameterIndex;
    const int l = shaft.lengthIndex;
    const double D_in = inches(shaft.shaft.stemDiameter_ft);
    const double Db_in = inches(shaft.shaft.baseDiameter_ft);
    run.chart.line(listInt(static_cast<long long>(settlements.size())) +
                   listInt(trend.shaft.segmentCount) + listReal(D_in) + listReal(trend.shaft.L_in) +
                   listInt(d) + listInt(l));
    std::vector<LoadSettlementResult> defined;
    for (std::size_t s = 0; s < settlements.size(); ++s) {
        const double toInches = isSI(units) ? kInchesPerMetre : 1.0;
        const double w_in = chartTipMovement(rows, settlements[s]) * toInches;
        const ShaftSolution solution = solveChartSettlement(trend.shaft, w_in);
        run.chart.line(listInt(d) + listReal(D_in) + listReal(w_in) +
                       listReal(kQuarterPi * Db_in * Db_in));
        if (!solution.segments.empty()) {
            const SegmentSolution& top = solution.segments.back();
            run.chart.line(topSegmentLine(top));
            table.setLoad(s, d, l, top.midLoad_lb);
        }
        defined.push_back(
            {solution.topLoad_lb(), solution.topMovement_in(), solution.tipLoad_lb, w_in});
    }
    writeLoadSettlementTable(run.report, "RESULT FOR DEFINED SETTLEMENTS", units, defined);
}

} // namespace qarvo::settlement
