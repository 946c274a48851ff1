// The load tests attached to a project, kept beside it as NAME.kv8m (the
// project NAME.kv8d itself does not change), so that the project's folder
// holds the measured points themselves:
//
//   qarvo load tests, layout 1
//
//   test
//   # name: TS-1 north abutment
//   # source: ts-1.csv
//   # type: static
//   # width: 36 in
//   load (kip), movement (in)
//   0, 0
//   50, 0.021
//   ...
//   end test
//
// The first line names the layout; a later layout is refused with a message
// that a newer version wrote it. Each test stands between a line "test" and
// a line "end test", written as its measured-test file (test_file_writer.h),
// with a name of its own. Blank lines and lines starting with "#" may stand
// between the tests. The first fault ends reading and is reported with its
// line and column in the whole file.
//
// The text is written whole by the caller, atomically as the project is
// (a temporary file renamed over the old one).
#pragma once

#include "load_test.h"
#include "text_lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::loadtest {

inline constexpr int kSidecarLayout = 1;

// NAME.kv8m beside NAME.kv8d.
std::string sidecarPath(const std::string& projectPath);

struct SidecarRead {
    std::vector<LoadTest> tests; // none when there is a fault
    std::optional<TextFault> fault;
};

SidecarRead readSidecarText(std::string_view text);
// The same from the file; a project without the file has no tests, a file
// that cannot be read is a fault at line 0.
SidecarRead readSidecarFile(const std::string& path);

std::string sidecarText(const std::vector<LoadTest>& tests);

} // namespace qarvo::loadtest
