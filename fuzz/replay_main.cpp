// Runs a fuzz target over saved inputs (files or folders of files) and over
// mutants of them, for compilers without libFuzzer: each input is also fed
// with bytes flipped, ranges cut out or repeated and numbers replaced, from
// a fixed seed, so the same run is repeated on every machine.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Each file is fed once as it stands and then this many times more, so every file gives 301
// inputs.
constexpr int kMutantsPerInput = 300;

void feed(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string mutant(std::string bytes, std::mt19937& random) {
    // An empty input becomes "0": every position drawn below needs at least one byte, since the
    // range 0 to size - 1 would wrap for size 0.
    if (bytes.empty())
        return "0";
    const auto at = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    static const char* const kWords[] = {"0", "-1", "1e308", "nan", "99999999999", "41", "11", "2.5", "x", "\n", " "};
    // The kind of change is chosen by random() % 5: overwrite one byte, cut up to 63 bytes, repeat
    // up to 63 bytes in place, truncate, or insert one of kWords.
    switch (random() % 5) {
    case 0:
        bytes[at(bytes.size())] = static_cast<char>(random());
        break;
    case 1: {
        const std::size_t from = at(bytes.size());
        bytes.erase(from, std::min<std::size_t>(bytes.size() - from, random() % 64));
        break;
    }
    case 2: {
        const std::size_t from = at(bytes.size());
        bytes.insert(from, bytes.substr(from, random() % 64));
        break;
    }
    case 3:
        // The new size is always below the old one and may be zero, so the next mutant of this
        // text is "0".
        bytes.resize(at(bytes.size()));
        break;
    default:
        bytes.insert(at(bytes.size()), kWords[random() % std::size(kWords)]);
        break;
    }
    return bytes;
}

void replay(const std::filesystem::path& file, std::mt19937& random) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    feed(bytes);
    std::string current = bytes;
    for (int i = 0; i < kMutantsPerInput; ++i) {
        // Mutants build on one another, but every tenth round restarts from the saved input: i = 0
        // feeds it unchanged a second time, and a chain of changes is at most nine steps long.
        current = i % 10 == 0 ? bytes : mutant(current, random);
        feed(current);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // One generator with a fixed seed serves all files in turn, so each file's mutants depend on
    // the order of the arguments and of the files.
    std::mt19937 random(20170808);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else {
            files.push_back(arg);
        }
        // Sorting keeps the filesystem's listing order from changing which random numbers each
        // file receives.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            replay(file, random);
            ++count;
        }
    }
    std::cout << "replayed " << count << " inputs with " << kMutantsPerInput << " mutants each\n";
    return 0;
}
