// A test's interpretation for people and for scripts. Point numbers count
// from 1 along the interpreted curve: the file's points for a static test,
// the points of the equivalent curve for a bidirectional one.
#pragma once

#include "load_test.h"
#include "test_interpretation.h"

#include <string>

namespace qarvo::loadtest {

// One object, in the test's units:
//   {"units": {"load": "kip", "movement": "in"},
//    "davisson": {"load": 512.3, "movement": 0.652} or null (not reached,
//    or not computed), "offset_d30": ..., "five_percent": ...,
//    "chin": {"load": 702.1 or null, "r2": 0.998 or null, "points": [6, 7]},
//    "decourt": ..., "hansen80": ...,
//    "equivalent": [[load, movement], ...] (bidirectional tests only)}
std::string interpretationJson(const TestInterpretation& interpretation);

// A table of the criteria with the load, movement, r² and points of each,
// what was not reached or not computed and why, and the notes.
std::string interpretationTable(const LoadTest& test, const TestInterpretation& interpretation);

// "1-4, 6": the 0-based points as 1-based numbers, runs joined.
std::string pointRanges(const std::vector<std::size_t>& points);

} // namespace qarvo::loadtest
