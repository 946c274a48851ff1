#include "output/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <locale>
#include <memory>

namespace qarvo::output {

namespace {

constexpr std::size_t kBlock = 1 << 18;

std::string fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The system's reason for the failure that just happened. The streams leave
// errno as the failed system call set it; without one the stream gives none.
std::string lastReason() {
    return errno != 0 ? std::strerror(errno) : "the file could not be written";
}

} // namespace

WriteError::WriteError(const std::string& path, const std::string& reason)
    : std::runtime_error("the file " + fileNameOf(path) + " cannot be written: " + reason),
      fileName_(fileNameOf(path)), reason_(reason) {}

OutputFile::OutputFile(const std::string& path) { create(path); }

void OutputFile::create(const std::string& path) {
    if (!open(path))
        throw WriteError(path, lastReason());
}

bool OutputFile::open(const std::string& path) {
    if (out_.is_open())
        out_.close();
    out_.clear();
    path_ = path;
    out_.imbue(std::locale::classic());
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(kBlock);
    out_.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(kBlock));
    errno = 0;
    out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return out_.is_open();
}

void OutputFile::close() {
    if (!out_.is_open())
        return;
    errno = 0;
    out_.close();
    check();
}

void OutputFile::discard() {
    if (path_.empty())
        return;
    if (out_.is_open())
        out_.close();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path_, ignored))
        std::filesystem::resize_file(path_, 0, ignored);
}

// A file whose write failed is emptied at once: what it holds is incomplete,
// and on a full disk its room is needed for the run notes' account.
void OutputFile::check() {
    if (out_)
        return;
    WriteError failure(path_, lastReason());
    discard();
    throw failure;
}

void OutputFile::line(std::string_view text) {
    errno = 0;
    out_ << text << '\n';
    check();
}

void OutputFile::emptyLines(int n) {
    errno = 0;
    for (int i = 0; i < n; ++i)
        out_ << '\n';
    check();
}

void OutputFile::write(std::string_view text) {
    errno = 0;
    out_ << text;
    check();
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    OutputFile file(path);
    for (const std::string& text : lines)
        file.line(text);
    file.close();
}

} // namespace qarvo::output
