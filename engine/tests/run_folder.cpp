/*
 * Gives each test a fresh temporary folder that is the current directory while the RunFolder
 * lives, so a run's relative names such as names.dat resolve there; the destructor goes back to
 * the previous directory and deletes the folder. Every project file is "shaft" plus an extension
 * inside it, and names.dat lists those absolute paths in a fixed order after the version. The file
 * helpers read and write bytes unchanged, so CRLF line endings pass through as written.
 */
#include "run_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace qarvo::test {

namespace fs = std::filesystem;

RunFolder::RunFolder() : previous_(fs::current_path()) {
    std::random_device seed;
    // A random number in the name makes it unlikely that tests running at the same time share a
    // folder.
    dir_ = fs::temp_directory_path() / ("qarvo-test-" + std::to_string(seed()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
}

RunFolder::~RunFolder() {
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing, and the folder is left before it
    // is removed.
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

std::string RunFolder::file(const std::string& extension) const {
    return (dir_ / ("shaft" + extension)).string();
}

void RunFolder::writeNames(const std::string& version) const {
    // Ten CRLF lines: index 0 is the version, 1 the data file, then .kv8o, .kv8p, .kv8r, .kv8z,
    // .kv8w, .kv8t, .kv8q and .kv8l at 2 to 9.
    std::string text = version + "\r\n";
    for (const char* ext : {".kv8d", ".kv8o", ".kv8p", ".kv8r", ".kv8z", ".kv8w", ".kv8t", ".kv8q", ".kv8l"})
        text += file(ext) + "\r\n";
    writeFile(dir_ / "names.dat", text);
}

void RunFolder::setNamesLine(std::size_t index, const std::string& text) const {
    std::vector<std::string> lines = readLines(dir_ / "names.dat");
    // An index past the end pads with empty lines, so index 10 of the ten-line file adds an
    // eleventh line.
    lines.resize(std::max(lines.size(), index + 1));
    lines[index] = text;
    std::string joined;
    // Lines read by getline keep their "\r", so rejoining with "\n" keeps CRLF on the old lines;
    // the new text gets only "\n".
    for (const std::string& line : lines)
        joined += line + "\n";
    writeFile(dir_ / "names.dat", joined);
}

void RunFolder::useProject(const fs::path& source) const { writeFile(file(".kv8d"), readFile(source)); }

void RunFolder::writeProject(const std::string& text) const { writeFile(file(".kv8d"), text); }

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> readLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

fs::path exampleProject(const std::string& name) { return fs::path(QARVO_EXAMPLES_DIR) / name; }

} // namespace qarvo::test
