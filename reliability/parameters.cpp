/*
 * Holds the table of parameters a reliability analysis may vary and finds them by name after
 * folding case and separators. It tells which soil types use each one and reaches each value
 * inside a ProjectInput by its place: a layer-end member pointer, a layer's method parameter, or
 * one of two project fields. Soil types are codes 1 to 9, and each parameter's set of them is a
 * bit mask built by types().
 */
#include "parameters.h"

#include "input/soil_type.h"

#include <array>
#include <cctype>

namespace qarvo::reliability {

namespace {

using input::LayerEnd;
using rules::Field;

// Bit k stands for soil type code k: types({2, 3}) gives 4 | 8 = 12.
constexpr unsigned types(std::initializer_list<int> codes) {
    unsigned bits = 0;
    for (int code : codes)
        bits |= 1u << code;
    return bits;
}

constexpr unsigned kSoils = types({1, 2, 3, 5, 8, 9}); // the types with a unit weight
constexpr unsigned kClays = types({2, 3});
constexpr unsigned kRocks = types({4, 6, 7});
constexpr unsigned kEveryType = types({1, 2, 3, 4, 5, 6, 7, 8, 9});

// clang-format off
const std::array kParameters = {
    Parameter{"cu", "undrained shear strength|cohesion|su", Place::LayerEnd, &LayerEnd::cohesion, kClays, Field::Cohesion},
    Parameter{"N", "blow count|spt n|spt", Place::LayerEnd, &LayerEnd::blowCount, kSoils, Field::BlowCount},
    Parameter{"phi", "friction angle|φ", Place::LayerEnd, &LayerEnd::frictionAngle, types({1}), Field::FrictionAngle},
    Parameter{"delta", "interface angle|δ", Place::LayerEnd, &LayerEnd::interfaceAngle, types({1}), Field::InterfaceAngle},
    Parameter{"unit weight", "gamma|γ|total unit weight", Place::LayerEnd, &LayerEnd::unitWeight, kSoils, Field::UnitWeight},
    Parameter{"Nc", "bearing capacity coefficient", Place::LayerEnd, &LayerEnd::bearingCoefficientNc, kClays, Field::BearingCoefficient},
    Parameter{"alpha", "α|alpha factor", Place::MethodParameter, nullptr, kClays, Field::Alpha},
    Parameter{"qu", "rock strength|rock compressive strength", Place::LayerEnd, &LayerEnd::rockStrength, kRocks, Field::RockStrength},
    Parameter{"rock modulus", "em|elastic modulus|rock mass modulus", Place::LayerEnd, &LayerEnd::elasticModulus, kRocks, Field::RockModulus},
    Parameter{"RQD", "", Place::LayerEnd, &LayerEnd::RQD, kRocks, Field::RQD},
    Parameter{"E", "young's modulus|young modulus", Place::LayerEnd, &LayerEnd::youngModulus, types({5}), Field::YoungModulus},
    Parameter{"poisson", "poisson's ratio|poisson ratio|nu", Place::LayerEnd, &LayerEnd::poissonRatio, types({5}), Field::PoissonRatio},
    Parameter{"beta", "β", Place::LayerEnd, &LayerEnd::beta, types({8, 9}), Field::GravelBeta},
    Parameter{"fmax", "maximum side friction|max side friction", Place::LayerEnd, &LayerEnd::maxSideFriction, kEveryType, Field::MaxSideFriction},
    Parameter{"qmax", "maximum end bearing|max end bearing", Place::LayerEnd, &LayerEnd::maxEndBearing, kEveryType, Field::MaxEndBearing},
    Parameter{"water table", "wtd|water table depth", Place::WaterTable, nullptr, 0, Field::WaterTable},
    Parameter{"Ec", "concrete modulus|epile", Place::ConcreteModulus, nullptr, 0, Field::ConcreteModulus},
};
// clang-format on

// Lower-case ASCII letters, one blank between words.
std::string folded(std::string_view text) {
    std::string out;
    bool gap = false;
    for (char c : text) {
        // Blanks, tabs, underscores and hyphens all mark one gap, written as a single blank only
        // before the next letter, so leading and trailing ones vanish: "  Blow_Count - " becomes
        // "blow count".
        if (c == ' ' || c == '_' || c == '-' || c == '\t') {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out += ' ';
        gap = false;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// name arrives already folded; the parameter's name and each alias are folded the same way before
// comparing.
bool answersTo(const Parameter& p, const std::string& name) {
    if (folded(p.name) == name)
        return true;
    std::string_view aliases = p.aliases;
    // Aliases are split on '|', with the last piece running to the end; an empty alias string, as
    // RQD has, skips the loop.
    while (!aliases.empty()) {
        const std::size_t bar = aliases.find('|');
        if (folded(aliases.substr(0, bar)) == name)
            return true;
        aliases = bar == std::string_view::npos ? std::string_view() : aliases.substr(bar + 1);
    }
    return false;
}

} // namespace

// The first row in table order whose name or any alias folds to the wanted text wins, so the row
// order settles any clash.
const Parameter* findParameter(std::string_view name) {
    const std::string wanted = folded(name);
    for (const Parameter& p : kParameters)
        if (answersTo(p, wanted))
            return &p;
    return nullptr;
}

std::string parameterNames() {
    std::string names;
    for (const Parameter& p : kParameters)
        names += (names.empty() ? "" : ", ") + std::string(p.name);
    return names;
}

bool isProjectValue(const Parameter& parameter) {
    return parameter.place == Place::WaterTable || parameter.place == Place::ConcreteModulus;
}

bool appliesTo(const Parameter& parameter, int soilType) {
    // The range check comes before the shift, so codes outside 1 to 9 are refused rather than
    // shifted out of range.
    return soilType >= 1 && soilType <= 9 && (parameter.soilTypes & (1u << soilType)) != 0;
}

std::string soilTypeName(int soilType) {
    // Index 0 is unused; codes 4 and 7 share the name strong rock.
    static constexpr std::array<const char*, 10> kNames = {
        "", "sand", "clay", "shale", "strong rock", "decomposed rock", "weak rock",
        "strong rock", "gravelly sand", "gravel"};
    return soilType >= 1 && soilType <= 9 ? kNames[static_cast<std::size_t>(soilType)] : "unknown soil";
}

std::string soilTypesUsing(const Parameter& parameter) {
    std::string names;
    for (int type = 1; type <= 9; ++type) {
        const std::string name = soilTypeName(type);
        // A name already in the text is not added again, so the shared strong rock appears once
        // for kRocks.
        if (appliesTo(parameter, type) && names.find(name) == std::string::npos)
            names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

const rules::ValueRange& rangeOf(const Parameter& parameter, int soilType) {
    // Weak rock reads this bound from the RockCoreModulus row.
    if (parameter.field == Field::RockModulus && soilType == input::kWeakRock)
        return rules::valueRange(Field::RockCoreModulus);
    return rules::valueRange(parameter.field);
}

namespace {

// The value's place in a project, writable or not as the project is.
template <class ProjectInput>
auto& placeOf(const Parameter& parameter, ProjectInput& project, std::size_t layer, int end) {
    const auto e = static_cast<std::size_t>(end);
    // Instantiated for const and non-const projects, so auto& becomes const double& or double& and
    // both valueAt overloads share one switch; project values ignore layer and end.
    switch (parameter.place) {
    case Place::WaterTable: return project.profile.WTD;
    case Place::ConcreteModulus: return project.shaft.EPILE;
    // layer must be a valid index into project.layers and end 0 or 1; neither is checked here.
    case Place::MethodParameter: return project.layers[layer].methodParameter[e];
    case Place::LayerEnd: break;
    }
    // Every LayerEnd row of the table supplies a member pointer, applied here to the chosen end.
    return project.layers[layer].ends[e].*parameter.member;
}

} // namespace

double& valueAt(const Parameter& parameter, input::ProjectInput& project, std::size_t layer, int end) {
    // Returns a reference into project, so writing through it changes that project's value.
    return placeOf(parameter, project, layer, end);
}

double valueAt(const Parameter& parameter, const input::ProjectInput& project, std::size_t layer, int end) {
    // Returns a copy of the value.
    return placeOf(parameter, project, layer, end);
}

int endCount(const Parameter& parameter) {
    // One end for project values matches the single slot placeOf uses for them.
    return isProjectValue(parameter) ? 1 : 2;
}

} // namespace qarvo::reliability
