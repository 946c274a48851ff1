// The analysis' results as Python objects: per case its shaft, its capacity
// table as NumPy arrays and its load-settlement passes, in the project's
// units as the report gives them (English: ft, cu yd, tons, in; SI: m, m3,
// kN, m), and the messages as dictionaries.
#pragma once

#include "api/analysis.h"

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

namespace qarvo::python {

struct CaseObject {
    int number = 0;
    double diameter = 0.0;
    double baseDiameter = 0.0;
    double length = 0.0;
    bool lengthFound = true;
    int code = 0;
    pybind11::dict capacity;    // name: NumPy array, one value per depth
    pybind11::dict settlement;  // pass name: {top_load, top_movement, tip_load, tip_movement}
};

struct ResultsObject {
    int code = 0;
    std::string meaning;
    pybind11::list warnings;  // dicts: kind, case, layer, depth, text
    std::vector<CaseObject> cases;

    // One plain dict per case and depth: the case's number, diameter and
    // length, then every capacity column at that depth.
    pybind11::list records() const;
};

// `readWarnings`: what the reading of the project replaced or estimated,
// which come first.
ResultsObject resultsObject(const api::RunResults& results, const api::Project& project,
                            const std::vector<output::RunMessage>& readWarnings);

} // namespace qarvo::python
