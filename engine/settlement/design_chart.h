// Design charts: the top load that a shaft of each diameter and length
// carries at each of up to ten chart settlements. The trend pass of every
// shaft gives, through its load-settlement rows, the tip movement that
// produces a chart settlement at the top; the shaft is then solved again
// for that tip movement, with side transfer along its whole length and at
// most 100 evaluations per segment, and the load at the middle of the top
// segment is the chart load.
#pragma once

#include "settlement/load_settlement.h"
#include "settlement/settlement_output.h"

#include <cstddef>
#include <vector>

namespace qarvo::settlement {

// The chart solve sheds load in every segment and stops after 100 evaluations.
inline constexpr SegmentIteration kChartIteration{0.0, 100, false};

// Below this tip movement (in) the tip carries no load.
inline constexpr double kNoTipMovement_in = 1e-10;

// The tip movement (in the rows' units) that gives a top movement equal to
// the settlement, from the fifteen rows of a trend pass: 0 below the first
// row, extrapolated from the last two rows above the last, interpolated
// between the rows around it otherwise. Rows with equal top movements give
// the mean of their tip movements.
double chartTipMovement(const std::vector<LoadSettlementOutput>& rows, double settlement);

// Load and movement along the shaft for each chart settlement's tip movement.
std::vector<ShaftSolution> solveChartSettlements(const ShaftModel& shaft,
                                                 const std::vector<double>& tipMovements_in);

// The chart loads of a run: LOAD(settlement, diameter number, length
// number) in pounds, with the diameter and length (in) of every number.
// Numbers are 1-based; a load never computed is 0.
class DesignChartTable {
public:
    explicit DesignChartTable(std::vector<double> settlements)
        : settlements_(std::move(settlements)) {}

    // The chart settlements in the project's output units (in or m).
    const std::vector<double>& settlements() const { return settlements_; }

    void recordShaft(int diameterNumber, double diameter_in, int lengthNumber, double length_in);
    void setLoad(std::size_t settlement, int diameterNumber, int lengthNumber, double load_lb);

    int diameterCount() const { return static_cast<int>(diameters_in_.size()); }
    int lengthCount() const { return static_cast<int>(lengths_in_.size()); }
    double diameter_in(int diameterNumber) const;
    double length_in(int lengthNumber) const;
    double load_lb(std::size_t settlement, int diameterNumber, int lengthNumber) const;

private:
    std::vector<double> settlements_;
    std::vector<double> diameters_in_;
    std::vector<double> lengths_in_;
    // [diameter number - 1][length number - 1][settlement]: the report and
    // the plot data file read every load of a run of thousands of cases.
    std::vector<std::vector<std::vector<double>>> loads_lb_;
};

} // namespace qarvo::settlement
