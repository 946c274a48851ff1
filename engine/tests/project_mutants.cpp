/*
 * Builds the project texts that whole-run tests feed the engine. seedProjects gathers project
 * files from three folders, and mutantsOf derives from each one a fixed list of damaged copies,
 * each changing a single word or line. Places are drawn by a Picker seeded from the seed's name,
 * so a given name and text always give the same mutants in the same order. Each mutant is named by
 * the seed, the change and the byte offset it hit. allMutants joins the mutants of every seed in
 * seed order.
 */
#include "project_mutants.h"

#include "run_folder.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>

namespace qarvo::test {

namespace fs = std::filesystem;

namespace {

// A word of the text: where it starts and how long it is.
struct WordAt {
    std::size_t start;
    std::size_t size;
};

// Every control character as well as the space counts as blank, so '\r' ends a word.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Returns the offset of each line start, always beginning with 0. A trailing newline adds no empty
// last line.
std::vector<std::size_t> lineStarts(const std::string& text) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' && i + 1 < text.size())
            starts.push_back(i + 1);
    return starts;
}

// The words after the title line.
std::vector<WordAt> wordsOf(const std::string& text) {
    std::vector<WordAt> words;
    // Starting at the first newline keeps the title words out of reach. A text without a newline
    // has no words.
    std::size_t i = text.find('\n');
    while (i != std::string::npos && i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back({start, i - start});
    }
    return words;
}

// A small fixed generator, so that every run picks the same places.
class Picker {
public:
    // State arithmetic is on uint32_t, so it wraps modulo 2^32.
    explicit Picker(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::size_t below(std::size_t n) {
        // One linear congruential step that wraps modulo 2^32. The low 8 bits are dropped before
        // the modulo, and n = 0 gives 0.
        state_ = state_ * 1664525u + 1013904223u;
        return n == 0 ? 0 : (state_ >> 8) % n;
    }

private:
    std::uint32_t state_;
};

using WordChange = std::function<std::string(const std::string&)>;

// Splices by in place of the word; an empty by deletes it.
std::string replaced(const std::string& text, const WordAt& w, const std::string& by) {
    return text.substr(0, w.start) + by + text.substr(w.start + w.size);
}

// Only the first digit d becomes (d + 7) mod 10, so "2.5" turns into "9.5" and "5" into "2". A
// word without a digit comes back unchanged.
std::string changedDigit(const std::string& word) {
    std::string out = word;
    for (char& c : out)
        if (c >= '0' && c <= '9') {
            c = static_cast<char>('0' + (c - '0' + 7) % 10);
            break;
        }
    return out;
}

// "2.5" gives "2,5" and "12" gives "12,5"; only the first point is replaced.
std::string withComma(const std::string& word) {
    const auto point = word.find('.');
    return point == std::string::npos ? word + ",5" : word.substr(0, point) + "," + word.substr(point + 1);
}

// Changes of one word, each with its name.
const std::vector<std::pair<const char*, WordChange>>& wordChanges() {
    // Fourteen changes; each name becomes part of the mutant's name.
    static const std::vector<std::pair<const char*, WordChange>> changes = {
        {"digit", changedDigit},
        {"zero", [](const std::string&) { return std::string("0"); }},
        {"negative", [](const std::string& w) { return w.front() == '-' ? w.substr(1) : "-" + w; }},
        {"comma", withComma},
        {"d-exponent", [](const std::string& w) { return w + "D0"; }},
        {"1D308", [](const std::string&) { return std::string("1D308"); }},
        {"huge-integer", [](const std::string&) { return std::string("99999999999"); }},
        {"integer-min", [](const std::string&) { return std::string("-2147483648"); }},
        {"1.8e308", [](const std::string&) { return std::string("1.8e308"); }},
        {"1e30", [](const std::string&) { return std::string("1e30"); }},
        {"-1e30", [](const std::string&) { return std::string("-1e30"); }},
        {"nan", [](const std::string&) { return std::string("nan"); }},
        {"fraction", [](const std::string& w) { return w + ".5"; }},
        {"times-ten", [](const std::string& w) { return w + "0"; }},
    };
    return changes;
}

void addWordMutants(const ProjectText& seed, const std::vector<WordAt>& words, Picker& pick,
                    std::vector<ProjectText>& out) {
    for (const auto& [name, change] : wordChanges()) {
        // Two picks per change give 28 word mutants; the same word may be picked more than once.
        for (int k = 0; k < 2; ++k) {
            const WordAt& w = words[pick.below(words.size())];
            const std::string word = seed.text.substr(w.start, w.size);
            out.push_back({seed.name + ":" + name + "@" + std::to_string(w.start),
                           replaced(seed.text, w, change(word))});
        }
    }
}

void addLineMutants(const ProjectText& seed, const std::vector<WordAt>& words, Picker& pick,
                    std::vector<ProjectText>& out) {
    const std::string& t = seed.text;
    const std::vector<std::size_t> starts = lineStarts(t);
    const auto line = [&] { return starts[1 + pick.below(starts.size() - 1)]; };
    const auto tag = [&](const char* what, std::size_t at) { return seed.name + ":" + what + "@" + std::to_string(at); };
    for (int k = 0; k < 2; ++k) {
        const std::size_t lineStart = line();
        // The end stops at '\r' as well as '\n', so the extra item goes in before a CRLF ending.
        std::size_t end = t.find_first_of("\r\n", lineStart);
        end = end == std::string::npos ? t.size() : end;
        out.push_back({tag("extra-item", end), t.substr(0, end) + " 7" + t.substr(end)});
        out.push_back({tag("truncate", lineStart), t.substr(0, lineStart)});
        out.push_back({tag("blank-line", lineStart), t.substr(0, lineStart) + "\r\n" + t.substr(lineStart)});
        const std::size_t next = t.find('\n', lineStart);
        // Joins only when the line has a newline with more text after it. The line's ending is
        // dropped and a space put in its place.
        if (next != std::string::npos && next + 1 < t.size())
            out.push_back({tag("join-lines", lineStart), t.substr(0, end) + " " + t.substr(next + 1)});
        const WordAt& w = words[pick.below(words.size())];
        out.push_back({tag("drop-item", w.start), replaced(t, w, "")});
        out.push_back({tag("split-line", w.start), t.substr(0, w.start) + "\r\n" + t.substr(w.start)});
        // Keeps the first half of the word, rounded up (a 5-character word keeps 3), and drops
        // everything after it.
        out.push_back({tag("cut-word", w.start), t.substr(0, w.start + (w.size + 1) / 2)});
    }
}

} // namespace

std::vector<ProjectText> seedProjects() {
    std::vector<fs::path> files;
    const fs::path examples(QARVO_EXAMPLES_DIR);
    for (const fs::path& folder : {examples, fs::path(QARVO_FIXTURES_DIR), fs::path(QARVO_DATA_FILE_CORPUS_DIR)})
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            // The examples folder also holds scripts: its projects alone are seeds.
            if (e.is_regular_file() && (folder != examples || e.path().extension() == ".kv8d"))
                files.push_back(e.path());
    // Directory order is unspecified. Sorting fixes the order of seeds, and therefore of
    // allMutants.
    std::sort(files.begin(), files.end());
    std::vector<ProjectText> seeds;
    for (const fs::path& file : files)
        seeds.push_back({file.parent_path().filename().string() + "/" + file.filename().string(), readFile(file)});
    return seeds;
}

std::vector<ProjectText> mutantsOf(const ProjectText& seed) {
    std::vector<ProjectText> out;
    const std::vector<WordAt> words = wordsOf(seed.text);
    if (words.empty())
        return out;
    std::uint32_t nameSeed = 0;
    for (char c : seed.name)
        nameSeed = nameSeed * 31u + static_cast<unsigned char>(c);
    Picker pick(nameSeed);
    addWordMutants(seed, words, pick, out);
    addLineMutants(seed, words, pick, out);
    return out;
}

std::vector<ProjectText> allMutants() {
    std::vector<ProjectText> all;
    for (const ProjectText& seed : seedProjects()) {
        std::vector<ProjectText> m = mutantsOf(seed);
        all.insert(all.end(), m.begin(), m.end());
    }
    return all;
}

} // namespace qarvo::test
