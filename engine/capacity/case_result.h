// What the capacity computation of one shaft case hands to the
// load-settlement analyses, the curve writers and the plot data file: the
// shaft, its capacity table, and the strength of the soil along it.
// Internal units: ft, tons, tons per square foot (tsf), cubic yards.
#pragma once

#include "capacity/shaft_geometry.h"

#include <vector>

namespace qarvo::capacity {

// The strength profile: unit side and unit tip resistance at the first and
// last computation depth of every layer of the profile (the layer bounds as
// the depth walk uses them, moved to whole feet). The unit tip resistance
// is the tip force of a tip at that depth over the tip area.
struct LayerStrength {
    int type = 0;  // soil type code 1..9
    double top_ft = 0.0;
    double bottom_ft = 0.0;
    double sideTop_tsf = 0.0;
    double sideBottom_tsf = 0.0;
    double tipTop_tsf = 0.0;
    double tipBottom_tsf = 0.0;
};

// The side resistance table: the ultimate unit side resistance at every
// computation depth from 1 ft down to the shaft tip, the ignored top and
// bottom zones included (they take nothing from QS only).
struct SideResistancePoint {
    double depth_ft = 0.0;
    double f_tsf = 0.0;
};

// The shaft layer table: for every layer the shaft reaches, the depth
// reached at its bottom (the tip for the last one), the cumulative
// ultimate side resistance there, and the soil type.
struct ShaftLayerReach {
    int type = 0;
    double depthReached_ft = 0.0;
    double cumulativeSide_tons = 0.0;
};

// One row of the capacity table (one computation depth).
struct CapacityAtDepth {
    double depth_ft = 0.0;
    double volume_cuyd = 0.0;
    double QS_tons = 0.0;        // cumulative ultimate side resistance
    double QB_tons = 0.0;        // averaged ultimate tip resistance; the effective weight WT in uplift
    double QU_tons = 0.0;        // QS + QB
    double lrfdQS_tons = 0.0;    // LRFD-factored side resistance
    double lrfdQB_tons = 0.0;    // LRFD-factored tip resistance; WT in uplift
    double lrfdQU_tons = 0.0;
    double QBD_tons = 0.0;       // QS + QB / FSB
    double QDN_tons = 0.0;       // QS / FST + QB / FSB: the allowable total capacity
    double QUPerVolume = 0.0;    // tons per cubic yard
};

struct CaseResult {
    int caseNumber = 0;      // 1-based, in the order the cases are analysed
    int lengthIndex = 0;     // 1-based index of the case's length (longest first)
    int diameterIndex = 0;   // 1-based index of the case's diameter
    ShaftGeometry shaft;
    double socketScale = 1.0;  // stem diameter over the smallest diameter of the run
    double length_ft = 0.0;    // the shaft tip depth
    int tipLayer = 0;          // 0-based index of the layer that holds the tip
    int tipType = 0;           // its soil type
    double ultimateSide_tons = 0.0;  // QS at the tip
    double ultimateTip_tons = 0.0;   // Qult: the averaged tip resistance at the tip (0 in uplift)
    std::vector<CapacityAtDepth> table;          // rows 1 ft .. the tip
    std::vector<LayerStrength> strengthProfile;  // every layer of the profile
    std::vector<SideResistancePoint> sideTable;  // 1 ft .. the tip
    std::vector<ShaftLayerReach> shaftLayers;    // layers the shaft reaches

    // What the methods of a tip in intermediate geomaterial take from the walk:
    // the effective vertical stress at the walk's deepest depth, the running
    // sum and count of the weak-rock core moduli of the case, and the
    // cumulative side resistance at the end of the first weak-rock increment
    // the run met (captured once per run; 0 until then).
    double lastEffectiveStress_psf = 0.0;
    double lastStressDepth_ft = 0.0;
    double weakRockModulusSum_tsf = 0.0;
    int weakRockModulusCount = 0;
    double sideAboveWeakRock_tons = 0.0;
};

} // namespace qarvo::capacity
