/*
 * Serves the design charts. chartTipMovement reads the tip movement for a chart settlement off a
 * pass's load-settlement rows, and solveChartSettlements solves the shaft at those tip movements.
 * DesignChartTable keeps diameters, lengths and loads by 1-based diameter and length numbers and a
 * 0-based settlement index, grows on demand, and answers 0 for anything not stored.
 */
#include "settlement/design_chart.h"

#include "settlement/linear_interpolation.h"

#include <algorithm>

namespace qarvo::settlement {

namespace {

// A number below 1 is ignored; a gap left by a larger number is filled with zeros.
void store(std::vector<double>& values, int number, double value) {
    if (number < 1)
        return;
    const auto i = static_cast<std::size_t>(number - 1);
    if (values.size() <= i)
        values.resize(i + 1, 0.0);
    values[i] = value;
}

// Numbers below 1 and numbers never recorded both read as 0.
double valueOf(const std::vector<double>& values, int number) {
    const auto i = static_cast<std::size_t>(number - 1);
    return number >= 1 && i < values.size() ? values[i] : 0.0;
}

} // namespace

double chartTipMovement(const std::vector<LoadSettlementOutput>& rows, double settlement) {
    // Fewer than two rows, or a settlement below the first top movement, gives zero.
    if (rows.size() < 2 || settlement < rows.front().topMovement)
        return 0.0;
    const LoadSettlementOutput& last = rows.back();
    const LoadSettlementOutput& beforeLast = rows[rows.size() - 2];
    if (settlement > last.topMovement) {
        // Two last rows at the same top movement give no slope: hold the last.
        if (last.topMovement == beforeLast.topMovement)
            return last.tipMovement;
        // Top movements 0.8 and 1.0 with tip movements 0.4 and 0.5 give 0.5 + 0.2 x 0.1 / 0.2 =
        // 0.6 at a settlement of 1.2.
        return last.tipMovement + (settlement - last.topMovement) *
                                      (last.tipMovement - beforeLast.tipMovement) /
                                      (last.topMovement - beforeLast.topMovement);
    }
    // Stops at the first row, from the second on, whose top movement reaches the settlement, then
    // interpolates from the row above it.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const LoadSettlementOutput& row = rows[k];
        if (settlement > row.topMovement)
            continue;
        if (settlement == row.topMovement) {
            const bool nextEqual =
                k + 1 < rows.size() && rows[k + 1].topMovement == row.topMovement;
            // On an exact hit, a next row with the same top movement makes the result the mean of
            // the two tip movements.
            return nextEqual ? (row.tipMovement + rows[k + 1].tipMovement) / 2.0 : row.tipMovement;
        }
        const LoadSettlementOutput& above = rows[k - 1];
        return linear(above.topMovement, above.tipMovement, row.topMovement, row.tipMovement,
                      settlement);
    }
    return last.tipMovement;
}

std::vector<ShaftSolution> solveChartSettlements(const ShaftModel& shaft,
                                                 const std::vector<double>& tipMovements_in) {
    std::vector<TipCondition> tips;
    // A tip movement at or below kNoTipMovement_in gets no tip load; any other reads its load off
    // the tip curve.
    for (double w_in : tipMovements_in)
        tips.push_back({w_in, w_in > kNoTipMovement_in ? tipLoad_lb(shaft.tipCurve, w_in) : 0.0});
    return solveShaft(shaft, tips, kChartIteration);
}

void DesignChartTable::recordShaft(int diameterNumber, double diameter_in, int lengthNumber,
                                   double length_in) {
    store(diameters_in_, diameterNumber, diameter_in);
    store(lengths_in_, lengthNumber, length_in);
}

void DesignChartTable::setLoad(std::size_t settlement, int diameterNumber, int lengthNumber,
                               double load_lb) {
    if (diameterNumber < 1 || lengthNumber < 1)
        return;
    const auto d = static_cast<std::size_t>(diameterNumber - 1);
    const auto l = static_cast<std::size_t>(lengthNumber - 1);
    if (loads_lb_.size() <= d)
        loads_lb_.resize(d + 1);
    if (loads_lb_[d].size() <= l)
        loads_lb_[d].resize(l + 1);
    std::vector<double>& loads = loads_lb_[d][l];
    // A new load list is sized to at least the number of chart settlements, with zeros where
    // nothing is set.
    if (loads.size() <= settlement)
        loads.resize(std::max(settlement + 1, settlements_.size()), 0.0);
    loads[settlement] = load_lb;
}

double DesignChartTable::diameter_in(int diameterNumber) const {
    return valueOf(diameters_in_, diameterNumber);
}

double DesignChartTable::length_in(int lengthNumber) const {
    return valueOf(lengths_in_, lengthNumber);
}

double DesignChartTable::load_lb(std::size_t settlement, int diameterNumber,
                                 int lengthNumber) const {
    if (diameterNumber < 1 || lengthNumber < 1)
        return 0.0;
    const auto d = static_cast<std::size_t>(diameterNumber - 1);
    const auto l = static_cast<std::size_t>(lengthNumber - 1);
    // Any index not yet stored reads as 0.
    if (d >= loads_lb_.size() || l >= loads_lb_[d].size() || settlement >= loads_lb_[d][l].size())
        return 0.0;
    return loads_lb_[d][l][settlement];
}

} // namespace qarvo::settlement
