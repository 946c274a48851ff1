/*
 * Walks the soil profile of one shaft case foot by foot from 1 ft down. At each depth it evaluates
 * the unit side resistance and the tip force, computing the decomposed rock or weak rock state
 * first for those layer types. The Walker rounds layer bounds to whole feet and builds the
 * effective stress profile from them. Across depths it carries the current layer, the previous
 * depth's Nc, whether the layer has had a depth yet, and the set of messages already reported. The
 * result holds one WalkDepth per foot, each layer's strength at its first and last depth, and the
 * rounded layers. Messages go to the caller's list.
 */
#include "capacity/depth_walk.h"

#include "capacity/decomposed_rock.h"
#include "capacity/side_resistance.h"
#include "capacity/tip_resistance.h"
#include "format/fixed_format.h"
#include "input/effective_stress.h"
#include "input/input_messages.h"
#include "input/layer_interpolation.h"
#include "input/soil_type.h"
#include "input/unit_conversion.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qarvo::capacity {

namespace {

using format::blanks;

// A beta or sand method parameter at or below this counts as not given.
constexpr double kGivenThreshold = 1e-8;   // a parameter at or below this was left zero
// An Nc at either layer end above this marks Nc as given for the tip.
constexpr double kNcGiven = 1e-9;
constexpr double kCuGiven_psf = 0.00001;

// The running state of one walk.
class Walker {
public:
    // stress_ is built from layers_, which works only because layers_ is declared before it;
    // initializers run in declaration order.
    Walker(const input::Project& project, const ShaftGeometry& shaft, double socketScale, double caseLength_ft,
           WeakRockCase& weakRock, CaseMessages& messages)
        : project_(project), shaft_(shaft), socketScale_(socketScale), caseLength_ft_(caseLength_ft),
          weakRock_(weakRock), messages_(messages), layers_(wholeFootLayers(project.layers)),
          stress_(layers_, project.waterTable_ft) {
        // unitWeights_ and socketLayers_ run parallel to layers_, so a layer index selects the
        // same layer in each. The socket layers take the socket diameter at the bottom end.
        for (const input::Layer& l : layers_) {
            unitWeights_.push_back({l.top_ft, l.bottom_ft, l.ends[0].unitWeight, l.ends[1].unitWeight});
            socketLayers_.push_back({l.type, l.top_ft, l.bottom_ft, l.ends[1].socketDiameter});
        }
    }

    DepthWalk walk() {
        DepthWalk result;
        // Without layers the walk has no depths and no strength profile.
        if (layers_.empty())
            return result;
        // The walk reaches the deeper of the profile bottom and the case length. A 40 ft profile
        // gives 45 for a 45 ft case and 40 for a 30 ft case.
        const int deepest = std::max(static_cast<int>(layers_.back().bottom_ft + 0.5),
                                     static_cast<int>(std::floor(caseLength_ft_ + 0.001)));
        result.strength.resize(layers_.size());
        for (std::size_t k = 0; k < layers_.size(); ++k) {
            const input::Layer& l = layers_[k];
            result.strength[k].type = l.type;
            result.strength[k].top_ft = l.top_ft;
            result.strength[k].bottom_ft = l.bottom_ft;
        }
        std::size_t layer = 0;
        for (int z = 1; z <= deepest; ++z) {
            // A depth equal to a layer bottom stays in that layer: with a bottom at 10 ft, z = 10
            // belongs to it and z = 11 to the next. The last layer keeps every depth below the
            // profile.
            while (layer + 1 < layers_.size() && z > layers_[layer].bottom_ft + 0.5)
                ++layer;
            // currentLayer_ starts at a value no index equals, so the first depth always starts
            // layer 0.
            if (layer != currentLayer_)
                startLayer(layer);
            const WalkDepth depth = evaluate(layer, z);
            storeStrength(result.strength[layer], layer, z, depth);
            result.depths.push_back(depth);
        }
        result.lastEffectiveStress_psf = stress_.at_psf(static_cast<double>(deepest));
        result.layers = layers_;
        return result;
    }

private:
    // Nc and the first-depth flag are reset, so a new layer neither takes the previous layer's Nc
    // nor keeps its top strength points.
    void startLayer(std::size_t layer) {
        currentLayer_ = layer;
        previousNc_ = 0.0;
        layerHasDepth_ = false;
    }

    // The first and last increment of each layer give its strength profile points.
    void storeStrength(LayerStrength& s, std::size_t layer, int z, const WalkDepth& d) {
        // The bounds are whole feet, so this is reached only below the last layer's bottom.
        if (static_cast<double>(z) > layers_[layer].bottom_ft + 0.5)
            return;  // below the profile: the last layer's points stay at its bottom
        // A zero tip area gives a unit tip resistance of 0 rather than a division by zero.
        const double unitTip_tsf = d.tipArea_ft2 > 0.0 ? d.QB_tons / d.tipArea_ft2 : 0.0;
        // The first depth of a layer sets its top points; each later depth overwrites the bottom
        // points.
        if (!layerHasDepth_) {
            s.sideTop_tsf = d.f_tsf;
            s.tipTop_tsf = unitTip_tsf;
        }
        s.sideBottom_tsf = d.f_tsf;
        s.tipBottom_tsf = unitTip_tsf;
        layerHasDepth_ = true;
    }

    input::LayerEnd valuesAt(const input::Layer& l, int z) const {
        // Below the profile the last layer keeps its bottom values.
        return input::valuesAt(l, std::min(static_cast<double>(z), l.bottom_ft));
    }

    WalkDepth evaluate(std::size_t layerIndex, int z) {
        const input::Layer& layer = layers_[layerIndex];
        const input::LayerEnd at = valuesAt(layer, z);
        const double z_ft = z;
        const double sigmaV_psf = stress_.at_psf(z_ft);
        // Input checks run at every depth but report at most once per layer.
        checkInput(layerIndex, at);

        Warnings warnings;
        DecomposedRockState decomposed;
        // For other layer types, the decomposed and weak rock states stay default and are ignored
        // by the formulas.
        if (layer.type == input::kDecomposedRock)
            decomposed = decomposedRockState(at, decomposedSite(layerIndex), z_ft, sigmaV_psf, warnings);
        WeakRockResult weak;
        if (layer.type == input::kWeakRock)
            weak = evaluateWeakRock(layerIndex, at, z_ft);

        const SideResistance side = unitSideResistance(at, sideConditions(layer, z_ft, sigmaV_psf, decomposed, weak));
        // The clay blow-count warning is written once per walk, tagged with the first layer and
        // depth that needed it.
        if (side.clayStrengthFromBlowCount && !clayWarningWritten_) {
            clayWarningWritten_ = true;
            std::vector<std::string> lines{""};
            for (std::string_view line : kClayBlowCountWarning)
                lines.push_back(blanks(5) + std::string(line));
            messages_.push_back(output::messageOfLines(output::MessageKind::RockMessage, std::move(lines),
                                                       static_cast<int>(layerIndex) + 1, z_ft));
        }
        // The tip takes the friction angle found by the side evaluation, so the side must be
        // evaluated first.
        const TipResistance tip = tipResistance(at, tipConditions(layer, z_ft, side, decomposed, weak));
        // This depth's Nc becomes the previous Nc of the next depth in the same layer.
        previousNc_ = tip.Nc;

        warnings.insert(warnings.end(), side.warnings.begin(), side.warnings.end());
        warnings.insert(warnings.end(), tip.warnings.begin(), tip.warnings.end());
        warnings.insert(warnings.end(), weak.warnings.begin(), weak.warnings.end());
        reportWarnings(layerIndex, z_ft, warnings);

        WalkDepth d;
        d.layer = static_cast<int>(layerIndex);
        d.f_tsf = side.f_tsf;
        d.perimeter_ft = side.perimeter_ft;
        d.QB_tons = tip.Qb_tons;
        d.tipArea_ft2 = tip.area_ft2;
        // The socket diameter is scaled by the case's stem diameter over the run's smallest
        // diameter.
        d.socketDiameter_ft = at.socketDiameter * socketScale_;
        return d;
    }

    SideConditions sideConditions(const input::Layer& layer, double z_ft, double sigmaV_psf,
                                  const DecomposedRockState& decomposed, const WeakRockResult& weak) const {
        SideConditions c;
        c.soilType = static_cast<SoilType>(layer.type);
        c.sandMethod = static_cast<SandMethod>(layer.sandMethod);
        // Below the profile, the method parameter keeps its value at the layer bottom.
        c.methodParameter = input::interpolateInLayer(layer, layer.methodParameter[0], layer.methodParameter[1],
                                                      std::min(z_ft, layer.bottom_ft));
        c.betaLeftZero = betaLeftZero(layer);
        c.z_ft = z_ft;
        c.sigmaV_psf = sigmaV_psf;
        c.waterTable_ft = project_.waterTable_ft;
        c.shaftDiameter_ft = shaft_.stemDiameter_ft;
        c.loading = {project_.control.KCYCL, project_.control.RCYCL, project_.shaft.RATIO};
        c.decomposedRock = decomposed;
        c.weakRockBaseStress_psf = weak.sideStress_psf;
        return c;
    }

    TipConditions tipConditions(const input::Layer& layer, double z_ft, const SideResistance& side,
                                const DecomposedRockState& decomposed, const WeakRockResult& weak) const {
        TipConditions c;
        c.soilType = static_cast<SoilType>(layer.type);
        c.z_ft = z_ft;
        c.tipDiameter_ft = shaft_.baseDiameter_ft;
        c.frictionAngle_rad = side.frictionAngle_rad;
        // Nc counts as given when either end of the layer exceeds the threshold.
        c.ncGiven = layer.ends[0].bearingCoefficientNc > kNcGiven || layer.ends[1].bearingCoefficientNc > kNcGiven;
        c.previousNc = previousNc_;
        c.cuGiven = layer.ends[0].cohesion > kCuGiven_psf || layer.ends[1].cohesion > kCuGiven_psf;
        c.socketScale = socketScale_;
        c.IMOD = project_.control.IMOD;
        c.KCYCL = project_.control.KCYCL;
        c.decomposedRock = decomposed;
        c.weakRockTipForce_tons = weak.tipForce_tons;
        return c;
    }

    // For sand, beta comes from the two method parameters; for other types it comes from beta at
    // both ends.
    static bool betaLeftZero(const input::Layer& layer) {
        if (layer.type == input::kSand)
            return layer.methodParameter[0] <= kGivenThreshold && layer.methodParameter[1] <= kGivenThreshold;
        return layer.ends[0].beta <= kGivenThreshold && layer.ends[1].beta <= kGivenThreshold;
    }

    DecomposedRockSite decomposedSite(std::size_t layerIndex) const {
        DecomposedRockSite site;
        // The span runs from the surface through this layer, making it the last one as the site
        // requires. It stays valid because unitWeights_ is never resized after construction.
        site.layersDownToThis = std::span<const LayerUnitWeights>(unitWeights_.data(), layerIndex + 1);
        site.waterTable_ft = project_.waterTable_ft;
        site.proposedDepth_ft = caseLength_ft_;
        site.minimumDiameter_ft = project_.shaft.DSTART_ft;
        return site;
    }

    WeakRockResult evaluateWeakRock(std::size_t layerIndex, const input::LayerEnd& at, double z_ft) {
        WeakRockIncrement w;
        w.rock.rockStrength_psf = at.rockStrength;
        w.rock.interfaceCondition = at.interfaceCondition;
        // The slump is converted to inches according to the run's unit system.
        w.rock.concreteSlump_in = slumpInches(at.concreteSlump, project_.units);
        w.rock.interfaceFrictionAngle_deg = at.interfaceFrictionAngle;
        w.rock.socketDiameter_ft = at.socketDiameter;
        w.rock.rockCoreModulus_tsf = at.elasticModulus;
        w.rock.RQD_percent = at.RQD;
        w.depth_ft = z_ft;
        w.proposedLength_ft = caseLength_ft_;
        w.socketScale = socketScale_;
        w.shaftDiameter_ft = shaft_.stemDiameter_ft;
        w.concreteModulus_tsf = project_.shaft.EPILE_tsf;
        w.layers = socketLayers_;
        WeakRockResult result = weakRock_.evaluate(w);
        const int layer = static_cast<int>(layerIndex) + 1;
        // Run notes and rock messages become separate messages, each tagged with the 1-based layer
        // and the depth.
        if (!result.runNotesLines.empty())
            messages_.push_back(output::messageOfLines(output::MessageKind::Notice, result.runNotesLines, layer, z_ft));
        if (!result.rockMessageLines.empty())
            messages_.push_back(
                output::messageOfLines(output::MessageKind::RockMessage, result.rockMessageLines, layer, z_ft));
        return result;
    }

    // The input checks made at a computation depth, reported once per layer and case.
    void checkInput(std::size_t layerIndex, const input::LayerEnd& at) {
        const input::Layer& layer = layers_[layerIndex];
        if (input::sandWithoutFrictionAngleOrBlowCount(layer, at))
            noteOnce(layerIndex, "no angle or N", input::sandWithoutFrictionAngleOrBlowCountLines());
        if (input::unitWeightMissing(layer, at))
            noteOnce(layerIndex, "unit weight", input::unitWeightMissingLines());
    }

    void noteOnce(std::size_t layerIndex, const std::string& what, const std::vector<std::string>& lines) {
        // The key joins the layer index and the label, so each check is reported once per layer
        // within this walk.
        if (!reported_.insert(std::to_string(layerIndex) + what).second)
            return;
        std::vector<std::string> indented;
        for (const std::string& line : lines)
            indented.push_back(line.empty() ? line : blanks(5) + line);
        messages_.push_back(output::messageOfLines(output::MessageKind::Notice, std::move(indented),
                                                   static_cast<int>(layerIndex) + 1));
    }

    void reportWarnings(std::size_t layerIndex, double z_ft, const Warnings& warnings) {
        for (const std::string& w : warnings) {
            // Warnings are deduplicated per layer by their text, so a warning repeated at every
            // depth of a layer appears only at its first depth.
            if (!reported_.insert(std::to_string(layerIndex) + w).second)
                continue;
            output::RunMessage m;
            m.layer = static_cast<int>(layerIndex) + 1;
            m.depth_ft = z_ft;
            m.text = w;
            m.lines = {blanks(5) + "WARNING: LAYER " + std::to_string(layerIndex + 1) + " AT " +
                       depthText(z_ft) + ": " + w};
            messages_.push_back(std::move(m));
        }
    }

    // In SI the depth is printed in metres with two decimals; otherwise in feet with one, e.g. 12
    // ft prints as "12.0 FT".
    std::string depthText(double z_ft) const {
        if (project_.units == input::UnitSystem::SI)
            return format::trim(format::fixedField(z_ft / input::kFeetPerMetre, 9, 2)) + " M";
        return format::trim(format::fixedField(z_ft, 9, 1)) + " FT";
    }

    const input::Project& project_;
    const ShaftGeometry& shaft_;
    double socketScale_;
    double caseLength_ft_;
    WeakRockCase& weakRock_;
    CaseMessages& messages_;
    std::vector<input::Layer> layers_;
    input::EffectiveStressProfile stress_;
    std::vector<LayerUnitWeights> unitWeights_;
    std::vector<SocketLayer> socketLayers_;
    // This sentinel never equals a layer index, so the first depth always calls startLayer.
    std::size_t currentLayer_ = static_cast<std::size_t>(-1);
    double previousNc_ = 0.0;
    bool layerHasDepth_ = false;
    bool clayWarningWritten_ = false;
    std::set<std::string> reported_;
};

} // namespace

// Halves round up: 12.5 gives 13, 12.49 gives 12.
double nearestWholeFoot_ft(double depth_ft) { return std::floor(depth_ft + 0.5); }

// Each top is set to the previous bottom, so layers touch without gaps. A bottom that rounds below
// its top is raised to it, leaving a zero-thickness layer. For example, bottoms 10.3, 10.4 and
// 25.6 give 0–10, 10–10 and 10–26.
std::vector<input::Layer> wholeFootLayers(const std::vector<input::Layer>& layers) {
    std::vector<input::Layer> rounded = layers;
    double top_ft = 0.0;
    for (input::Layer& l : rounded) {
        l.top_ft = top_ft;
        l.bottom_ft = std::max(top_ft, nearestWholeFoot_ft(l.bottom_ft));
        top_ft = l.bottom_ft;
    }
    return rounded;
}

DepthWalk walkProfile(const input::Project& project, const ShaftGeometry& shaft, double socketScale,
                      double caseLength_ft, WeakRockCase& weakRock, CaseMessages& messages) {
    // The Walker lives only for this call; what outlives it are the returned walk, the messages
    // and the weak-rock object, all of which belong to the caller.
    return Walker(project, shaft, socketScale, caseLength_ft, weakRock, messages).walk();
}

} // namespace qarvo::capacity
