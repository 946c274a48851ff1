// Feeds arbitrary text to the reader of measured-test files: a fault has a
// line within the text, a column and a message; a test read has three points
// or more, the first at zero load, and reads back the same once written; its
// interpretation (and a bidirectional test's equivalent curve) completes.
#include "interpretation_text.h"
#include "test_file_reader.h"
#include "test_file_writer.h"
#include "test_interpretation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qarvo::loadtest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LoadTestRead read = readLoadTestText(text);
    if (read.test.has_value() == read.fault.has_value())
        __builtin_trap();
    if (read.fault) {
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (read.fault->line < 1 || read.fault->line > lines || read.fault->column < 0 ||
            read.fault->message.empty())
            __builtin_trap();
        return 0;
    }
    const LoadTest& test = *read.test;
    if (test.points.size() < 3 || test.points.front().load != 0.0)
        __builtin_trap();
    const LoadTestRead again = readLoadTestText(loadTestText(test));
    if (!again.test || !(*again.test == test))
        __builtin_trap();
    const TestInterpretation interpretation = interpretTest(test);
    if (interpretation.interpretation)
        interpretationJson(interpretation);
    else if (interpretation.curve.error.empty())
        __builtin_trap();
    return 0;
}
