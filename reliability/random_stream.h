// Reproducible streams of uniform random numbers, one per (seed, purpose,
// index): realisation i draws from its own stream whatever thread computes
// it and whichever shard holds it, so that results never depend on how a
// campaign is divided. The generator is SplitMix64, whose output the
// stream's key decorrelates through the same mixing function.
#pragma once

#include <cstdint>

namespace qarvo::reliability {

// What a stream is drawn for.
enum class StreamPurpose : std::uint64_t {
    Realisation = 1,   // the uniform numbers of one realisation
    Stratification = 2 // the Latin hypercube order of one variable
};

class RandomStream {
public:
    RandomStream(std::uint64_t seed, StreamPurpose purpose, std::uint64_t index);

    std::uint64_t nextWord();
    // Uniform in the open interval (0, 1): never exactly 0 or 1.
    double uniform();
    // Uniform over 0 .. count - 1 (count > 0).
    std::uint64_t below(std::uint64_t count);

private:
    std::uint64_t state_;
};

} // namespace qarvo::reliability
