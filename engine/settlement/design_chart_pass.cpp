/*
 * Turns a shaft's trend pass into its design-chart loads: the fifteen trend rows, in output units,
 * give each chart settlement's tip movement, which is converted to inches and solved again along
 * the shaft. Each solve keeps its top segment and its curve point, and recordChartLoads copies
 * each top segment's midpoint load into the run's table.
 */
#include "settlement/design_chart_pass.h"

#include "settlement/settlement_output.h"
#include "settlement/settlement_units.h"

namespace qarvo::settlement {

std::optional<ChartPass> runChartPass(const capacity::CaseResult& shaft,
                                      const LoadSettlementPass& trend,
                                      const std::vector<double>& settlements,
                                      input::UnitSystem units) {
    // A trend pass that cleared its rows, or never made them, has no rows to read, so the shaft's
    // chart loads stay 0.
    if (trend.rows.size() != static_cast<std::size_t>(kTipMovementCount))
        return std::nullopt;
    const std::vector<LoadSettlementOutput> rows = inOutputUnits(trend.rows, units);
    ChartPass pass;
    pass.diameterIndex = shaft.diameterIndex;
    pass.lengthIndex = shaft.lengthIndex;
    pass.segmentCount = trend.shaft.segmentCount;
    pass.D_in = inches(shaft.shaft.stemDiameter_ft);
    pass.Db_in = inches(shaft.shaft.baseDiameter_ft);
    pass.L_in = trend.shaft.L_in;
    // chartTipMovement answers in the rows' units, so under SI its metres become inches here.
    const double toInches = isSI(units) ? kInchesPerMetre : 1.0;
    std::vector<double> tipMovements_in;
    for (double settlement : settlements)
        tipMovements_in.push_back(chartTipMovement(rows, settlement) * toInches);
    for (const ShaftSolution& solution : solveChartSettlements(trend.shaft, tipMovements_in)) {
        ChartSolve solve;
        solve.tipMovement_in = solution.tipMovement_in;
        if (!solution.segments.empty())
            solve.topSegment = solution.segments.back();
        solve.defined = {solution.topLoad_lb(), solution.topMovement_in(), solution.tipLoad_lb,
                         solve.tipMovement_in};
        pass.solves.push_back(solve);
    }
    return pass;
}

void recordChartLoads(const ChartPass& pass, DesignChartTable& table) {
    // Solve s belongs to settlement s; a solve without a top segment leaves that load at 0.
    for (std::size_t s = 0; s < pass.solves.size(); ++s)
        if (pass.solves[s].topSegment)
            table.setLoad(s, pass.diameterIndex, pass.lengthIndex, pass.solves[s].topSegment->midLoad_lb);
}

} // namespace qarvo::settlement
