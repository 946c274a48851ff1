// A warning or message of a run, as the analysis gives it to its callers
// and the run's files show it: what kind it is, the layer and depth it
// concerns when it concerns one, its text on one line, and the lines the
// run notes or the report give it (with their indentation, a blank line
// before a notice, a text spread over several lines).
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace qarvo::output {

enum class MessageKind {
    Warning,      // a value replaced or a method that could not be applied
    Notice,       // advice on the input, in several lines
    RockMessage,  // the rock and clay messages the report gives after a capacity table
    Error,        // what ended the analysis of a case
};

struct RunMessage {
    MessageKind kind = MessageKind::Warning;
    int layer = 0;  // 1-based layer of the profile; 0 when it concerns none
    double depth_ft = std::numeric_limits<double>::quiet_NaN();  // NaN when it concerns none
    std::string text;
    std::vector<std::string> lines;
    bool toNotes = true;
    bool toReport = false;
};

// The plain text of message lines: their words on one line.
std::string plainText(const std::vector<std::string>& lines);

// A message whose lines are given as the run's files show them.
RunMessage messageOfLines(MessageKind kind, std::vector<std::string> lines, int layer = 0,
                          double depth_ft = std::numeric_limits<double>::quiet_NaN());

// A warning the run notes give as "     WARNING: " and its text.
RunMessage warningMessage(const std::string& text);


} // namespace qarvo::output
