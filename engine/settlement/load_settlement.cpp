#include "settlement/load_settlement.h"

#include "format/fixed_format.h"
#include "settlement/linear_interpolation.h"
#include "settlement/settlement_units.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace qarvo::settlement {

namespace {

// The first twelve assumed tip movements (in). The last three are 1 %,
// 2.5 % and 5 % of the diameter, each raised to 1.25 times the movement
// before it when it falls below that (so 0.625 in at least for the first).
constexpr std::array<double, 12> kFixedTipMovements_in{
    0.00001, 0.00005, 0.0001, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1, 0.25, 0.5};
constexpr std::array<double, 3> kLargeTipMovementsOverD{0.01, 0.025, 0.05};
constexpr double kNextTipMovementRatio = 1.25;

std::string passName(CurveKind kind) {
    return std::string(curveKindName(kind)) + " pass";
}

// Warns about every quantity that would leave the shaft without a finite
// load-settlement curve; true when there is none.
bool shaftCanBeAnalysed(const LoadTransferInput& input, double E_psi, std::size_t segments,
                        CurveKind kind, capacity::Warnings& warnings) {
    const std::string consequence =
        "leaves the " + passName(kind) + " without a load-settlement curve";
    const std::size_t before = warnings.size();
    if (!(input.D_in > 0.0))
        capacity::warnValue(warnings, "stem diameter", input.D_in, "in", consequence);
    if (!(input.L_in > 0.0))
        capacity::warnValue(warnings, "shaft length", input.L_in, "in", consequence);
    if (!(E_psi > 0.0))
        capacity::warnValue(warnings, "concrete modulus", E_psi, "psi", consequence);
    if (segments == 0)
        capacity::warnValue(warnings, "number of computation depths", 0.0, "", consequence);
    return warnings.size() == before;
}

void warnUnsettledSegments(const ShaftSolution& solution, int maxEvaluations, CurveKind kind,
                           capacity::Warnings& warnings) {
    for (const SegmentSolution& segment : solution.segments)
        if (!segment.converged)
            warnings.push_back(
                passName(kind) + ", tip movement" + format::listReal(solution.tipMovement_in) +
                " in: the segment with its midpoint at" + format::listReal(segment.midDepth_in) +
                " in depth did not settle within " + std::to_string(maxEvaluations) +
                " evaluations; its last estimate is used");
}

bool isFinite(const LoadSettlementResult& row) {
    return std::isfinite(row.topLoad_lb) && std::isfinite(row.topMovement_in) &&
           std::isfinite(row.tipLoad_lb) && std::isfinite(row.tipMovement_in);
}

// What a segment's iteration takes from its depth alone, the same for
// every tip movement carried up the shaft.
struct SegmentConstants {
    double bottomDepth_in = 0.0;
    double midDepth_in = 0.0;
    double topDepth_in = 0.0;
    bool shedsLoad = false;
    double perimeterArea_in2 = 0.0;
    // The midpoint moves by ((P + Ptop) / 2 + P) quarter-segment lengths
    // over AE, with Ptop = P + dP: by (2 P + dP / 2) of them, here split
    // into what the transfer t adds and the rest. (The compliance depends on
    // the depth alone, so its division stays off the chain of loads and
    // movements that runs up the shaft.)
    double segmentCompliance_in_per_lb = 0.0;
    double quarterCompliance_in_per_lb = 0.0;
    double zPerTransfer_in_per_psi = 0.0;
};

SegmentConstants segmentConstants(const ShaftModel& shaft, int k, const SegmentIteration& iteration) {
    const double seg_in = shaft.segment_in;
    SegmentConstants c;
    c.bottomDepth_in = shaft.L_in - (k - 1) * seg_in;
    c.midDepth_in = segmentMidDepth_in(shaft, k);
    c.topDepth_in = shaft.L_in - k * seg_in;
    c.shedsLoad = c.midDepth_in >= iteration.topExclusion_in;
    c.perimeterArea_in2 = kPerimeterPi * shaft.D_in * seg_in;
    const double AE_lb = shaft.stiffness.at_lb(c.midDepth_in);
    c.segmentCompliance_in_per_lb = seg_in / AE_lb;
    c.quarterCompliance_in_per_lb = 0.25 * c.segmentCompliance_in_per_lb;
    c.zPerTransfer_in_per_psi = 0.5 * c.perimeterArea_in2 * c.quarterCompliance_in_per_lb;
    return c;
}

// Where a segment's iteration stopped: its last estimate of the midpoint
// movement and the unit transfer there.
struct SettledMidpoint {
    double z_in = 0.0;
    double t_psi = 0.0;
    int evaluations = 0;
    bool converged = true;
};

// Segment k: iterates its midpoint movement from the movement at its
// bottom until two estimates differ by no more than the tolerance, or
// `maxEvaluations` estimates were made. `pieces` holds where the segment
// below found its movements on the side curves, which is where this one's
// mostly lie too.
SettledMidpoint settleMidpoint(const ShaftModel& shaft, int k, const SegmentConstants& c,
                               double P_lb, double W_in, int maxEvaluations,
                               SegmentTransferTable::Hint& pieces) {
    const double zAtNoTransfer_in = W_in + 2.0 * P_lb * c.quarterCompliance_in_per_lb;
    SettledMidpoint m{W_in, 0.0, 1, false};
    for (;; ++m.evaluations) {
        m.t_psi = c.shedsLoad ? shaft.segmentTransfer.at_psi(shaft.sideCurves, k, m.z_in, pieces) : 0.0;
        const double zNew_in = zAtNoTransfer_in + m.t_psi * c.zPerTransfer_in_per_psi;
        m.converged = std::fabs(zNew_in - m.z_in) <= kMidpointMovementTolerance_in;
        if (m.converged || m.evaluations >= maxEvaluations)
            return m;
        m.z_in = zNew_in;
    }
}

// Segment k once its midpoint has settled, with load P and movement W at
// its bottom.
SegmentSolution solveSegment(const ShaftModel& shaft, int k, const SegmentConstants& c, double P_lb,
                             double W_in, int maxEvaluations, SegmentTransferTable::Hint& pieces) {
    const SettledMidpoint m = settleMidpoint(shaft, k, c, P_lb, W_in, maxEvaluations, pieces);
    SegmentSolution s;
    s.bottomDepth_in = c.bottomDepth_in;
    s.midDepth_in = c.midDepth_in;
    s.topDepth_in = c.topDepth_in;
    s.bottomLoad_lb = P_lb;
    s.bottomMovement_in = W_in;
    s.evaluations = m.evaluations;
    s.converged = m.converged;
    const double dP_lb = m.t_psi * c.perimeterArea_in2;
    const double Ptop_lb = P_lb + dP_lb;
    const double Pmid_lb = P_lb + 0.5 * dP_lb;
    s.midMovement_in = m.z_in;
    s.unitTransfer_psi = m.t_psi;
    s.loadTransfer_lb = dP_lb;
    s.midLoad_lb = Pmid_lb;
    s.topLoad_lb = Ptop_lb;
    s.shortening_in = Pmid_lb * c.segmentCompliance_in_per_lb;
    s.topMovement_in = W_in + s.shortening_in;
    return s;
}

} // namespace

double segmentMidDepth_in(const ShaftModel& shaft, int k) {
    return shaft.L_in - (k - 0.5) * shaft.segment_in;
}

void prepareSegmentTransfer(ShaftModel& shaft) {
    std::vector<double> midDepths_in;
    for (int k = 1; k <= shaft.segmentCount; ++k)
        midDepths_in.push_back(segmentMidDepth_in(shaft, k));
    shaft.segmentTransfer = SegmentTransferTable(shaft.sideCurves, midDepths_in);
}

double concreteModulus_psi(double EPILE, input::UnitSystem units) {
    return units == input::UnitSystem::SI ? EPILE / kKPaPerPsi : EPILE;
}

double AxialStiffnessTable::at_lb(double depth_in) const {
    const AxialStiffnessPoint& stem = points[0];
    const AxialStiffnessPoint& bellTop = points[1];
    const AxialStiffnessPoint& base = points[2];
    if (depth_in <= bellTop.depth_in)
        return linear(stem.depth_in, stem.AE_lb, bellTop.depth_in, bellTop.AE_lb, depth_in);
    return linear(bellTop.depth_in, bellTop.AE_lb, base.depth_in, base.AE_lb, depth_in);
}

AxialStiffnessTable axialStiffnessTable(double E_psi, double D_in, double Db_in, double L_in,
                                        double bellZoneTop_in) {
    const double stem_lb = E_psi * kQuarterPi * D_in * D_in;
    const double base_lb = E_psi * kQuarterPi * Db_in * Db_in;
    return {{{{0.0, stem_lb}, {bellZoneTop_in, stem_lb}, {L_in, base_lb}}}};
}

TipMovementSet tipMovements_in(double D_in) {
    TipMovementSet w{};
    std::copy(kFixedTipMovements_in.begin(), kFixedTipMovements_in.end(), w.begin());
    std::size_t i = kFixedTipMovements_in.size();
    for (double ratio : kLargeTipMovementsOverD) {
        const double byDiameter_in = ratio * D_in;
        w[i] = byDiameter_in < w[i - 1] ? kNextTipMovementRatio * w[i - 1] : byDiameter_in;
        ++i;
    }
    return w;
}

double ShaftSolution::topLoad_lb() const {
    return segments.empty() ? tipLoad_lb : segments.back().topLoad_lb;
}

double ShaftSolution::topMovement_in() const {
    return segments.empty() ? tipMovement_in : segments.back().topMovement_in;
}

std::vector<ShaftSolution> solveShaft(const ShaftModel& shaft, const std::vector<TipCondition>& tips,
                                      const SegmentIteration& iteration) {
    std::vector<ShaftSolution> solutions;
    solutions.reserve(tips.size());
    for (const TipCondition& tip : tips) {
        solutions.push_back({tip.movement_in, tip.load_lb, {}});
        if (iteration.keepSegments)
            solutions.back().segments.reserve(static_cast<std::size_t>(std::max(shaft.segmentCount, 0)));
    }
    // A shaft put together without its segment table gets one here.
    std::optional<ShaftModel> prepared;
    if (shaft.segmentTransfer.segmentCount() !=
        static_cast<std::size_t>(std::max(shaft.segmentCount, 0))) {
        prepared = shaft;
        prepareSegmentTransfer(*prepared);
    }
    const ShaftModel& model = prepared ? *prepared : shaft;
    // The load and movement at the bottom of the segment being solved, of
    // each tip condition. The conditions are carried up side by side, one
    // segment at a time, so that the processor overlaps their independent
    // iterations; each one's values are those of it carried up alone.
    std::vector<double> P_lb;
    std::vector<double> W_in;
    for (const TipCondition& tip : tips) {
        P_lb.push_back(tip.load_lb);
        W_in.push_back(tip.movement_in);
    }
    std::vector<SegmentTransferTable::Hint> pieces(tips.size());
    for (int k = 1; k <= model.segmentCount; ++k) {
        const SegmentConstants constants = segmentConstants(model, k, iteration);
        for (std::size_t i = 0; i < tips.size(); ++i) {
            const SegmentSolution segment =
                solveSegment(model, k, constants, P_lb[i], W_in[i], iteration.maxEvaluations, pieces[i]);
            P_lb[i] = segment.topLoad_lb;
            W_in[i] = segment.topMovement_in;
            if (iteration.keepSegments || !segment.converged || k == model.segmentCount)
                solutions[i].segments.push_back(segment);
        }
    }
    return solutions;
}

output::ResultCode LoadSettlementPass::resultCode() const {
    return rangeError ? rangeError->code : output::ResultCode::Normal;
}

PassBasis passBasis(const capacity::CaseResult& shaftCase) {
    PassBasis basis{loadTransferInput(shaftCase), {}};
    basis.side = sideCurveBasis(basis.input);
    return basis;
}

LoadSettlementPass runLoadSettlementPass(const capacity::CaseResult& shaftCase,
                                         const LoadSettlementSettings& settings) {
    return runLoadSettlementPass(shaftCase, passBasis(shaftCase), settings);
}

LoadSettlementPass runLoadSettlementPass(const capacity::CaseResult& shaftCase,
                                         const PassBasis& basis,
                                         const LoadSettlementSettings& settings) {
    LoadSettlementPass pass;
    pass.kind = settings.kind;
    const LoadTransferInput& input = basis.input;
    SideCurveSet side = buildSideCurves(basis.side, input.D_in, settings.kind);
    if (side.error) {
        pass.rangeError = std::move(side.error);
        return pass;
    }
    TipCurveResult tip = buildTipCurve(input, settings.kind);
    if (tip.error) {
        pass.rangeError = std::move(tip.error);
        return pass;
    }
    scaleResistance(side.curves, settings.factors.side);
    scaleResistance(tip.curve, settings.factors.tip);
    const double E_psi = concreteModulus_psi(settings.EPILE, settings.units);
    const std::size_t segments = input.sideTable.size();
    if (!shaftCanBeAnalysed(input, E_psi, segments, settings.kind, pass.warnings))
        return pass;

    const double bellZone_ft = shaftCase.shaft.bellHeight_ft + settings.ignoredBottom_ft;
    pass.shaft = {std::move(side.curves),
                  tip.curve,
                  axialStiffnessTable(E_psi, input.D_in, input.Db_in, input.L_in,
                                      inches(shaftCase.length_ft - bellZone_ft)),
                  input.D_in,
                  input.L_in,
                  static_cast<int>(segments),
                  input.L_in / static_cast<double>(segments),
                  {}};
    prepareSegmentTransfer(pass.shaft);
    pass.tipMovements = tipMovements_in(input.D_in);
    pass.rows.reserve(pass.tipMovements.size());
    const SegmentIteration iteration{inches(settings.ignoredTop_ft), 1000, settings.keepSolutions};
    std::vector<TipCondition> tips;
    for (double w_in : pass.tipMovements)
        tips.push_back({w_in, tipLoad_lb(pass.shaft.tipCurve, w_in)});
    pass.solutions = solveShaft(pass.shaft, tips, iteration);
    for (const ShaftSolution& solution : pass.solutions) {
        warnUnsettledSegments(solution, iteration.maxEvaluations, settings.kind, pass.warnings);
        pass.rows.push_back({solution.topLoad_lb(), solution.topMovement_in(), solution.tipLoad_lb,
                             solution.tipMovement_in});
    }
    if (!std::all_of(pass.rows.begin(), pass.rows.end(), isFinite)) {
        pass.warnings.push_back("the " + passName(settings.kind) +
                                " gives no finite load-settlement curve; check the concrete "
                                "modulus and the shaft dimensions");
        pass.rows.clear();
        pass.solutions.clear();
    }
    return pass;
}

} // namespace qarvo::settlement
