/*
 * Builds RunMessage values. messageOfLines keeps the lines as the files show them and derives a
 * one-line text and its routing: rock messages go only to the report, all others only to the
 * notes. warningMessage adds the notes' WARNING prefix to a single text.
 */
#include "output/run_message.h"

#include <string_view>

namespace qarvo::output {

std::string plainText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Blank lines are skipped and each kept line is trimmed at both ends before joining with
        // one space: "  A ", "   ", "B " gives "A B".
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        const std::size_t last = line.find_last_not_of(' ');
        if (!text.empty())
            text += ' ';
        text += std::string_view(line).substr(first, last - first + 1);
    }
    return text;
}

RunMessage messageOfLines(MessageKind kind, std::vector<std::string> lines, int layer, double depth_ft) {
    RunMessage m;
    m.kind = kind;
    m.layer = layer;
    m.depth_ft = depth_ft;
    m.text = plainText(lines);
    m.lines = std::move(lines);
    m.toNotes = kind != MessageKind::RockMessage;
    m.toReport = kind == MessageKind::RockMessage;
    return m;
}

RunMessage warningMessage(const std::string& text) {
    RunMessage m;
    m.text = text;
    m.lines = {"     WARNING: " + text};
    return m;
}

} // namespace qarvo::output
