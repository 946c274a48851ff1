#include "analysis/parallel_cases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

using qarvo::analysis::forEachIndex;
using qarvo::analysis::threadCount;

TEST(ForEachIndex, EveryIndexIsWorkedOnceWhateverTheThreads) {
    for (const int threads : {0, 1, 2, 4, 40})
        for (const std::size_t count : {0u, 1u, 3u, 32u}) {
            std::vector<std::atomic<int>> visits(count);
            forEachIndex(count, threads, [&](std::size_t i) { ++visits[i]; });
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(visits[i], 1) << "index " << i << " of " << count << " on " << threads << " threads";
        }
}

TEST(ForEachIndex, AFailingPieceIsThrownToTheCallerAfterEveryThreadStopped) {
    for (const int threads : {1, 3}) {
        std::atomic<int> running{0};
        const auto work = [&](std::size_t i) {
            ++running;
            if (i == 5)
                throw std::runtime_error("piece 5");
            std::this_thread::yield();
            --running;
        };
        EXPECT_THROW(forEachIndex(20, threads, work), std::runtime_error) << threads << " threads";
        // Only the failed piece is left counted: no thread still runs.
        EXPECT_EQ(running, 1);
    }
}

TEST(ThreadCount, AskedForFirstThenTheEnvironmentThenTheCores) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    struct Case {
        const char* environment;  // nullptr: not set
        int requested;
        int expected;  // 0: the cores
    };
    const Case cases[] = {
        {nullptr, 3, 3}, {"7", 2, 2}, {nullptr, 0, 0}, {"3", 0, 3}, {"1", 0, 1},
        {"0", 0, 0},     {"-2", 0, 0}, {"two", 0, 0},  {"3x", 0, 0}, {"", 0, 0}, {" 3", 0, 0},
    };
    for (const Case& c : cases) {
        if (c.environment)
            setenv("QARVO_THREADS", c.environment, 1);
        else
            unsetenv("QARVO_THREADS");
        EXPECT_EQ(threadCount(c.requested), c.expected ? c.expected : cores)
            << "QARVO_THREADS=" << (c.environment ? c.environment : "(unset)") << ", asked for " << c.requested;
    }
    unsetenv("QARVO_THREADS");
}
