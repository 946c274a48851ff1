// Ultimate unit side resistance f (tsf) of a drilled shaft at one depth of
// one layer, by the layer's soil type:
// - sand: f = K σ'v tan δ with the user's Ko; the β method of O'Neill and
//   Reese (1999), β = 1.5 − 0.135 √z when not given, f ≤ 2.1 tsf; or the
//   method of Chen and Kulhawy (2002), K = (1 − sin φ) OCR^sin φ, at most the
//   passive coefficient, with OCR from the blow count (Mayne and Kulhawy);
// - clay and clay shale: the α method of O'Neill and Reese (1999);
// - gravelly sand and gravel: the β correlations of Rollins, Clayton,
//   Mikesell and Blaise (2005), depth in metres;
// - strong rock: strong_rock.h; decomposed rock: decomposed_rock.h; weak
//   rock: the base stress of the weak rock method.
// Every type first forms a base stress s = σ'v tan δ + c, multiplied in
// uplift by the reduction factor (and by the bell ratio when above 1); the
// β-type rules multiply σ'mid by the reduction factor only. The result is
// capped by the layer's maximum unit side friction.
//
// Deviation: a unit side resistance that comes out negative (negative
// stresses, strengths or angles on input) is taken as zero and reported.
#pragma once

#include "capacity/capacity_warnings.h"
#include "capacity/decomposed_rock.h"
#include "capacity/soil_type.h"
#include "input/project_input.h"

#include <array>
#include <string_view>

namespace qarvo::capacity {

// The loading of the run.
struct Loading {
    int KCYCL = 1;      // 1 compression, 2 uplift
    double RCYCL = 1.0; // reduction factor of side friction in uplift
    double RATIO = 0.0; // base (bell) over shaft diameter, 0 without a bell
};

bool isUplift(const Loading& loading);

enum class SandMethod { Ko = 1, Beta = 2, ChenKulhawy = 3 };

// What the side resistance needs beyond the layer's parameters interpolated
// at the depth (internal units: ft, psf, pcf, degrees).
struct SideConditions {
    SoilType soilType = SoilType::Sand;
    SandMethod sandMethod = SandMethod::Ko; // sand only
    double methodParameter = 0.0;           // interpolated Ko, β or m (sand); α (clay, shale)
    bool betaLeftZero = false; // sand β method, gravelly sand, gravel: β zero at both ends
    double z_ft = 0.0;         // lower end of the one-foot increment
    double sigmaV_psf = 0.0;   // effective vertical stress σ'v(z)
    double waterTable_ft = 0.0;
    double shaftDiameter_ft = 0.0; // stem diameter of the case
    Loading loading;
    DecomposedRockState decomposedRock;  // decomposed rock: decomposedRockState() at z
    double weakRockBaseStress_psf = 0.0; // weak rock: s of the weak rock method at z
};

struct SideResistance {
    double f_tsf = 0.0;
    double perimeter_ft = 0.0;       // wall perimeter for the increment: socket or shaft
    double sideCoefficient = 0.0;    // β, α, Ko, K or the rock coefficient in use
    double frictionAngle_rad = 0.0;  // sand: φ in use (estimated from N when not given)
    double interfaceAngle_rad = 0.0; // sand: δ in use
    // Clay strength taken from the blow count: write kClayBlowCountWarning
    // once per case to the rock-message file.
    bool clayStrengthFromBlowCount = false;
    Warnings warnings;
};

SideResistance unitSideResistance(const input::LayerEnd& layer, const SideConditions& at);

inline constexpr std::array<std::string_view, 5> kClayBlowCountWarning = {
    "WARNING MESSAGE",
    "THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE",
    "FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR",
    "THE FINAL DESIGN.  PLEASE INPUT THE UNDRAINED SHEAR",
    "STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.",
};

} // namespace qarvo::capacity
