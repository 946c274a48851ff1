// The uncertain parameters a reliability analysis may vary: every value of
// a soil layer that the analysis reads for the layer's soil type, and two
// values of the project (the water table depth and the concrete modulus).
// Each has a short name for the variable table, a few longer names that
// read the same, the soil types that use it and the row of the range table
// that bounds it in the project's units.
#pragma once

#include "input/project_input.h"
#include "rules/value_ranges.h"

#include <string>
#include <string_view>

namespace qarvo::reliability {

// Where a parameter's value lives in the project as read.
enum class Place {
    LayerEnd,        // a value of both property records of a layer
    MethodParameter, // the alpha factor of clay and shale, top and bottom
    WaterTable,      // the profile record's water table depth
    ConcreteModulus, // the shaft record's Ec
};

struct Parameter {
    const char* name;    // as the result tables name it
    const char* aliases; // other names, separated by '|'
    Place place;
    double input::LayerEnd::*member; // for Place::LayerEnd
    unsigned soilTypes;              // bit k for soil type code k; 0 for project values
    rules::Field field;
};

// The parameter named `name` (case and blanks, underscores and hyphens
// between words do not matter); null when there is none.
const Parameter* findParameter(std::string_view name);

// "cu, N, phi, ..." for messages.
std::string parameterNames();

bool isProjectValue(const Parameter& parameter);
bool appliesTo(const Parameter& parameter, int soilType);
// "clay, shale" for messages.
std::string soilTypesUsing(const Parameter& parameter);
std::string soilTypeName(int soilType);

// The range-table row that bounds the parameter in a layer of `soilType`
// (weak rock bounds its rock modulus as a core modulus).
const rules::ValueRange& rangeOf(const Parameter& parameter, int soilType);

// The value at one end (0 top, 1 bottom) of layer `layer` (0-based); the
// project values have one end only and ignore `layer` and `end`.
double& valueAt(const Parameter& parameter, input::ProjectInput& project, std::size_t layer, int end);
double valueAt(const Parameter& parameter, const input::ProjectInput& project, std::size_t layer, int end);
// How many ends the parameter has: 2 for layer values, 1 for project values.
int endCount(const Parameter& parameter);

} // namespace qarvo::reliability
