// A text file the engine writes line by line. Opening truncates an existing
// file, so every run rewrites its outputs from their start. Numbers reach it
// already formatted (format/fixed_format.h); the stream itself never formats
// a number, so the host's locale cannot change what is written.
//
// Every write is checked: a write that fails (a full disk, a file-size
// limit, a file that could not be created) empties the file and throws
// WriteError, which ends the run. A file is complete only once close() returned; the destructor closes
// without checking and serves only a run that is already ending on an error.
#pragma once

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qarvo::output {

// A run file could not be created or written. `fileName()` is the file's
// name without its folder, `reason()` the system's description.
class WriteError : public std::runtime_error {
public:
    WriteError(const std::string& path, const std::string& reason);
    const std::string& fileName() const { return fileName_; }
    const std::string& reason() const { return reason_; }

private:
    std::string fileName_;
    std::string reason_;
};

class OutputFile {
public:
    OutputFile() = default;
    // Opens `path`; throws WriteError when the file cannot be created.
    explicit OutputFile(const std::string& path);

    // Returns false when the file cannot be created.
    bool open(const std::string& path);
    // Opens `path`; throws WriteError when the file cannot be created.
    void create(const std::string& path);
    bool isOpen() const { return out_.is_open(); }
    // Writes what is buffered and closes the file; throws WriteError when
    // that fails. Closing a file that is not open does nothing.
    void close();

    // Closes the file without checking and empties it: the output of a run
    // that failed, which gives its room on the disk back.
    void discard();

    // Writes text and ends the line.
    void line(std::string_view text = {});
    // Writes n empty lines.
    void emptyLines(int n);
    // Writes text without ending the line.
    void write(std::string_view text);

    const std::string& path() const { return path_; }

private:
    void check();

    // Reports of many shafts run to tens of megabytes: written in large
    // blocks. Declared before the stream, so that it outlives the stream's
    // last flush when the file is closed by the destructor.
    std::unique_ptr<char[]> buffer_; // kBlock bytes, taken at the first open
    std::ofstream out_;
    std::string path_;
};

// Creates `path` holding `lines` and closes it; throws WriteError on failure.
void writeLines(const std::string& path, const std::vector<std::string>& lines);

} // namespace qarvo::output
