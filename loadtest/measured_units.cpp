/*
 * Holds a fixed table of units, each with its dimension and its size in that dimension's base
 * unit. Lookups ignore letter case and accept either spelling. A conversion multiplies through the
 * base: into it by the source factor, out of it by the target factor.
 */
#include "measured_units.h"

#include "text_lines.h"

#include <stdexcept>

namespace qarvo::loadtest {

namespace {

// Exact definitions.
constexpr double kKNPerKip = 4.4482216152605;      // 1000 lbf
constexpr double kKNPerShortTon = 2.0 * kKNPerKip; // 2000 lbf
constexpr double kKNPerTonne = 9.80665;            // one tonne-force
constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerFoot = 12.0 * kMetresPerInch;
// One psi is one lbf per square inch: kip/1000 gives kN per lbf, and dividing by an inch squared
// in m² gives kN/m², that is kPa.
constexpr double kKPaPerPsi = kKNPerKip / 1000.0 / (kMetresPerInch * kMetresPerInch);

// clang-format off
constexpr MeasuredUnit kUnits[] = {
    // symbol   also      dimension             in kN, m, kN/m or kPa
    {"kN",     "",       Dimension::Load,      1.0},
    {"MN",     "",       Dimension::Load,      1000.0},
    {"kip",    "kips",   Dimension::Load,      kKNPerKip},
    {"ton",    "tons",   Dimension::Load,      kKNPerShortTon},
    {"tonne",  "tonnes", Dimension::Load,      kKNPerTonne},
    {"mm",     "",       Dimension::Length,    0.001},
    {"cm",     "",       Dimension::Length,    0.01},
    {"m",      "",       Dimension::Length,    1.0},
    {"in",     "",       Dimension::Length,    kMetresPerInch},
    {"ft",     "",       Dimension::Length,    kMetresPerFoot},
    {"kN/mm",  "",       Dimension::Stiffness, 1000.0},
    {"kN/m",   "",       Dimension::Stiffness, 1.0},
    {"MN/m",   "",       Dimension::Stiffness, 1000.0},
    {"kip/in", "",       Dimension::Stiffness, kKNPerKip / kMetresPerInch},
    {"kip/ft", "",       Dimension::Stiffness, kKNPerKip / kMetresPerFoot},
    {"kPa",    "",       Dimension::Modulus,   1.0},
    {"MPa",    "",       Dimension::Modulus,   1000.0},
    {"GPa",    "",       Dimension::Modulus,   1.0e6},
    {"psi",    "",       Dimension::Modulus,   kKPaPerPsi},
    {"ksi",    "",       Dimension::Modulus,   1000.0 * kKPaPerPsi},
};
// clang-format on

// Whatever the case of its letters: within a dimension no two units differ
// in case alone, and spreadsheets write "KN" and "IN".
bool spelledAs(const MeasuredUnit& unit, std::string_view text) {
    const std::string lower = lowerCase(text);
    return lowerCase(unit.symbol) == lower ||
           (!unit.otherSpelling.empty() && lowerCase(unit.otherSpelling) == lower);
}

const MeasuredUnit& unitNamed(std::string_view symbol) {
    // Searches every dimension. No two symbols or spellings in the table are equal once
    // lower-cased, so at most one unit can match.
    for (const MeasuredUnit& unit : kUnits)
        if (spelledAs(unit, symbol))
            return unit;
    throw std::invalid_argument("'" + std::string(symbol) + "' is not a unit of a load test");
}

} // namespace

const MeasuredUnit* findUnit(std::string_view text, Dimension dimension) {
    for (const MeasuredUnit& unit : kUnits)
        if (unit.dimension == dimension && spelledAs(unit, text))
            return &unit;
    return nullptr;
}

std::string unitSymbols(Dimension dimension) {
    std::string list;
    for (const MeasuredUnit& unit : kUnits)
        if (unit.dimension == dimension)
            list += (list.empty() ? "" : ", ") + std::string(unit.symbol);
    return list;
}

double converted(double value, std::string_view from, std::string_view to) {
    const MeasuredUnit& source = unitNamed(from);
    const MeasuredUnit& target = unitNamed(to);
    if (source.dimension != target.dimension)
        throw std::invalid_argument("'" + std::string(from) + "' cannot be converted into '" +
                                    std::string(to) + "'");
    // 100 kip to kN: 100 × 4.4482216152605 / 1 = 444.82…. 2 in to mm: 2 × 0.0254 / 0.001 = 50.8.
    return value * source.inBase / target.inBase;
}

bool isMetric(std::string_view lengthUnit) {
    // An exact, case-sensitive comparison, unlike findUnit: "MM" gives false.
    return lengthUnit == "mm" || lengthUnit == "cm" || lengthUnit == "m";
}

std::string_view projectLoadUnit(input::UnitSystem units) {
    return units == input::UnitSystem::SI ? "kN" : "ton";
}

std::string_view projectMovementUnit(input::UnitSystem units) {
    return units == input::UnitSystem::SI ? "m" : "in";
}

} // namespace qarvo::loadtest
