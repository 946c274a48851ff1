// Normalised load-transfer curves of a drilled shaft in soil: the t-z curves
// of side load transfer and the Q-w curve of the base, after Reese and
// O'Neill (1988), "Drilled Shafts: Construction Procedures and Design
// Methods" (FHWA-HI-88-042): the trend line through the load tests and the
// upper and lower bounds of their range.
//
// Every curve is a fixed shape scaled on the movement axis by the shaft
// diameter and on the load axis by an ultimate value from the capacity
// computation: the unit side resistance fmax at the curve's depth, or the
// ultimate tip resistance Qult. Sand layers (type 1) take the sand side
// shape and every other type the clay shape; the base takes the sand-type
// shape when the deepest layer of the profile is sand, gravelly sand or
// gravel, and the clay-type shape otherwise.
//
// Units: lengths in inches, unit load transfer in psi, loads in pounds.
//
// A pass may multiply the load ordinates of its curves by resistance
// factors (one for the side curves, one for the tip curve), which a
// calibration against a load test fits; the movements stay as the shapes
// give them.
//
// Above the first computation depth (the first foot) a curve keeps the
// strength profile's value, which at the top of a first layer that starts
// at the surface is the side resistance of its first increment.
//
// Deviations, all guards against hand-made data:
// - beyond the last point of the tip curve the tip load is held at its last
//   value;
// - an empty strength profile is treated as a curve depth beyond it (0 in).
#pragma once

#include "capacity/case_result.h"
#include "output/result_code.h"
#include "settlement/curve_kind.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qarvo::settlement {

inline constexpr int kCurvePoints = 10;
using CurvePoints = std::array<double, kCurvePoints>;

// One end of a layer in the strength profile: the ultimate unit side
// resistance at the layer's top or bottom. Two points per layer, top of
// layer 1 first.
struct StrengthPoint {
    double depth_in = 0.0;
    double side_psi = 0.0;
};
using StrengthProfile = std::vector<StrengthPoint>;

// The ultimate unit side resistance at every computation depth of the
// shaft, from the first foot down to the tip.
struct SideResistanceEntry {
    double depth_in = 0.0;
    double f_psi = 0.0;
};
using SideResistanceTable = std::vector<SideResistanceEntry>;

// A layer of the profile with consistent bounds: every layer starts at the
// bottom of the one above and is at least a little thick.
struct CurveLayer {
    int type = 0;
    double top_in = 0.0;
    double bottom_in = 0.0;
};

// What the curve builders take from the capacity computation of one case.
struct LoadTransferInput {
    double D_in = 0.0;    // stem diameter
    double Db_in = 0.0;   // base diameter, D without a bell
    double L_in = 0.0;    // shaft length (the tip depth)
    double Qult_lb = 0.0; // ultimate tip resistance
    std::vector<CurveLayer> layers;
    StrengthProfile strengthProfile;
    SideResistanceTable sideTable;
};

LoadTransferInput loadTransferInput(const capacity::CaseResult& shaftCase);

// Layer bounds made consistent: each layer's top is the bottom of the layer
// above, and a layer whose bottom is not below its top gets 0.1 in.
std::vector<CurveLayer> consistentLayers(const std::vector<capacity::LayerStrength>& profile);

// One t-z curve: unit load transfer t against local shaft movement z.
struct LoadTransferCurve {
    int id = 0; // 1-based position in the curve list
    double depth_in = 0.0;
    int soilType = 0;
    double fmax_psi = 0.0;
    CurvePoints z_in{};
    CurvePoints t_psi{};
};

// The Q-w curve of the base: tip load Q against tip movement w.
struct TipCurve {
    int soilType = 0; // that of the deepest layer of the profile
    CurvePoints w_in{};
    CurvePoints Q_lb{};
};

// A curve that cannot be built because its depth lies beyond the strength
// profile. The lines go to the report and, when alsoToRunNotes is set, to
// the run notes; the pass ends with the result code.
struct CurveRangeError {
    output::ResultCode code = output::ResultCode::Normal;
    std::vector<std::string> lines;
    bool alsoToRunNotes = false;
};

struct SideCurveSet {
    std::vector<LoadTransferCurve> curves;
    std::optional<CurveRangeError> error; // the curves built before it stay
};

struct TipCurveResult {
    TipCurve curve;
    std::optional<CurveRangeError> error;
};

struct CurveDepth {
    double depth_in = 0.0;
    int soilType = 0;
};

// Five curve depths per layer: 12.01 in below the top (at the top in the
// first layer), halfway between the top and the middle, the middle, halfway
// between the middle and 0.01 in above the bottom, and 0.01 in above the
// bottom.
std::vector<CurveDepth> curveDepths(const std::vector<CurveLayer>& layers);

// The strength profile's unit side resistance at a depth; none when the
// depth lies 0.1 in or more below the profile's last point.
std::optional<double> strengthProfileSide_psi(const StrengthProfile& profile, double depth_in);

// The same, read at many depths: while the depths do not decrease, each
// search starts at the point where the one before stopped (no point before
// it can close the interval of a deeper depth), so a whole curve list costs
// one pass over the profile.
class StrengthProfileReader {
public:
    explicit StrengthProfileReader(const StrengthProfile& profile) : profile_(profile) {}
    std::optional<double> side_psi(double depth_in);

private:
    const StrengthProfile& profile_;
    std::size_t from_ = 1;
    double lastDepth_in_ = 0.0;
};

// The side resistance table's value at a depth: linear between the
// computation depths around it, the deepest value below the tip, the
// shallowest above the first (curves there keep the strength profile's
// value instead, see curveFmax_psi).
double sideTableSide_psi(const SideResistanceTable& table, double depth_in);

// fmax of a curve at a depth: the side resistance table's value, or the
// strength profile's for the last curve of the list and for curves above
// the first computation depth; none beyond the strength profile.
std::optional<double> curveFmax_psi(const LoadTransferInput& input, double depth_in,
                                    bool lastCurve);
std::optional<double> curveFmax_psi(const LoadTransferInput& input, StrengthProfileReader& profile,
                                    double depth_in, bool lastCurve);

// The error of a curve depth beyond the strength profile (result code 2).
CurveRangeError curveBeyondStrengthProfile(double depth_in);

// The scaled side curve of a soil type at a depth.
LoadTransferCurve sideCurve(int id, const CurveDepth& at, double fmax_psi, double D_in,
                            CurveKind kind);

// What the side curves of the three passes of a shaft share: every curve
// depth with its fmax, up to a depth beyond the strength profile (then the
// error).
struct SideCurveBasis {
    std::vector<CurveDepth> depths;
    std::vector<double> fmax_psi; // of depths[i]
    std::optional<CurveRangeError> error;
};
SideCurveBasis sideCurveBasis(const LoadTransferInput& input);

// The five side curves of every layer; stops at a depth beyond the strength
// profile.
SideCurveSet buildSideCurves(const LoadTransferInput& input, CurveKind kind);
SideCurveSet buildSideCurves(const SideCurveBasis& basis, double D_in, CurveKind kind);

// The tip curve; a tip below the strength profile (checked unless the
// deepest layer is sand) is an error (result code 4).
TipCurveResult buildTipCurve(const LoadTransferInput& input, CurveKind kind);

// Unit load transfer of one curve at movement z; flat beyond its last point.
double transferOnCurve_psi(const LoadTransferCurve& curve, double z_in);

// Unit load transfer at any depth and movement z, interpolated in depth
// between the curves above and below; the nearest curve alone above the
// first and below the last. The load-settlement passes read the same values
// through their segment tables (segment_transfer_table.h).
double transferAt_psi(const std::vector<LoadTransferCurve>& curves, double depth_in, double z_in);

// The curves that serve one depth, by their index in the list: the first
// curve in list order deeper than it and the one before it, or one curve
// alone (at a curve's depth, above the first curve, below the last).
struct CurveBracket {
    int above = -1; // -1 only without curves
    int below = -1; // -1 when `above` serves alone
};
CurveBracket curveBracket(const std::vector<LoadTransferCurve>& curves, double depth_in);

// Tip load at tip movement w; held at the last point beyond the curve.
double tipLoad_lb(const TipCurve& curve, double w_in);

// Multipliers of the resistance of a pass's curves: of the unit side
// transfer (and fmax) of every t-z curve, and of the tip load of the Q-w
// curve. 1 leaves a curve as its normalised shape gives it.
struct ResistanceFactors {
    double side = 1.0;
    double tip = 1.0;
};

// The range a resistance factor may take: beyond it a factor no longer
// adjusts a prediction but replaces it.
inline constexpr double kLeastResistanceFactor = 0.2;
inline constexpr double kGreatestResistanceFactor = 5.0;

// Throws std::invalid_argument, naming the factor, when either factor lies
// outside [kLeastResistanceFactor, kGreatestResistanceFactor] or is not a
// number; `owner` names what the factors belong to ("trend pass").
void requireResistanceFactorsInRange(const ResistanceFactors& factors, const std::string& owner);

// The curves with their load ordinates multiplied by the factor.
void scaleResistance(std::vector<LoadTransferCurve>& curves, double factor);
void scaleResistance(TipCurve& curve, double factor);

} // namespace qarvo::settlement
