/*
 * Each check is a predicate paired with a fixed block of report lines; the predicates read only
 * the layer or project passed in, and the caller decides when to test them and where the block
 * goes.
 */
#include "input/input_messages.h"

#include "input/estimated_parameters.h"
#include "input/soil_type.h"

namespace qarvo::input {

namespace {

constexpr double kMissingValue = 0.001;       // friction angle (deg) and blow count
constexpr double kLeastUnitWeight_pcf = 50.0; // below it the total unit weight is taken as missing

} // namespace

bool proposedDepthBelowProfile(const Project& project) {
    // Only design control 2 takes the design value as a depth; under any other method the check is
    // false whatever the depth.
    return project.control.METHOD == 2 && project.proposedDepth_ft > profileBottom_ft(project);
}

std::vector<std::string> proposedDepthWarningLines() {
    return {
        "",
        "",
        "*********************WARNING**********************",
        "PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER",
        "THAN THE TIP OF DRILLED SHAFTS",
    };
}

// Both values must be missing; a sand end with either one at 0.001 or more passes.
bool sandWithoutFrictionAngleOrBlowCount(const Layer& layer, const LayerEnd& atDepth) {
    return layer.type == kSand && atDepth.frictionAngle < kMissingValue &&
           atDepth.blowCount < kMissingValue;
}

std::vector<std::string> sandWithoutFrictionAngleOrBlowCountLines() {
    return {
        "",
        "",
        "*********************ERROR**********************",
        "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS",
        "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS",
    };
}

bool unitWeightMissing(const Layer& layer, const LayerEnd& atDepth) {
    // Other soil types never trigger the check, whatever their unit weight.
    const bool weighed = layer.type == kSand || layer.type == kClay || layer.type == kShale ||
                         layer.type == kDecomposedRock;
    return weighed && atDepth.unitWeight < kLeastUnitWeight_pcf;
}

std::vector<std::string> unitWeightMissingLines() {
    return {
        "",
        "",
        "*********************ERROR**********************",
        "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM",
        "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL",
        "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER",
    };
}

bool clayStrengthTooHigh(const Layer& layer) {
    // Only the top end's cohesion is tested; example: cu = 5292 psf gives 5292 / 2116.8 = 2.5 and
    // warns. Shale never warns here.
    return layer.type == kClay &&
           layer.ends[0].cohesion / kAtmosphericPressure_psf >= kClayCriteriaLimit;
}

std::vector<std::string> clayStrengthTooHighLines() {
    return {
        "..........WARNING..........",
        "THE SHEAR STRENGTH OF THIS MATERIAL MAY BE TOO HIGH",
        "FOR USING CLAY CRITERIA. DESIGN AS INTERMEDIATE",
        "GEOMATERIAL IS RECOMMENDED.",
    };
}

} // namespace qarvo::input
