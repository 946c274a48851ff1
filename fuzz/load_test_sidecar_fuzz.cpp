// Feeds arbitrary text to the reader of the load tests kept beside a
// project (NAME.kv8m): a fault has a line within the text and a message;
// tests read have names of their own and read back the same once written.
#include "load_test_set.h"
#include "sidecar_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qarvo::loadtest;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SidecarRead read = readSidecarText(text);
    if (read.fault) {
        const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        if (!read.tests.empty() || read.fault->line < 1 || read.fault->line > lines ||
            read.fault->column < 0 || read.fault->message.empty())
            __builtin_trap();
        return 0;
    }
    for (const LoadTest& test : read.tests)
        if (nameFault(test.name) || findTest(read.tests, test.name) != &test)
            __builtin_trap();
    const SidecarRead again = readSidecarText(sidecarText(read.tests));
    if (again.fault || again.tests != read.tests)
        __builtin_trap();
    return 0;
}
