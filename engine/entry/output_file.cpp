/*
 * Wraps one std::ofstream per output file: open truncates the file and sets the classic locale and
 * a large buffer, and the writers put text and line ends on the stream in the order they are
 * called.
 */
#include "entry/output_file.h"

#include <locale>
#include <memory>

namespace qarvo::entry {

namespace {
constexpr std::size_t kBlock = 1 << 18;
}

bool OutputFile::open(const std::string& path) {
    close();
    path_ = path;
    out_.imbue(std::locale::classic());
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(kBlock);
    // The buffer is set before the file opens, and every later open of the same object reuses it.
    out_.rdbuf()->pubsetbuf(buffer_.get(), static_cast<std::streamsize>(kBlock));
    out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    return out_.is_open();
}

void OutputFile::close() {
    if (out_.is_open())
        out_.close();
}

void OutputFile::line(std::string_view text) {
    out_ << text << '\n';
}

void OutputFile::emptyLines(int n) {
    for (int i = 0; i < n; ++i)
        out_ << '\n';
}

void OutputFile::write(std::string_view text) {
    out_ << text;
}

} // namespace qarvo::entry
