/*
 * Turns the project as read into the engine's Project: scalar records are scaled by the factors of
 * the project's unit system, the vary-length and design-chart records are interpreted only when
 * their flags ask for them, and the layers are converted in file order, each top set to the
 * previous bottom. Per-layer estimates run as each layer is converted, except the sand angles,
 * which need the effective stress of the whole profile and so run in a second pass. Each guarded
 * case appends one line to the returned warnings.
 */
#include "input/interpret_project.h"

#include "input/effective_stress.h"
#include "input/estimated_parameters.h"
#include "input/friction_angle.h"
#include "input/soil_type.h"
#include "input/unit_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace qarvo::input {

namespace {

constexpr double kNoLimit = 1e10;       // maximum side friction or end bearing not given
constexpr double kZeroLimit = 1e-10;    // a limit or record value below this is not given
constexpr double kZeroEstimated = 1e-8; // a parameter at or below this is left to the engine

// Uses the magnitude, so a tiny negative value also counts as not given, while a larger negative
// value is kept as entered.
bool isZeroLimit(double value) {
    return std::fabs(value) < kZeroLimit;
}

// Both ends must be zero for an estimate; a value given at either end keeps both ends as entered.
bool bothLeftZero(double top, double bottom) {
    return std::fabs(top) <= kZeroEstimated && std::fabs(bottom) <= kZeroEstimated;
}

// Defaults of the vary-length and design-chart records, in the project's units.
double defaultLengthIncrement(UnitSystem units) {
    return units == UnitSystem::SI ? 1.0 : 3.0;
}
double defaultDiameterIncrement(UnitSystem units) {
    return units == UnitSystem::SI ? 0.15 : 0.5;
}

constexpr double kVaryLengthShortest = 0.7; // PDMIN default, times the design-control value
constexpr double kChartShortest = 0.3;      // PDMIN default of the charts
constexpr double kLeastLengthInDiameters = 6.0;

double endDepth_ft(const Layer& layer, std::size_t end) {
    return end == 0 ? layer.top_ft : layer.bottom_ft;
}

// Warnings about one layer, with its number, name and a depth in the
// project's units.
class LayerWarnings {
public:
    // Holds a reference to the caller's vector, so it must not outlive it; interpretProject keeps
    // both in one scope.
    LayerWarnings(std::vector<std::string>& warnings, UnitSystem units)
        : warnings_(warnings), units_(units) {}

    // The index is shown 1-based, and an SI depth is converted from feet back to metres, printed
    // with two decimals.
    void add(std::size_t index, const Layer& layer, double z_ft, std::string_view text) {
        const bool si = units_ == UnitSystem::SI;
        const double depth = si ? z_ft / kFeetPerMetre : z_ft;
        warnings_.push_back("LAYER " + std::to_string(index + 1) + " (" +
                            std::string(soilTypeReportName(layer.type)) + ") AT " + number(depth) +
                            (si ? " M: " : " FT: ") + std::string(text));
    }

    static std::string number(double value) {
        std::array<char, 64> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, 2);
        return std::string(buffer.data(), result.ptr);
    }

private:
    std::vector<std::string>& warnings_;
    UnitSystem units_;
};

Control interpretControl(const ControlRecord& c, const UnitFactors& f) {
    // Only PINC and ValElevation are lengths; the other control values pass through unchanged.
    return {.METHOD = c.METHOD,
            .KCYCL = c.KCYCL,
            .RCYCL = c.RCYCL,
            .PINC_ft = c.PINC * f.length,
            .IMOD = c.IMOD,
            .NLRFD = c.NLRFD,
            .IPENT = c.IPENT,
            .IChart = c.IChart,
            .UseElevation = c.UseElevation,
            .ValElevation_ft = c.ValElevation * f.length,
            .PrintTZCurves = c.PrintTZCurves};
}

Shaft interpretShaft(const ShaftRecord& s, const UnitFactors& f) {
    Shaft shaft;
    shaft.DSTART_ft = s.DSTART * f.length;
    // The maximum diameter is never below the start diameter: DSTART 3 with DIALIM 0 gives 3
    // before scaling.
    shaft.DIALIM_ft = std::max(s.DSTART, s.DIALIM) * f.length;
    shaft.RATIO = s.RATIO == 1.0 ? 0.0 : s.RATIO; // a base as wide as the shaft is no bell
    shaft.BELANGL_deg = s.BELANGL;
    shaft.TOPLENG_ft = s.TOPLENG * f.length;
    shaft.BS_ft = s.BS * f.length;
    shaft.EPILE = s.EPILE;
    shaft.EPILE_tsf = s.EPILE * f.modulus;
    return shaft;
}

VaryLength interpretVaryLength(const ProjectInput& in, const UnitFactors& f) {
    VaryLengthRecord r = in.varyLength;
    // The default and the floor are worked in the record's own units; only the result is scaled.
    if (isZeroLimit(r.PDMIN))
        r.PDMIN = kVaryLengthShortest * in.profile.designControl;
    if (isZeroLimit(r.PDINCR))
        r.PDINCR = defaultLengthIncrement(in.units);
    // The floor applies after the default, so it also raises a PDMIN the user gave; in feet,
    // DSTART 3, TOPLENG 5 and BS 2 give at least 25, above the default 0.7 × 30 = 21.
    r.PDMIN = std::max(r.PDMIN,
                       kLeastLengthInDiameters * in.shaft.DSTART + in.shaft.TOPLENG + in.shaft.BS);
    return {r.PDMIN * f.length, r.PDINCR * f.length};
}

Chart interpretChart(const ProjectInput& in, const UnitFactors& f) {
    ChartRecord r = in.chart;
    if (isZeroLimit(r.PDMIN))
        r.PDMIN = kChartShortest * in.profile.designControl;
    if (isZeroLimit(r.PDINCR))
        r.PDINCR = defaultLengthIncrement(in.units);
    if (isZeroLimit(r.DIAMINCR))
        r.DIAMINCR = defaultDiameterIncrement(in.units);
    // Unlike the vary-length record there is no floor, and PDSETT is passed without scaling.
    return {r.PDMIN * f.length, r.PDINCR * f.length, r.DIAMINCR * f.length, r.PDSETT};
}

// A layer in internal units with its limits defaulted and the bottom
// record's LRFD factors at both ends; nothing estimated yet.
Layer convertLayer(const LayerRecord& record, double top_ft, const UnitFactors& f) {
    Layer layer;
    layer.type = record.type;
    layer.top_ft = top_ft;
    layer.bottom_ft = record.bottomDepth * f.length;
    layer.sandMethod = record.sandMethod;
    layer.methodParameter = record.methodParameter;
    // The bottom record's LRFD factors go to the layer and to both ends, so the top record's
    // factors are not used.
    layer.lrfdSideFactor = record.ends[1].lrfdSideFactor;
    layer.lrfdTipFactor = record.ends[1].lrfdTipFactor;
    for (std::size_t i = 0; i < 2; ++i) {
        LayerEnd end = toInternalUnits(record.ends[i], f);
        end.lrfdSideFactor = layer.lrfdSideFactor;
        end.lrfdTipFactor = layer.lrfdTipFactor;
        if (isZeroLimit(end.maxSideFriction))
            end.maxSideFriction = kNoLimit;
        if (isZeroLimit(end.maxEndBearing))
            end.maxEndBearing = kNoLimit;
        layer.ends[i] = end;
        // reported starts from the values as entered, before any estimate replaces them.
        layer.reported[i].methodParameter = layer.methodParameter[i];
        layer.reported[i].Nc = end.bearingCoefficientNc;
    }
    return layer;
}

// Only the reported value is set; methodParameter stays zero, so the depth walk still sees beta as
// left to it.
void estimateSandBeta(std::size_t index, Layer& layer, LayerWarnings& warn) {
    if (layer.type != kSand || layer.sandMethod != kBetaMethod ||
        !bothLeftZero(layer.methodParameter[0], layer.methodParameter[1]))
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        double z_ft = endDepth_ft(layer, i);
        // A negative depth would put a negative number under the square root, so 0 is used
        // instead, with a warning.
        if (z_ft < 0.0) {
            warn.add(index, layer, z_ft,
                     "THE SKIN FRICTION COEFFICIENT BETA IS ESTIMATED FOR A DEPTH ABOVE THE "
                     "GROUND SURFACE; THE DEPTH 0 IS USED");
            z_ft = 0.0;
        }
        layer.reported[i].methodParameter =
            sandBetaEstimate(z_ft, layer.ends[i].blowCount);
        layer.reported[i].markers.beta = kEstimated;
    }
}

bool isClayOrShale(const Layer& layer) {
    return layer.type == kClay || layer.type == kShale;
}

void estimateAlpha(Layer& layer) {
    if (!isClayOrShale(layer) || !bothLeftZero(layer.methodParameter[0], layer.methodParameter[1]))
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        // Unlike beta and Nc, alpha is written into the layer itself, from each end's own
        // cohesion; e.g. cu/pa = 2 gives 0.55 − 0.05 = 0.5.
        layer.methodParameter[i] = estimatedAlpha(layer.ends[i].cohesion);
        layer.reported[i].methodParameter = layer.methodParameter[i];
        layer.reported[i].markers.alpha = kEstimated;
    }
}

void estimateNc(std::size_t index, Layer& layer, double D_ft, LayerWarnings& warn) {
    // D_ft is the minimum shaft diameter; the ends' own Nc stay zero, so only the reported value
    // changes.
    if (!isClayOrShale(layer) ||
        !bothLeftZero(layer.ends[0].bearingCoefficientNc, layer.ends[1].bearingCoefficientNc))
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        const double z_ft = endDepth_ft(layer, i);
        double Nc = 0.0;
        // Without a positive diameter z / D is undefined; with one, a top at 10 ft and D = 2 ft
        // give 12, cut to 9 for clay or 7 for shale.
        if (D_ft > 0.0) {
            Nc = estimatedNc(z_ft, D_ft, layer.type);
        } else {
            // Nc grows with z / D up to its limit; without a diameter the limit holds.
            Nc = maximumNc(layer.type);
            warn.add(index, layer, z_ft,
                     "THE END BEARING COEFFICIENT Nc IS ESTIMATED WITHOUT A POSITIVE MINIMUM "
                     "SHAFT DIAMETER; " +
                         LayerWarnings::number(Nc) + " IS USED");
        }
        layer.reported[i].Nc = Nc;
        layer.reported[i].markers.Nc = kEstimated;
    }
}

// Friction angle from the blow count and interface angle from the friction
// angle, at both ends of a sand layer.
void estimateSandAngles(Layer& layer, EffectiveStressProfile& stress) {
    if (layer.type != kSand)
        return;
    LayerEnd& top = layer.ends[0];
    LayerEnd& bottom = layer.ends[1];
    // The angle is estimated only when neither end gives one and at least one end has a positive
    // blow count.
    if (bothLeftZero(top.frictionAngle, bottom.frictionAngle) &&
        (top.blowCount > 0.0 || bottom.blowCount > 0.0)) {
        for (std::size_t i = 0; i < 2; ++i) {
            LayerEnd& end = layer.ends[i];
            end.frictionAngle = frictionAngleFromBlowCount_deg(
                end.blowCount, stress.at_psf(endDepth_ft(layer, i)));
            layer.reported[i].markers.phi = kEstimated;
        }
    }
    // Runs after the friction angle so an estimated angle is the one copied; if both angles stay
    // zero, delta becomes zero and is still marked estimated.
    if (bothLeftZero(top.interfaceAngle, bottom.interfaceAngle)) {
        for (std::size_t i = 0; i < 2; ++i) {
            layer.ends[i].interfaceAngle = layer.ends[i].frictionAngle;
            layer.reported[i].markers.delta = kEstimated;
        }
    }
}

void interpretLayers(const ProjectInput& in, const UnitFactors& f, Project& project,
                     LayerWarnings& warn) {
    // The ground surface is the first top; each later top is the previous bottom as given, even
    // for a layer without thickness.
    double top_ft = 0.0;
    for (std::size_t k = 0; k < in.layers.size(); ++k) {
        Layer layer = convertLayer(in.layers[k], top_ft, f);
        if (layer.bottom_ft <= layer.top_ft)
            warn.add(k, layer, layer.bottom_ft,
                     "THE LAYER BOTTOM IS NOT BELOW ITS TOP; THE LAYER HAS NO THICKNESS");
        estimateSandBeta(k, layer, warn);
        estimateAlpha(layer);
        // Reads the shaft interpreted earlier in interpretProject, so interpretShaft must run
        // before the layers.
        estimateNc(k, layer, project.shaft.DSTART_ft, warn);
        top_ft = layer.bottom_ft;
        project.layers.push_back(layer);
    }
    // The effective stress needs every layer's unit weight, so the angles
    // come after all layers are in.
    EffectiveStressProfile stress(project.layers, project.waterTable_ft);
    for (Layer& layer : project.layers)
        estimateSandAngles(layer, stress);
    project.rockLayerCount =
        static_cast<int>(std::count_if(project.layers.begin(), project.layers.end(),
                                       [](const Layer& layer) { return isRockLayer(layer.type); }));
}

// A factor of safety divides the ultimate capacity: one that is not
// positive is replaced by 1.
double positiveFactorOfSafety(double factor, const std::string& of, std::vector<std::string>& warnings) {
    if (factor > 0.0)
        return factor;
    warnings.push_back("THE FACTOR OF SAFETY FOR " + of + " IS NOT POSITIVE; 1 IS USED");
    return 1.0;
}

} // namespace

Interpretation interpretProject(const ProjectInput& in) {
    Interpretation result;
    Project& p = result.project;
    const UnitFactors f = internalUnitFactors(in.units);
    p.title = in.title;
    p.units = in.units;
    p.control = interpretControl(in.control, f);
    p.shaft = interpretShaft(in.shaft, f);
    // The design-control value is kept both as a load and as a depth, each scaled by its own
    // factor.
    p.waterTable_ft = in.profile.WTD * f.length;
    p.designLoad_tons = in.profile.designControl * f.force;
    p.proposedDepth_ft = in.profile.designControl * f.length;
    p.FST = positiveFactorOfSafety(in.profile.FST, "SIDE FRICTION", result.warnings);
    p.FSB = positiveFactorOfSafety(in.profile.FSB, "BASE", result.warnings);
    // Without the flag the record is not interpreted and the Project keeps its own default.
    if (in.control.IPENT >= 1)
        p.varyLength = interpretVaryLength(in, f);
    if (in.control.IChart >= 1)
        p.chart = interpretChart(in, f);
    for (double depth : in.tzDepths)
        p.tzDepths_ft.push_back(depth * f.length);
    // The factor-of-safety warnings are already in the list, so they come before every layer
    // warning.
    LayerWarnings warn(result.warnings, in.units);
    interpretLayers(in, f, p, warn);
    return result;
}

} // namespace qarvo::input
