// A measured test written as its file (test_file_reader.h): the header
// lines it has values for, the column row and one row per point, with
// commas between the columns and every number in its shortest exact form,
// so that reading the text gives the same test back.
#pragma once

#include "load_test.h"

#include <string>

namespace qarvo::loadtest {

std::string loadTestText(const LoadTest& test);

} // namespace qarvo::loadtest
