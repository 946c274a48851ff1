// Load-settlement analysis of a drilled shaft tipped in soil by the
// load-transfer (t-z) method of Coyle and Reese (1966), "Load transfer for
// axially loaded piles in clay" (ASCE J. Soil Mech. Found. Div. 92(SM2)),
// with the normalised curves of Reese and O'Neill (1988) (see
// load_transfer_curves.h).
//
// The shaft is cut into as many segments as the capacity computation has
// computation depths. For each of fifteen assumed tip movements the tip
// load comes from the Q-w curve, and load and movement are carried up the
// shaft segment by segment: the segment's side transfer at its midpoint
// movement (from the t-z curves) adds load, the elastic shortening of the
// segment under its loads adds movement, and the midpoint movement is
// iterated until it changes by no more than 1e-5 in. The top of the top
// segment gives one point of the load-settlement curve.
//
// Units: lengths and movements in inches, loads in pounds, the axial
// stiffness AE in pounds, stresses and the concrete modulus in psi.
//
// Deviations, all guards:
// - a segment accepts its last estimate after 1000 evaluations and the
//   pass warns about it;
// - a shaft without diameter, length, segments or a positive concrete
//   modulus is not analysed, and a pass whose results are not finite
//   numbers keeps no results; both leave a warning instead of rows.
#pragma once

#include "capacity/capacity_warnings.h"
#include "capacity/case_result.h"
#include "input/project_input.h"
#include "settlement/curve_kind.h"
#include "settlement/load_transfer_curves.h"
#include "settlement/segment_transfer_table.h"

#include <array>
#include <optional>
#include <vector>

namespace qarvo::settlement {

// What a pass takes from the project besides the capacity computation's case.
struct LoadSettlementSettings {
    CurveKind kind = CurveKind::Trend;
    input::UnitSystem units = input::UnitSystem::English;
    double EPILE = 0.0;            // the concrete modulus as read: psi, or kPa in SI
    double ignoredTop_ft = 0.0;    // TOPLENG: no side transfer above it
    double ignoredBottom_ft = 0.0; // BS as the depth walk uses it, in whole feet
    // Keep every segment of every tip movement (the load distribution and the
    // working listing need them); otherwise a solution keeps its top segment
    // and the segments that did not settle.
    bool keepSolutions = true;
    // Multipliers of the load ordinates of this pass's t-z and Q-w curves.
    ResistanceFactors factors{};
};

// The concrete modulus in psi.
double concreteModulus_psi(double EPILE, input::UnitSystem units);

// Axial stiffness AE along the shaft: the stem's down to the top of the
// bell zone (the bell and the ignored bottom portion), growing linearly to
// the base's at the tip.
struct AxialStiffnessPoint {
    double depth_in = 0.0;
    double AE_lb = 0.0;
};

struct AxialStiffnessTable {
    std::array<AxialStiffnessPoint, 3> points{};
    double at_lb(double depth_in) const;
};

AxialStiffnessTable axialStiffnessTable(double E_psi, double D_in, double Db_in, double L_in,
                                        double bellZoneTop_in);

// The fifteen assumed tip movements of a shaft of stem diameter D.
inline constexpr int kTipMovementCount = 15;
using TipMovementSet = std::array<double, kTipMovementCount>;
TipMovementSet tipMovements_in(double D_in);

// The shaft as the segment solver sees it.
struct ShaftModel {
    std::vector<LoadTransferCurve> sideCurves;
    TipCurve tipCurve;
    AxialStiffnessTable stiffness;
    double D_in = 0.0;
    double L_in = 0.0;
    int segmentCount = 0; // NSEG
    double segment_in = 0.0;
    // The side curves as the segment midpoints read them.
    SegmentTransferTable segmentTransfer;
};

// Segment k's midpoint depth (k from 1, counted from the tip up).
double segmentMidDepth_in(const ShaftModel& shaft, int k);
// Finds the side curves of every segment midpoint once.
void prepareSegmentTransfer(ShaftModel& shaft);

// How the segment iteration runs: the load-settlement pass sheds no load
// above the ignored top portion; the design-chart pass sheds it everywhere
// and stops after 100 evaluations.
struct SegmentIteration {
    double topExclusion_in = 0.0;
    int maxEvaluations = 1000;
    bool keepSegments = true; // else only the top segment and those that did not settle
};

inline constexpr double kMidpointMovementTolerance_in = 1e-5;

// One segment once its midpoint movement has settled.
struct SegmentSolution {
    double bottomDepth_in = 0.0;
    double midDepth_in = 0.0;
    double topDepth_in = 0.0;
    double bottomLoad_lb = 0.0;
    double midLoad_lb = 0.0;
    double topLoad_lb = 0.0;
    double bottomMovement_in = 0.0;
    double midMovement_in = 0.0; // the movement at which the side transfer was taken
    double topMovement_in = 0.0;
    double unitTransfer_psi = 0.0;
    double loadTransfer_lb = 0.0; // load shed by the segment
    double shortening_in = 0.0;   // elastic shortening of the segment
    int evaluations = 0;
    bool converged = true; // false when the iteration stopped at its limit
};

// Load and movement along the shaft for one tip movement: the segments from
// the tip up (the last one is the top segment).
struct ShaftSolution {
    double tipMovement_in = 0.0;
    double tipLoad_lb = 0.0;
    std::vector<SegmentSolution> segments;

    double topLoad_lb() const;
    double topMovement_in() const;
};

// A movement of the tip and the load it carries there.
struct TipCondition {
    double movement_in = 0.0;
    double load_lb = 0.0;
};

// Carries each tip condition's load and movement up the shaft: one
// solution per condition, in their order.
std::vector<ShaftSolution> solveShaft(const ShaftModel& shaft, const std::vector<TipCondition>& tips,
                                      const SegmentIteration& iteration);

// One point of the load-settlement curve, in the analysis' units.
struct LoadSettlementResult {
    double topLoad_lb = 0.0;
    double topMovement_in = 0.0;
    double tipLoad_lb = 0.0;
    double tipMovement_in = 0.0;
};

// One pass: its curves and shaft, the load distribution of every assumed
// tip movement and the fifteen points of the curve. A pass that ends with a
// curve range error holds that error and no solutions; a shaft that cannot
// be analysed holds warnings and no solutions.
struct LoadSettlementPass {
    CurveKind kind = CurveKind::Trend;
    std::optional<CurveRangeError> rangeError;
    ShaftModel shaft;
    TipMovementSet tipMovements{};
    std::vector<ShaftSolution> solutions;   // one per tip movement, in order
    std::vector<LoadSettlementResult> rows; // the same, top and tip only
    capacity::Warnings warnings;            // for the run notes

    output::ResultCode resultCode() const;
};

// What the three passes of one shaft share.
struct PassBasis {
    LoadTransferInput input;
    SideCurveBasis side;
};
PassBasis passBasis(const capacity::CaseResult& shaftCase);

LoadSettlementPass runLoadSettlementPass(const capacity::CaseResult& shaftCase,
                                         const LoadSettlementSettings& settings);
LoadSettlementPass runLoadSettlementPass(const capacity::CaseResult& shaftCase,
                                         const PassBasis& basis,
                                         const LoadSettlementSettings& settings);

} // namespace qarvo::settlement
