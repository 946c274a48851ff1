/*
 * Splits text into numbered lines, places a part of a line at a 1-based character column, formats
 * faults and reads whole files. textLines gives views into the caller's text, so that text must
 * outlive the lines, and columnOf expects a part taken from the same line it is given.
 */
#include "text_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qarvo::loadtest {

std::string faultText(const TextFault& fault) {
    // A negative line counts as the whole file, just as 0 does.
    if (fault.line <= 0)
        return fault.message;
    std::string text = "line " + std::to_string(fault.line);
    if (fault.column > 0)
        text += ", column " + std::to_string(fault.column);
    return text + ": " + fault.message;
}

std::vector<TextLine> textLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<TextLine> lines;
    int number = 0;
    // A final LF ends the loop without adding an empty last line, while an empty line between two
    // LFs is kept and numbered.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back({++number, line});
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

int columnOf(std::string_view line, std::string_view part) {
    // A part that does not lie within line counts from the line's start, column 1.
    const std::size_t offset =
        part.data() >= line.data() && part.data() <= line.data() + line.size()
            ? static_cast<std::size_t>(part.data() - line.data())
            : 0;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) // not a continuation byte
            ++column;
    return column;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool readWholeFile(const std::string& path, std::string& content) {
    std::error_code error;
    // The error_code overload turns a missing path or a folder into false instead of an exception.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace qarvo::loadtest
