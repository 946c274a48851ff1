/*
 * Reads and writes the text that holds a project's load tests beside it: a signature line with a
 * layout number, then each test between a line "test" and a line "end test". Reading checks the
 * layout first. It then walks the remaining lines, hands each block's inner text to the
 * measured-test reader, and adds each test through addTest. Every fault is thrown as a Stop
 * carrying a TextFault and caught once in readSidecarText, so the first fault ends reading and no
 * tests come back with it.
 */
#include "sidecar_file.h"

#include "load_test_set.h"
#include "test_file_reader.h"
#include "test_file_writer.h"

#include <charconv>
#include <filesystem>

namespace qarvo::loadtest {

namespace {

// The signature is matched as a prefix, and the layout number must follow it directly with nothing
// after it, as in "qarvo load tests, layout 1".
constexpr std::string_view kSignature = "qarvo load tests, layout ";
constexpr std::string_view kTestBegins = "test";
constexpr std::string_view kTestEnds = "end test";

// Thrown from any depth of reading; readSidecarText catches it and turns it into the result.
struct Stop {
    TextFault fault;
};

[[noreturn]] void stop(int line, std::string message) {
    throw Stop{{line, 0, std::move(message)}};
}

void checkLayout(const std::vector<TextLine>& lines) {
    // With no lines the first line is empty, so the number text is empty and from_chars fails: an
    // empty text gets the same message as a foreign file.
    const std::string_view first = lines.empty() ? std::string_view() : trimmed(lines.front().text);
    const std::string_view number = first.substr(std::min(first.size(), kSignature.size()));
    int layout = 0;
    // from_chars takes no leading blank or plus sign, and the end check below refuses anything
    // after the digits, so "layout 1a" is refused.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), layout);
    if (first.substr(0, kSignature.size()) != kSignature || ec != std::errc() ||
        end != number.data() + number.size() || layout < 1)
        stop(1, "not a file of a project's load tests: its first line must be \"" +
                    std::string(kSignature) + std::to_string(kSidecarLayout) + "\"");
    // Only a well-formed layout above kSidecarLayout gets here, e.g. "layout 2" while this reads
    // 1, so the message says the file is newer rather than broken.
    if (layout > kSidecarLayout)
        stop(1, "a newer version of the program wrote these load tests (layout " +
                    std::to_string(layout) + "); this version reads layout " +
                    std::to_string(kSidecarLayout));
}

// The lines between `begin` (the line "test") and the line "end test", as
// one text.
std::string_view blockText(const TextLine& begin, const TextLine* last) {
    // last is null when "end test" follows "test" directly; the empty block then faults in the
    // test reader as having no column row.
    if (!last)
        return {};
    // Starts at the end of the "test" line's text within the whole text and steps over its line
    // break. The block therefore runs from the next line's first character to the end of the last
    // line before "end test", keeping the line breaks between them.
    const char* from = begin.text.data() + begin.text.size();
    while (*from != '\n') // to the start of the next line
        ++from;
    ++from;
    return std::string_view(from,
                            static_cast<std::size_t>(last->text.data() + last->text.size() - from));
}

// The test of the lines after `begin`; `next` moves past its "end test".
LoadTest readBlock(const std::vector<TextLine>& lines, std::size_t& next) {
    // next is the index just after the "test" line, so this is that line.
    const TextLine& begin = lines[next - 1];
    const TextLine* last = nullptr;
    for (; next < lines.size(); ++next) {
        const std::string_view content = trimmed(lines[next].text);
        if (content == kTestEnds)
            break;
        if (content == kTestBegins)
            stop(lines[next].number, "a test begins before the test of line " +
                                         std::to_string(begin.number) + " ends with a line \"" +
                                         std::string(kTestEnds) + "\"");
        // Blank and "#" lines inside the block count too, so the block ends at its true last line.
        last = &lines[next];
    }
    // The loop ran off the end without finding "end test", so the fault is placed on the file's
    // last line.
    if (next == lines.size())
        stop(lines.back().number, "the test of line " + std::to_string(begin.number) +
                                      " has no line \"" + std::string(kTestEnds) + "\"");
    // Steps past "end test", so readTests resumes on the line after it.
    ++next;
    const LoadTestRead read = readLoadTestText(blockText(begin, last));
    if (read.fault) {
        TextFault fault = *read.fault;
        fault.line += begin.number;
        throw Stop{fault};
    }
    return *read.test;
}

std::vector<LoadTest> readTests(const std::vector<TextLine>& lines) {
    checkLayout(lines);
    std::vector<LoadTest> tests;
    // Starts at index 1, because checkLayout has already checked the signature line.
    for (std::size_t next = 1; next < lines.size();) {
        const TextLine& line = lines[next++];
        const std::string_view content = trimmed(line.text);
        if (content.empty() || content.front() == '#')
            continue;
        if (content != kTestBegins)
            stop(line.number, "this line stands outside a test; a test begins with a line \"" +
                                  std::string(kTestBegins) + "\"");
        // addTest may refuse a test and give its reason; the fault is then placed on that test's
        // "test" line.
        if (auto refused = addTest(tests, readBlock(lines, next)))
            stop(line.number, "the test of this line: " + *refused);
    }
    return tests;
}

} // namespace

std::string sidecarPath(const std::string& projectPath) {
    // "site/a.kv8d" becomes "site/a.kv8m"; a path without an extension gets ".kv8m" added.
    return std::filesystem::path(projectPath).replace_extension(".kv8m").string();
}

SidecarRead readSidecarText(std::string_view text) {
    try {
        return {readTests(textLines(text)), std::nullopt};
    } catch (const Stop& stop) {
        return {{}, stop.fault};
    }
}

SidecarRead readSidecarFile(const std::string& path) {
    std::error_code error;
    // A file known to be missing gives an empty read, with no tests and no fault. When existence
    // cannot be determined, the read is still tried, and a failure there becomes the line-0 fault.
    if (!std::filesystem::exists(path, error) && !error)
        return {};
    std::string text;
    if (!readWholeFile(path, text))
        return {{}, TextFault{0, 0, "cannot be read"}};
    return readSidecarText(text);
}

std::string sidecarText(const std::vector<LoadTest>& tests) {
    std::string text = std::string(kSignature) + std::to_string(kSidecarLayout) + "\n";
    // Each test is preceded by a blank line and framed by "test" and "end test"; the text from
    // loadTestText is followed directly by "end test".
    for (const LoadTest& test : tests)
        text += "\n" + std::string(kTestBegins) + "\n" + loadTestText(test) +
                std::string(kTestEnds) + "\n";
    return text;
}

} // namespace qarvo::loadtest
