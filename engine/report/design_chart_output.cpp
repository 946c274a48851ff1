/*
 * Writes the design-chart results. Each chart pass goes to CHART.DAT as list lines and to the
 * report as a table of defined settlements. After the run, the accumulated DesignChartTable is
 * written both as report tables and as the plot-data block. Values are held in inches and pounds:
 * chartLength and chartLoad convert them only for the report, while the plot block converts just
 * the diameters, and only in SI. Only the plot block passes its numbers through the FiniteGuard.
 */
#include "report/design_chart_output.h"

#include "format/fixed_format.h"
#include "report/load_settlement_table.h"
#include "settlement/settlement_output.h"
#include "settlement/settlement_units.h"

#include <algorithm>

namespace qarvo::report {

using format::blanks;
using format::fixedField;
using format::listInt;
using format::listReal;

namespace {

using settlement::kInchesPerFoot;
using settlement::kInchesPerMetre;
using settlement::kPoundsPerKNCharts;
using settlement::kPoundsPerTon;
using settlement::kQuarterPi;

// (3X,E10.3,3X,E10.3,3X,E10.3): the top segment's midpoint depth, load and movement.
std::string topSegmentLine(const SegmentSolution& top) {
    // The values go out in inches and pounds as held, without conversion and without the finite
    // guard.
    return blanks(3) + format::expField(top.midDepth_in, 10, 3) + blanks(3) + format::expField(top.midLoad_lb, 10, 3) +
           blanks(3) + format::expField(top.midMovement_in, 10, 3);
}

// Chart lengths and diameters in ft or m, loads in tons or kN.
double chartLength(double length_in, input::UnitSystem units) {
    // Inches become feet or metres by one division; for example, 120 in gives 10 ft in US units.
    return length_in / (isSI(units) ? kInchesPerMetre : kInchesPerFoot);
}

double chartLoad(double load_lb, input::UnitSystem units) {
    return load_lb / (isSI(units) ? kPoundsPerKNCharts : kPoundsPerTon);
}

void writeSettlementHeading(output::OutputFile& report, double settlement, input::UnitSystem units) {
    report.emptyLines(2);
    // The settlement is shown as held, without conversion: F9.4 followed by M in SI, F9.3 followed
    // by IN otherwise.
    report.line(
        blanks(5) + "- SETTLEMENT, " +
        (isSI(units) ? fixedField(settlement, 9, 4) + " M" : fixedField(settlement, 9, 3) + " IN"));
}

// One group of diameters: its heads and one row (8F9.2) per length, the
// shortest first.
void writeDiameterGroup(output::OutputFile& report, const DesignChartTable& table,
                        std::size_t settlement, int firstDiameter, int lastDiameter,
                        input::UnitSystem units) {
    const bool si = isSI(units);
    std::string diameters = blanks(3) + (si ? "  (M) " : " (FT) ");
    // The diameter head line lists only this group's diameters, each as F9.2 in ft or m.
    for (int d = firstDiameter; d <= lastDiameter; ++d)
        diameters += fixedField(chartLength(table.diameter_in(d), units), 9, 2);
    report.line();
    report.line(blanks(3) + "LENGTH" + blanks(10) + (si ? "DIAMETER, M" : "DIAMETER, FT"));
    report.line(diameters);
    report.line(blanks(3) + blanks(6) + blanks(10) + (si ? "TOP LOAD, KN" : "TOP LOAD, TONS"));
    // Rows run from length index lengthCount down to 1. Each row gives the length, then one top
    // load per diameter of the group.
    for (int l = table.lengthCount(); l >= 1; --l) {
        std::string row = fixedField(chartLength(table.length_in(l), units), 9, 2);
        for (int d = firstDiameter; d <= lastDiameter; ++d)
            row += fixedField(chartLoad(table.load_lb(settlement, d, l), units), 9, 2);
        report.line(row);
    }
}

} // namespace

void writeChartPass(output::OutputFile& report, output::OutputFile& chart, const ChartPass& pass,
                    input::UnitSystem units) {
    const int d = pass.diameterIndex;
    // The head line gives the solve count, segment count, D, L, diameter index and length index.
    chart.line(listInt(static_cast<long long>(pass.solves.size())) + listInt(pass.segmentCount) +
               listReal(pass.D_in) + listReal(pass.L_in) + listInt(d) + listInt(pass.lengthIndex));
    std::vector<LoadSettlementResult> defined;
    for (const settlement::ChartSolve& solve : pass.solves) {
        // Each solve writes the diameter index, D, tip movement and base area π/4·Db². For Db = 36
        // in, that area is about 1017.9 sq in.
        chart.line(listInt(d) + listReal(pass.D_in) + listReal(solve.tipMovement_in) +
                   listReal(kQuarterPi * pass.Db_in * pass.Db_in));
        // The top-segment line appears only when the solve carries one.
        if (solve.topSegment)
            chart.line(topSegmentLine(*solve.topSegment));
        // The defined-settlement results are collected in solve order and written to the report as
        // one table after all the chart lines.
        defined.push_back(solve.defined);
    }
    writeLoadSettlementTable(report, "RESULT FOR DEFINED SETTLEMENTS", units, defined);
}

void writeDesignChartCurves(output::OutputFile& report, const DesignChartTable& table,
                            input::UnitSystem units) {
    report.emptyLines(3);
    report.line(blanks(5) + "DESIGN CHART CURVES");
    report.line(blanks(5) + std::string(19, '-'));
    const std::vector<double>& settlements = table.settlements();
    for (std::size_t s = 0; s < settlements.size(); ++s) {
        writeSettlementHeading(report, settlements[s], units);
        // Diameters go in groups of kChartDiametersPerGroup. With 10 diameters the groups are 1–7
        // and 8–10, the last one clamped by std::min.
        for (int first = 1; first <= table.diameterCount(); first += kChartDiametersPerGroup) {
            const int last = std::min(first + kChartDiametersPerGroup - 1, table.diameterCount());
            writeDiameterGroup(report, table, s, first, last, units);
        }
    }
}

void writeDesignChartBlock(output::OutputFile& plot, const DesignChartTable& table,
                           input::UnitSystem units, FiniteGuard& finite) {
    const std::vector<double>& settlements = table.settlements();
    // The head gives the counts the reader needs to walk the nested blocks: settlements, then
    // diameters within each, then lengths within each diameter.
    plot.line(listInt(static_cast<long long>(settlements.size())) + listInt(table.diameterCount()) +
              listInt(table.lengthCount()));
    for (std::size_t s = 0; s < settlements.size(); ++s) {
        plot.line(listReal(finite(settlements[s])));
        for (int d = 1; d <= table.diameterCount(); ++d) {
            const double diameter_in = table.diameter_in(d);
            // Only the diameter is converted, to metres in SI; lengths stay in inches and loads in
            // pounds in either system.
            plot.line(fixedField(finite(isSI(units) ? diameter_in / kInchesPerMetre : diameter_in),
                                 10, 4));
            for (int l = 1; l <= table.lengthCount(); ++l)
                plot.line(listReal(finite(table.length_in(l))) +
                          listReal(finite(table.load_lb(s, d, l))));
        }
    }
}

} // namespace qarvo::report
