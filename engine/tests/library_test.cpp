// Loads the built engine library the way a host does and calls its entry.
#include "run_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <clocale>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <regex>

using namespace qarvo::test;
namespace fs = std::filesystem;

namespace {

using Entry = std::int32_t (*)(std::int32_t);

// Holds one dlopen handle for the object's lifetime. The handle stays null when loading fails, and
// the members then return null instead of calling dlsym or dlclose.
class EngineLibrary {
public:
    // RTLD_NOW resolves every symbol at load, so an unresolved dependency fails here instead of at
    // the first call. RTLD_LOCAL keeps the library's symbols out of the global scope.
    EngineLibrary() : handle_(dlopen(QARVO_ENGINE_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    ~EngineLibrary() {
        if (handle_)
            dlclose(handle_);
    }
    // Looks the entry up again on each call. Both a null handle and a missing symbol give nullptr.
    Entry entry() const { return handle_ ? reinterpret_cast<Entry>(dlsym(handle_, "IQARVO")) : nullptr; }
    void* handle() const { return handle_; }

private:
    void* handle_;
};

// The four files that a successful request 8 must leave in the run folder.
const char* const kOutputs[] = {".kv8o", ".kv8p", ".kv8r", ".kv8z"};

} // namespace

TEST(EngineLibrary, RefusesEveryRequestButEightAndTouchesNothing) {
    EngineLibrary lib;
    ASSERT_NE(lib.handle(), nullptr) << dlerror();
    const Entry iqarvo = lib.entry();
    ASSERT_NE(iqarvo, nullptr);
    RunFolder folder;
    folder.useProject(exampleProject("sand-over-clay.kv8d"));
    folder.writeNames();
    // The entry count taken before the refused requests; it must be unchanged after them.
    const auto before = std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator());
    // The values sit next to 8 and far from it, negative included; each must return 1.
    for (std::int32_t request : {0, 7, 9, -8, 1000})
        EXPECT_EQ(iqarvo(request), 1) << request;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), before);
    EXPECT_EQ(iqarvo(8), 0);
    for (const char* ext : kOutputs)
        EXPECT_TRUE(fs::exists(folder.file(ext))) << ext;
}

TEST(EngineLibrary, ExportsNoOtherSymbol) {
    EngineLibrary lib;
    ASSERT_NE(lib.handle(), nullptr);
    // Names of the engine's own code must not be reachable from a host.
    EXPECT_EQ(dlsym(lib.handle(), "_ZN5qarvo5entry10performRunERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKSt8functionIFSt2tmvEE"), nullptr);
}

// The host process may use a comma as its decimal separator (the GUI runs
// with the user's locale); the engine's files always use a point.
TEST(EngineLibrary, WritesPointDecimalsUnderACommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The string returned by setlocale may be overwritten by the next setlocale call, so it is
    // copied before the locale is switched.
    const std::string saved = previous ? previous : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps";
    // Both the C locale and the C++ global locale are switched, so printf-style and stream
    // formatting both use the comma.
    std::locale::global(std::locale("de_DE.UTF-8"));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
    EXPECT_STREQ(buffer, "2,5") << "the comma locale is not in force";

    EngineLibrary lib;
    ASSERT_NE(lib.entry(), nullptr);
    for (const char* project : {"sand-over-clay.kv8d", "rock-socket-si.kv8d"}) {
        RunFolder folder;
        folder.useProject(exampleProject(project));
        folder.writeNames();
        EXPECT_EQ(lib.entry()(8), 0) << project;
        // Matches a comma between two digits, as in "2,5". Commas followed by blanks do not match.
        const std::regex commaDecimal("[0-9],[0-9]");
        for (const char* ext : kOutputs)
            EXPECT_FALSE(std::regex_search(readFile(folder.file(ext)), commaDecimal)) << project << ext;
    }
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, saved.c_str());
}
