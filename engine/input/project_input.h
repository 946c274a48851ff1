// The project data file as read, record by record, in the project's own
// units. Interpretation (unit conversion, defaults, estimates) comes after.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qarvo::input {

enum class UnitSystem { English = 1, SI = 2 };

// Control record.
struct ControlRecord {
    int METHOD = 2;         // 1 design load given, 2 shaft length given
    int KCYCL = 1;          // 1 compression, 2 uplift
    double RCYCL = 1.0;     // reduction factor for uplift side friction
    double PINC = 1.0;      // output depth increment
    int IMOD = 0;           // 1 modify sand tip resistance for diameter and embedment
    int NLRFD = 2;          // 1 LRFD, otherwise ASD
    int IPENT = 0;          // >= 1 multiple shaft lengths
    int IChart = 0;         // >= 1 design charts
    int UseElevation = 0;
    double ValElevation = 0.0;
    int PrintTZCurves = 0;  // 1 additional t-z curves at given depths
};

// Shaft record.
struct ShaftRecord {
    double DSTART = 0.0;  // minimum shaft diameter
    double DIALIM = 0.0;  // maximum shaft diameter
    double RATIO = 0.0;   // base (bell) to shaft diameter
    double BELANGL = 0.0; // angle of bell, degrees
    double TOPLENG = 0.0; // ignored top portion
    double BS = 0.0;      // ignored bottom portion
    double EPILE = 0.0;   // elastic modulus of the shaft concrete
};

// Profile record.
struct ProfileRecord {
    int layerCount = 0;
    double WTD = 0.0;            // water table depth
    double designControl = 0.0;  // LPD (METHOD 1) or PD (METHOD 2)
    double FST = 1.0;            // factor of safety, side
    double FSB = 1.0;            // factor of safety, base
};

struct VaryLengthRecord {
    double PDMIN = 0.0;
    double PDINCR = 0.0;
};

struct ChartRecord {
    double PDMIN = 0.0;
    double PDINCR = 0.0;
    double DIAMINCR = 0.0;
    std::vector<double> PDSETT;  // settlements of the design charts, 1..10 of them
};

// The values of one property record: one end (top or bottom) of a layer.
// Each soil type fills the fields its record holds and leaves the rest zero.
struct LayerEnd {
    double bearingCoefficientNc = 0.0;
    double unitWeight = 0.0;
    double frictionAngle = 0.0;
    double interfaceAngle = 0.0;
    double blowCount = 0.0;
    double cohesion = 0.0;
    double rockStrength = 0.0;
    double concreteStrength = 0.0;
    double discontinuitySpacing = 0.0;
    double discontinuityThickness = 0.0;
    double socketDiameter = 0.0;
    double elasticModulus = 0.0;   // intact rock or rock core
    double RQD = 0.0;
    double poissonRatio = 0.0;
    double youngModulus = 0.0;     // decomposed rock / gravel
    int interfaceCondition = 0;    // weak rock, 1..4
    double concreteSlump = 0.0;
    double interfaceFrictionAngle = 0.0;
    double beta = 0.0;             // gravelly sand and gravel
    double maxSideFriction = 0.0;
    double maxEndBearing = 0.0;
    double lrfdSideFactor = 1.0;
    double lrfdTipFactor = 1.0;
};

struct LayerRecord {
    int type = 0;              // soil type code 1..9
    double bottomDepth = 0.0;
    std::array<LayerEnd, 2> ends;  // [0] top, [1] bottom
    int sandMethod = 0;            // sand: 1 Ko, 2 beta, 3 Chen and Kulhawy
    std::array<double, 2> methodParameter{};  // Ko, beta or m (sand); alpha (clay, shale)
};

struct ProjectInput {
    std::string title;  // first 72 characters of the first line
    UnitSystem units = UnitSystem::English;
    ControlRecord control;
    ShaftRecord shaft;
    ProfileRecord profile;
    VaryLengthRecord varyLength;  // read when IPENT >= 1
    ChartRecord chart;            // read when IChart >= 1
    std::vector<LayerRecord> layers;
    std::vector<double> tzDepths;  // read when PrintTZCurves == 1
};

inline constexpr int kMaxLayers = 40;
inline constexpr int kMaxChartSettlements = 10;
inline constexpr int kMaxTzDepths = 50;
inline constexpr int kControlValues = 11;

class DataFileReader;

// Reads every record of the data file in file order by the shared grammar;
// the physical ranges of the values are not checked. Throws DataFileError.
ProjectInput readProjectValues(DataFileReader& reader);
// Reads every record and then refuses the first value, in file order, that
// lies outside its physical range. Throws DataFileError.
ProjectInput readProject(DataFileReader& reader);

} // namespace qarvo::input
