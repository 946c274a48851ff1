/*
 * Keeps a project's tests in a vector, looked up by name with letter case ignored through the
 * shared testNamed. Each change runs all its checks first and then makes one vector operation, so
 * a refusal leaves the vector unchanged.
 */
#include "load_test_set.h"

#include "text_lines.h"

#include <algorithm>

namespace qarvo::loadtest {

namespace {

constexpr std::size_t kLongestName = 200;

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// The test of that name in `tests` (const or not), or its end.
template <typename Tests> auto testNamed(Tests& tests, std::string_view name) {
    // The wanted name is lower-cased once rather than on every comparison.
    const std::string wanted = lowerCase(name);
    return std::find_if(tests.begin(), tests.end(),
                        [&](const LoadTest& t) { return lowerCase(t.name) == wanted; });
}

} // namespace

std::optional<std::string> nameFault(std::string_view name) {
    // Checked first, so a name made only of blanks is reported as missing rather than as having
    // blanks at its ends.
    if (trimmed(name).empty())
        return "a test needs a name";
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "the name of a test is one line of text, without tabs";
    if (trimmed(name) != name)
        return "the name of a test has no blanks at its start or end";
    // The length is counted in chars of the view, so a letter taking several UTF-8 bytes counts as
    // more than one.
    if (name.size() > kLongestName)
        return "the name of a test has at most " + std::to_string(kLongestName) + " characters";
    return std::nullopt;
}

const LoadTest* findTest(const std::vector<LoadTest>& tests, std::string_view name) {
    const auto found = testNamed(tests, name);
    // The pointer points into the vector, so adding or removing a test can invalidate it.
    return found == tests.end() ? nullptr : &*found;
}

std::optional<std::string> addTest(std::vector<LoadTest>& tests, LoadTest test) {
    if (auto fault = nameFault(test.name))
        return fault;
    if (const auto other = testNamed(tests, test.name); other != tests.end())
        return "the project already has a test named " + quoted(other->name) +
               "; give this one another name";
    tests.push_back(std::move(test));
    return std::nullopt;
}

std::optional<std::string> renameTest(std::vector<LoadTest>& tests, std::string_view name,
                                      std::string_view newName) {
    const auto test = testNamed(tests, name);
    if (test == tests.end())
        return "the project has no test named " + quoted(name);
    if (auto fault = nameFault(newName))
        return fault;
    const auto other = testNamed(tests, newName);
    // A match on the test being renamed is allowed, so "ts-1" can become "TS-1".
    if (other != tests.end() && other != test)
        return "the project already has a test named " + quoted(other->name);
    test->name = std::string(newName);
    return std::nullopt;
}

std::optional<std::string> removeTest(std::vector<LoadTest>& tests, std::string_view name) {
    const auto test = testNamed(tests, name);
    if (test == tests.end())
        return "the project has no test named " + quoted(name);
    tests.erase(test);
    return std::nullopt;
}

} // namespace qarvo::loadtest
