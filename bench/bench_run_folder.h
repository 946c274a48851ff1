// A scratch folder for a benchmark's whole runs, made the current folder:
// it holds a copy of the project as NAME.kv8d and the names.dat that runs it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace qarvo::bench {

inline std::filesystem::path runFolder(const std::filesystem::path& project, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("qarvo-bench-" + name);
    fs::create_directories(folder);
    fs::copy_file(project, folder / (name + ".kv8d"), fs::copy_options::overwrite_existing);
    fs::current_path(folder);
    std::ofstream names("names.dat");
    names << "2017.8.8\n";
    for (const char* ext : {".kv8d", ".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"})
        names << (folder / (name + ext)).string() << "\n";
    return folder;
}

} // namespace qarvo::bench
