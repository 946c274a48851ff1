// The physical range of every value of a project, in one table that the
// engine checks when it reads a project data file and that the desktop
// program's numeric entries check while the user types. A value outside its
// range cannot be analysed: either the arithmetic would leave finite numbers
// or the value has no meaning for its field.
//
// Each row gives the bounds in English units and in SI units (each in the
// unit the project file and the dialogs use for that system), whether each
// bound itself is allowed, and which value stands for "not given" when that
// value lies outside the bounds: 0 for limits and estimated parameters, or
// any value up to 0 for the factors of safety (1 is used instead).
#pragma once

#include <cstddef>
#include <string>

namespace qarvo::rules {

enum class System { English = 1, SI = 2 };

enum class Field : int {
    // unit and control records
    UnitSystem, Method, Loading, UpliftReduction, OutputIncrement, SandTipModification,
    DesignMethod, VaryLengthSwitch, ChartSwitch, ElevationSwitch, TopElevation, TzCurvesSwitch,
    // shaft record
    MinimumDiameter, MaximumDiameter, BellRatio, BellAngle, IgnoredTop, IgnoredBottom,
    ConcreteModulus,
    // profile record and the records of lengths and charts
    LayerCount, WaterTable, DesignLoad, ShaftLength, SideSafetyFactor, BaseSafetyFactor,
    ShortestLength, LengthIncrement, ChartShortestLength, ChartLengthIncrement,
    DiameterIncrement, ChartSettlementCount, ChartSettlement,
    // layer blocks
    SoilType, LayerBottom, BearingCoefficient, UnitWeight, FrictionAngle, InterfaceAngle,
    BlowCount, Cohesion, RockStrength, ConcreteStrength, DiscontinuitySpacing,
    DiscontinuityThickness, SocketDiameter, RockModulus, RockCoreModulus, RQD, PoissonRatio,
    YoungModulus, InterfaceCondition, ConcreteSlump, InterfaceFrictionAngle, GravelBeta,
    MaxSideFriction, MaxEndBearing, LrfdSideFactor, LrfdTipFactor, SandMethod, Ko, SandBeta,
    StressExponent, Alpha,
    // t-z depth block
    TzDepthCount, TzDepth,
};

// Which value, outside the bounds, still stands for "not given".
enum class Marker {
    None,
    Zero,        // exactly 0
    ZeroOrBelow, // 0 or any negative value
};

struct Bounds {
    double min;
    double max;
};

struct ValueRange {
    Field field;
    const char* name;       // as messages name the value
    bool integer;           // a whole number
    Bounds english;
    Bounds si;
    const char* englishUnit; // empty when dimensionless
    const char* siUnit;
    bool minIncluded;
    bool maxIncluded;
    Marker marker;
    const char* markerMeans; // what the marker value means; empty without marker
};

namespace detail {
// Unit texts.
inline constexpr const char* kNone = "";
inline constexpr const char* kFt = "ft";
inline constexpr const char* kM = "m";
inline constexpr const char* kIn = "in";
inline constexpr const char* kPcf = "lb/ft^3";
inline constexpr const char* kKnM3 = "kN/m^3";
inline constexpr const char* kPsf = "lb/ft^2";
inline constexpr const char* kKPa = "kN/m^2";
inline constexpr const char* kPsi = "lb/in^2";
inline constexpr const char* kTons = "tons";
inline constexpr const char* kKn = "kN";
inline constexpr const char* kDeg = "degrees";

// Bounds shared by many rows (English, SI).
inline constexpr Bounds kDepthFt{0.0, 1000.0};
inline constexpr Bounds kDepthM{0.0, 300.0};
inline constexpr Bounds kDiameterFt{0.0, 50.0};
inline constexpr Bounds kDiameterM{0.0, 15.0};
inline constexpr Bounds kStressPsf{0.0, 1e8};
inline constexpr Bounds kStressKPa{0.0, 4.7e6}; // 1e8 lb/ft^2 is 4.79e6 kN/m^2
inline constexpr Bounds kModulusPsi{0.0, 1e9};
inline constexpr Bounds kModulusKPa{0.0, 6.89e9}; // 1e9 lb/in^2 is 6.895e9 kN/m^2
inline constexpr Bounds kAngle{0.0, 60.0};
inline constexpr Bounds kCoefficient{0.0, 10.0};
inline constexpr Bounds kSwitch{0.0, 1.0};

constexpr ValueRange real(Field f, const char* name, Bounds en, Bounds si, const char* enUnit,
                          const char* siUnit, Marker marker = Marker::None, const char* means = "") {
    return {f, name, false, en, si, enUnit, siUnit, true, true, marker, means};
}
constexpr ValueRange ratio(Field f, const char* name, Bounds both, Marker marker = Marker::None,
                           const char* means = "") {
    return real(f, name, both, both, kNone, kNone, marker, means);
}
constexpr ValueRange whole(Field f, const char* name, double min, double max) {
    return {f, name, true, {min, max}, {min, max}, kNone, kNone, true, true, Marker::None, ""};
}
// Positive: the lower bound itself is not allowed.
constexpr ValueRange positive(ValueRange row) {
    row.minIncluded = false;
    return row;
}
} // namespace detail

// clang-format off
inline constexpr ValueRange kValueRanges[] = {
    detail::whole(Field::UnitSystem, "unit system", 1, 2),
    detail::whole(Field::Method, "design control METHOD", 1, 2),
    detail::whole(Field::Loading, "type of loading KCYCL", 1, 2),
    detail::ratio(Field::UpliftReduction, "uplift reduction factor RCYCL", {0.0, 1.0}),
    detail::real(Field::OutputIncrement, "output depth increment PINC", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::whole(Field::SandTipModification, "sand tip modification IMOD", 0, 1),
    detail::whole(Field::DesignMethod, "design method NLRFD", 1, 2),
    detail::whole(Field::VaryLengthSwitch, "multiple lengths switch IPENT", 0, 1),
    detail::whole(Field::ChartSwitch, "design charts switch IChart", 0, 1),
    detail::whole(Field::ElevationSwitch, "elevation switch UseElevation", 0, 1),
    detail::real(Field::TopElevation, "top elevation ValElevation", {-100000.0, 100000.0}, {-30000.0, 30000.0}, detail::kFt, detail::kM),
    detail::whole(Field::TzCurvesSwitch, "additional t-z curves switch PrintTZCurves", 0, 1),

    detail::real(Field::MinimumDiameter, "minimum shaft diameter DSTART", {0.001, 50.0}, {0.001, 15.0}, detail::kFt, detail::kM),
    detail::real(Field::MaximumDiameter, "maximum shaft diameter DIALIM", detail::kDiameterFt, detail::kDiameterM, detail::kFt, detail::kM, Marker::Zero, "the same as the minimum"),
    detail::ratio(Field::BellRatio, "base to shaft diameter ratio RATIO", {0.0, 10.0}, Marker::Zero, "a straight shaft"),
    detail::real(Field::BellAngle, "angle of bell BELANGL", {0.0, 90.0}, {0.0, 90.0}, detail::kDeg, detail::kDeg, Marker::Zero, "a straight shaft"),
    detail::real(Field::IgnoredTop, "ignored top portion TOPLENG", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::real(Field::IgnoredBottom, "ignored bottom portion BS", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::positive(detail::real(Field::ConcreteModulus, "concrete modulus EPILE", detail::kModulusPsi, detail::kModulusKPa, detail::kPsi, detail::kKPa)),

    detail::whole(Field::LayerCount, "number of layers", 0, 40),
    detail::real(Field::WaterTable, "water table depth WTD", {-1000.0, 1000.0}, {-300.0, 300.0}, detail::kFt, detail::kM),
    detail::real(Field::DesignLoad, "design load LPD", {0.0, 1e6}, {0.0, 8.9e6}, detail::kTons, detail::kKn),
    detail::real(Field::ShaftLength, "shaft length", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::ratio(Field::SideSafetyFactor, "factor of safety for side friction FST", {0.1, 1000.0}, Marker::ZeroOrBelow, "1"),
    detail::ratio(Field::BaseSafetyFactor, "factor of safety for base FSB", {0.1, 1000.0}, Marker::ZeroOrBelow, "1"),
    detail::real(Field::ShortestLength, "minimum shaft length PDMIN", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM, Marker::Zero, "0.7 times the design-control value"),
    detail::real(Field::LengthIncrement, "shaft length increment PDINCR", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM, Marker::Zero, "3 ft or 1 m"),
    detail::real(Field::ChartShortestLength, "design chart minimum length PDMIN", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM, Marker::Zero, "0.3 times the design-control value"),
    detail::real(Field::ChartLengthIncrement, "design chart length increment PDINCR", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM, Marker::Zero, "3 ft or 1 m"),
    detail::real(Field::DiameterIncrement, "design chart diameter increment DIAMINCR", detail::kDiameterFt, detail::kDiameterM, detail::kFt, detail::kM, Marker::Zero, "0.5 ft or 0.15 m"),
    detail::whole(Field::ChartSettlementCount, "number of chart settlements NPOINTPD", 1, 10),
    detail::real(Field::ChartSettlement, "chart settlement PDSETT", {0.0, 1000.0}, {0.0, 25.0}, detail::kIn, detail::kM),

    detail::whole(Field::SoilType, "soil type code", 1, 9),
    detail::real(Field::LayerBottom, "depth of the layer bottom", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::ratio(Field::BearingCoefficient, "bearing capacity coefficient Nc", {0.0, 100.0}, Marker::Zero, "estimated"),
    detail::positive(detail::real(Field::UnitWeight, "total unit weight", {0.0, 200.0}, {0.0, 31.4}, detail::kPcf, detail::kKnM3)),
    detail::real(Field::FrictionAngle, "friction angle", detail::kAngle, detail::kAngle, detail::kDeg, detail::kDeg, Marker::Zero, "estimated from the blow count"),
    detail::real(Field::InterfaceAngle, "interface angle", detail::kAngle, detail::kAngle, detail::kDeg, detail::kDeg, Marker::Zero, "the friction angle"),
    detail::whole(Field::BlowCount, "blow count", 0, 1000),
    detail::real(Field::Cohesion, "undrained shear strength", {0.0, 1e7}, {0.0, 4.7e5}, detail::kPsf, detail::kKPa),
    detail::real(Field::RockStrength, "rock compressive strength", detail::kStressPsf, detail::kStressKPa, detail::kPsf, detail::kKPa),
    detail::real(Field::ConcreteStrength, "concrete compressive strength", detail::kStressPsf, detail::kStressKPa, detail::kPsf, detail::kKPa),
    detail::real(Field::DiscontinuitySpacing, "discontinuity spacing", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::real(Field::DiscontinuityThickness, "discontinuity thickness", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
    detail::real(Field::SocketDiameter, "socket diameter", detail::kDiameterFt, detail::kDiameterM, detail::kFt, detail::kM),
    detail::real(Field::RockModulus, "elastic modulus of intact rock", detail::kModulusPsi, detail::kModulusKPa, detail::kPsi, detail::kKPa),
    detail::real(Field::RockCoreModulus, "elastic modulus of rock core", detail::kModulusPsi, detail::kModulusKPa, detail::kPsi, detail::kKPa),
    detail::ratio(Field::RQD, "RQD", {0.0, 100.0}),
    detail::ratio(Field::PoissonRatio, "Poisson's ratio", {0.0, 0.5}),
    detail::real(Field::YoungModulus, "Young's modulus", detail::kModulusPsi, detail::kModulusKPa, detail::kPsi, detail::kKPa, Marker::Zero, "estimated from the blow count"),
    detail::whole(Field::InterfaceCondition, "interface condition index", 1, 4),
    detail::real(Field::ConcreteSlump, "concrete slump", {0.0, 100.0}, {0.0, 2.5}, detail::kIn, detail::kM),
    detail::real(Field::InterfaceFrictionAngle, "interface friction angle", detail::kAngle, detail::kAngle, detail::kDeg, detail::kDeg),
    detail::ratio(Field::GravelBeta, "beta", detail::kCoefficient, Marker::Zero, "estimated"),
    detail::real(Field::MaxSideFriction, "maximum side friction", detail::kStressPsf, detail::kStressKPa, detail::kPsf, detail::kKPa, Marker::Zero, "no limit"),
    detail::real(Field::MaxEndBearing, "maximum end bearing", detail::kStressPsf, detail::kStressKPa, detail::kPsf, detail::kKPa, Marker::Zero, "no limit"),
    detail::positive(detail::ratio(Field::LrfdSideFactor, "LRFD side resistance factor", {0.0, 1.0})),
    detail::positive(detail::ratio(Field::LrfdTipFactor, "LRFD tip resistance factor", {0.0, 1.0})),
    detail::whole(Field::SandMethod, "sand side friction method", 1, 3),
    detail::ratio(Field::Ko, "coefficient of lateral earth pressure Ko", detail::kCoefficient),
    detail::ratio(Field::SandBeta, "sand beta", detail::kCoefficient, Marker::Zero, "estimated from the depth"),
    detail::ratio(Field::StressExponent, "preconsolidation stress exponent m", {0.0, 2.0}),
    detail::ratio(Field::Alpha, "alpha factor", detail::kCoefficient, Marker::Zero, "estimated from the shear strength"),

    detail::whole(Field::TzDepthCount, "number of additional t-z depths", 0, 50),
    detail::real(Field::TzDepth, "additional t-z depth", detail::kDepthFt, detail::kDepthM, detail::kFt, detail::kM),
};
// clang-format on

inline constexpr std::size_t kFieldCount = sizeof kValueRanges / sizeof kValueRanges[0];

constexpr bool rowsInFieldOrder() {
    for (std::size_t i = 0; i < kFieldCount; ++i)
        if (static_cast<std::size_t>(kValueRanges[i].field) != i)
            return false;
    return true;
}
static_assert(rowsInFieldOrder(), "one row per field, in the order of Field");

constexpr const ValueRange& valueRange(Field field) {
    return kValueRanges[static_cast<std::size_t>(field)];
}

constexpr const Bounds& boundsIn(const ValueRange& row, System system) {
    return system == System::SI ? row.si : row.english;
}

constexpr const char* unitIn(const ValueRange& row, System system) {
    return system == System::SI ? row.siUnit : row.englishUnit;
}

constexpr bool isMarker(const ValueRange& row, double value) {
    return (row.marker == Marker::Zero && value == 0.0) || (row.marker == Marker::ZeroOrBelow && value <= 0.0);
}

// True when `value` may stand in a project of `system`.
constexpr bool isWithinRange(const ValueRange& row, System system, double value) {
    if (isMarker(row, value))
        return true;
    const Bounds& b = boundsIn(row, system);
    const bool aboveMin = row.minIncluded ? value >= b.min : value > b.min;
    const bool belowMax = row.maxIncluded ? value <= b.max : value < b.max;
    return aboveMin && belowMax;
}

// What the value must be, as a message ends: "from 0 to 1000 ft",
// "above 0 and at most 200 lb/ft^3", "0 (no limit) or from 0.1 to 10".
std::string rangeText(const ValueRange& row, System system);

// A whole message: "the total unit weight is 250; it must be above 0 and
// at most 200 lb/ft^3".
std::string outOfRangeText(const ValueRange& row, System system, double value);

// A number as messages show it: the shortest text that reads back exactly.
std::string numberText(double value);

} // namespace qarvo::rules
