// A text file the engine writes line by line. Opening truncates an existing
// file, so every run rewrites its outputs from their start. Numbers reach it
// already formatted (format/fixed_format.h); the stream itself never formats
// a number, so the host's locale cannot change what is written.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace qarvo::entry {

class OutputFile {
public:
    OutputFile() = default;
    explicit OutputFile(const std::string& path) { open(path); }

    bool open(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    void close();

    // Writes text and ends the line.
    void line(std::string_view text = {});
    // Writes n empty lines.
    void emptyLines(int n);
    // Writes text without ending the line.
    void write(std::string_view text);

    const std::string& path() const { return path_; }

private:
    // Reports of many shafts run to tens of megabytes: written in large
    // blocks. Declared before the stream, so that it outlives the stream's
    // last flush when the file is closed by the destructor.
    std::unique_ptr<char[]> buffer_; // kBlock bytes, taken at the first open
    std::ofstream out_;
    std::string path_;
};

} // namespace qarvo::entry
