// The project as the analysis uses it: every value in internal units (feet,
// psf, pcf, tsf for the rock moduli and the rock methods' copy of the
// concrete modulus, degrees, tons), the shaft record adjusted, defaults
// filled in and estimated layer parameters marked. Built from the data file
// as read by interpretProject (interpret_project.h).
//
// The report echoes the input in the project's own units by converting these
// internal values back with the same factors (unit_conversion.h), so the
// values as read are not kept, with two exceptions that the engine uses in
// the project's units: the concrete modulus EPILE and the design-chart
// settlements PDSETT.
#pragma once

#include "input/project_input.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::input {

// The five-character marker printed after a value that may be estimated.
inline constexpr std::string_view kNotEstimated = "     ";
inline constexpr std::string_view kEstimated = "  (*)";

// The markers of one layer end, one per value the engine may estimate.
struct EstimateMarkers {
    std::string_view beta = kNotEstimated;  // sand, beta method
    std::string_view phi = kNotEstimated;   // sand friction angle
    std::string_view delta = kNotEstimated; // sand interface angle
    std::string_view alpha = kNotEstimated; // clay and shale
    std::string_view Nc = kNotEstimated;    // clay and shale
};

// What the report prints at one end of a layer for the values that may be
// estimated, where that differs from what the depth walk uses: an estimated
// beta (sand, beta method) and an estimated Nc (clay, shale) are printed
// here, while the walk finds no value in the layer (zero) and evaluates its
// own depth rules at every computation depth.
struct ReportedEnd {
    double methodParameter = 0.0; // Ko, beta or m (sand); alpha (clay, shale)
    double Nc = 0.0;              // clay and shale
    EstimateMarkers markers;
};

// One layer of the profile.
//
// Units of `ends`: depths, socket diameter, discontinuity spacing and
// thickness in ft; unit weight in pcf; cohesion, rock and concrete
// strengths, maximum side friction and maximum end bearing in psf (1e10
// where none was given, at each end separately); elastic moduli of rock
// (intact or core) and Young's modulus of decomposed rock in tsf; angles in
// degrees; the concrete slump as read (in / m). Estimated friction angle,
// interface angle (sand) and alpha (clay, shale, in methodParameter) are
// filled in at both ends and vary linearly like given values. A sand beta
// and an Nc left zero stay zero here (see ReportedEnd). Both ends carry the
// layer's LRFD factors (the bottom record's).
struct Layer {
    int type = 0; // soil type code, soil_type.h
    double top_ft = 0.0;
    double bottom_ft = 0.0;                  // as given; the depth walk moves it to a whole foot
    std::array<LayerEnd, 2> ends;            // [0] top, [1] bottom
    int sandMethod = 0;                      // sand: kKoMethod, kBetaMethod, kChenKulhawyMethod
    std::array<double, 2> methodParameter{}; // Ko, beta or m (sand); alpha (clay, shale)
    double lrfdSideFactor = 1.0;
    double lrfdTipFactor = 1.0;
    std::array<ReportedEnd, 2> reported;
};

// Control record; the two lengths in ft.
struct Control {
    int METHOD = 2;       // 1 design load given, 2 shaft length given
    int KCYCL = 1;        // 1 compression, 2 uplift
    double RCYCL = 1.0;   // reduction factor for uplift side friction
    double PINC_ft = 1.0; // output depth increment
    int IMOD = 0;         // 1 modify sand tip resistance for diameter and embedment
    int NLRFD = 2;        // 1 LRFD, otherwise ASD
    int IPENT = 0;        // >= 1 multiple shaft lengths
    int IChart = 0;       // >= 1 design charts
    int UseElevation = 0;
    double ValElevation_ft = 0.0;
    int PrintTZCurves = 0; // 1 additional t-z curves at given depths
};

// Shaft record after its adjustments: a RATIO of exactly 1 is 0 (no bell),
// DIALIM is at least DSTART.
struct Shaft {
    double DSTART_ft = 0.0;   // minimum shaft diameter
    double DIALIM_ft = 0.0;   // maximum shaft diameter
    double RATIO = 0.0;       // base (bell) to shaft diameter, 0 straight shaft
    double BELANGL_deg = 0.0; // angle of bell
    double TOPLENG_ft = 0.0;  // ignored top portion
    double BS_ft = 0.0;       // ignored bottom portion
    double EPILE =
        0.0; // concrete modulus as read (psi, or kPa in SI), for the load-settlement analysis
    double EPILE_tsf = 0.0; // the same in tsf, for the rock methods
};

// Vary-length record with its defaults (meaningful when IPENT >= 1).
struct VaryLength {
    double PDMIN_ft = 0.0;  // shortest length analysed
    double PDINCR_ft = 0.0; // length increment
};

// Design-chart record with its defaults (meaningful when IChart >= 1).
struct Chart {
    double PDMIN_ft = 0.0;
    double PDINCR_ft = 0.0;
    double DIAMINCR_ft = 0.0;
    // The chart settlements in the project's output units, inches (English)
    // or metres (SI), as the design-chart pass compares them with the top
    // movements of its load-settlement rows.
    std::vector<double> PDSETT_inOrM;
};

struct Project {
    std::string title;
    UnitSystem units = UnitSystem::English;
    Control control;
    Shaft shaft;
    double waterTable_ft = 0.0;
    // The design-control value of the profile record converted as a load,
    // whatever METHOD says (in an SI project a proposed depth is multiplied
    // by the kN-to-tons factor here too); the analysis uses it as the design
    // load under METHOD 1.
    double designLoad_tons = 0.0;
    // The design-control value converted as a length; the shaft length
    // under METHOD 2.
    double proposedDepth_ft = 0.0;
    double FST = 1.0; // factor of safety, side friction
    double FSB = 1.0; // factor of safety, base
    VaryLength varyLength;
    Chart chart;
    std::vector<double> tzDepths_ft; // additional t-z curves (PrintTZCurves == 1)
    std::vector<Layer> layers;
    int rockLayerCount = 0; // layers of type 4, 6 or 7
};

// Depth of the bottom of the last layer as given (0 without layers).
double profileBottom_ft(const Project& project);

// True when any layer end carries an estimated value (the report then adds
// its "(*) ESTIMATED BY THE PROGRAM" note).
bool anyEstimated(const Project& project);

} // namespace qarvo::input
