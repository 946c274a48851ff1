/*
 * Derives each stream's starting state from its seed, purpose and index through the mixing
 * function, then advances the state by a fixed step and mixes it for each word.
 */
#include "random_stream.h"

namespace qarvo::reliability {

namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

constexpr std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

// The purpose is folded in between two mixes and the index after them, so streams differing in
// either start from unrelated states.
RandomStream::RandomStream(std::uint64_t seed, StreamPurpose purpose, std::uint64_t index)
    : state_(mix(mix(mix(seed + kGolden) ^ static_cast<std::uint64_t>(purpose)) + index * kGolden)) {}

std::uint64_t RandomStream::nextWord() {
    state_ += kGolden;
    return mix(state_);
}

double RandomStream::uniform() {
    // The 53 upper bits, centred in their interval of width 2^-53.
    return (static_cast<double>(nextWord() >> 11) + 0.5) * 0x1.0p-53;
}

std::uint64_t RandomStream::below(std::uint64_t count) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t word = nextWord();
    while (word >= limit)
        word = nextWord();
    return word % count;
}

} // namespace qarvo::reliability
