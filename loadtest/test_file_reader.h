// The measured-test file: a text a user exports from a spreadsheet or a
// test report.
//
//   # name: TS-1 north abutment
//   # type: static
//   # width: 36 in
//   # stiffness: 11500 kip/in
//   load (kip), movement (in)
//   0, 0
//   50, 0.021
//
// Header lines start with "#" and give a key, a colon and a value: name and
// source (free text); type (static or bidirectional); width (the shaft's
// diameter), stiffness (AE/L), cell depth, modulus (E of the shaft) and
// weight above cell (W'), each a number with its unit, optionally followed
// by a remark in parentheses. The last three belong to bidirectional tests,
// which need the cell depth. Other lines starting with "#" are remarks.
//
// The first other line is the column row: each column's name with its unit
// in parentheses, "load" and "movement" (or "settlement", "displacement")
// for a static test, "load", "upward" and "downward" for a bidirectional one
// (the movements of the parts above and below the cell), in any order;
// every movement in one unit. A comma, a semicolon or a tab separates the
// columns, one of them throughout the file. The decimal separator is a
// point; with semicolons or tabs between the columns it may be a comma, the
// same one throughout. Then one row per point, in the order measured: at
// least three, the first at zero load, no load below zero. Movements written
// as negative numbers (all of a column at or below zero) are read as
// magnitudes, with a note.
//
// Units: load kN, MN, kip, ton (short ton), tonne; lengths and movements
// mm, cm, m, in, ft; stiffness kN/mm, kN/m, MN/m, kip/in, kip/ft; modulus
// kPa, MPa, GPa, psi, ksi; weight in a load unit. Values are kept in the
// units given.
//
// The first fault ends reading and is reported with its line and column.
#pragma once

#include "load_test.h"
#include "text_lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::loadtest {

struct LoadTestRead {
    std::optional<LoadTest> test; // none when there is a fault
    std::optional<TextFault> fault;
    std::vector<std::string> notes; // what reading assumed
};

LoadTestRead readLoadTestText(std::string_view text);

// The same from a file; a file that cannot be read is a fault at line 0.
// A test whose file gives no name is named after the file (its name without
// the extension), and the file's name is its source unless it gives one.
LoadTestRead readLoadTestFile(const std::string& path);

} // namespace qarvo::loadtest
