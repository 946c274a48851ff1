// The tests attached to one project, each under a name of its own: adding,
// renaming, removing and finding them. Names are compared without regard to
// the case of their letters, so that "TS-1" and "ts-1" are not two tests on
// one graph. Each operation refuses with a plain sentence and leaves the
// tests as they were.
#pragma once

#include "load_test.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::loadtest {

// What is wrong with `name` as the name of a test (empty, more than one
// line, blanks at either end, longer than 200 characters); none when it
// will do.
std::optional<std::string> nameFault(std::string_view name);

const LoadTest* findTest(const std::vector<LoadTest>& tests, std::string_view name);

// Each returns the reason it refused, or none when it did it.
std::optional<std::string> addTest(std::vector<LoadTest>& tests, LoadTest test);
std::optional<std::string> renameTest(std::vector<LoadTest>& tests, std::string_view name,
                                      std::string_view newName);
std::optional<std::string> removeTest(std::vector<LoadTest>& tests, std::string_view name);

} // namespace qarvo::loadtest
