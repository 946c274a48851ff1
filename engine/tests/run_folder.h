// A scratch project folder that is the current directory while a test runs,
// with helpers to write names.dat and read the files a run leaves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qarvo::test {

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    // The project's file with this extension (".kv8o" ...), as an absolute path.
    std::string file(const std::string& extension) const;
    // Writes names.dat for the project "shaft" in this folder.
    void writeNames(const std::string& version = "2017.8.8") const;
    // Replaces line `index` (from 0) of names.dat; the line after the last
    // is added.
    void setNamesLine(std::size_t index, const std::string& text) const;
    // Copies a project data file to shaft.kv8d.
    void useProject(const std::filesystem::path& source) const;
    void writeProject(const std::string& text) const;

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

std::string readFile(const std::filesystem::path& path);
std::vector<std::string> readLines(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& text);
// The bundled example projects.
std::filesystem::path exampleProject(const std::string& name);

} // namespace qarvo::test
