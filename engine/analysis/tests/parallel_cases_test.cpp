/*
 * Checks CaseWorkers and threadCount. It checks that every index runs exactly once, whatever the
 * thread count, over many jobs on the same workers, and that the alongside work runs once on the
 * calling thread. It checks that a failure from a piece or from alongside reaches the caller only
 * after every thread has stopped, and that the workers still serve later jobs. It checks that
 * threadCount takes the request first, then QARVO_THREADS, then the cores, and caps the result at
 * kMaxThreads.
 */
#include "analysis/parallel_cases.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

using qarvo::analysis::CaseWorkers;
using qarvo::analysis::threadCount;

TEST(CaseWorkers, EveryIndexIsWorkedOnceWhateverTheThreadsJobAfterJob) {
    // 0 threads leaves the caller alone. 40 threads start 39 helpers, more than the largest count
    // of 32, so some helpers find nothing left to take.
    for (const int threads : {0, 1, 2, 4, 40}) {
        CaseWorkers workers(threads);
        // Fifty jobs on the same workers exercise jobNumber_: each helper must pick up every new
        // job and never repeat an old one.
        for (int job = 0; job < 50; ++job)
            for (const std::size_t count : {0u, 1u, 3u, 32u}) {
                // Atomic counters keep two threads running the same index at once from hiding as a
                // single visit; such a duplicate shows as 2.
                std::vector<std::atomic<int>> visits(count);
                int alongside = 0;
                std::thread::id alongsideOn;
                workers.forEachIndex(
                    count, [&](std::size_t i) { ++visits[i]; },
                    [&] {
                        ++alongside;
                        alongsideOn = std::this_thread::get_id();
                    });
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ(visits[i], 1) << "index " << i << " of " << count << " on " << threads << " threads";
                ASSERT_EQ(alongside, 1);
                ASSERT_EQ(alongsideOn, std::this_thread::get_id()) << "the calling thread works alongside";
            }
    }
}

TEST(CaseWorkers, AFailingPieceIsThrownToTheCallerAfterEveryThreadStopped) {
    for (const int threads : {1, 3}) {
        CaseWorkers workers(threads);
        std::atomic<int> running{0};
        const auto work = [&](std::size_t i) {
            ++running;
            // Piece 5 throws before its decrement, so once every other piece has finished, only it
            // stays counted in running.
            if (i == 5)
                throw std::runtime_error("piece 5");
            std::this_thread::yield();
            --running;
        };
        EXPECT_THROW(workers.forEachIndex(20, work), std::runtime_error) << threads << " threads";
        // Only the failed piece is left counted: no thread still runs.
        EXPECT_EQ(running, 1);
        // The work alongside fails: the pieces stop, and its failure is thrown.
        running = 0;
        std::atomic<int> taken{0};
        const auto count = [&](std::size_t) {
            ++running;
            ++taken;
            std::this_thread::yield();
            --running;
        };
        const auto failAlongside = [] { throw std::logic_error("alongside"); };
        // With one thread, alongside fails before the caller draws, so the first draw sees failed
        // and takes nothing. With helpers, each stops at its next draw after failed is set. Either
        // way taken stays below the 100000 pieces.
        EXPECT_THROW(workers.forEachIndex(100000, count, failAlongside), std::logic_error) << threads << " threads";
        EXPECT_EQ(running, 0);
        EXPECT_LT(taken, 100000) << threads << " threads";
        // The workers go on with the next job.
        std::atomic<int> done{0};
        // The two failed jobs leave the workers usable: a third job on the same object runs all 20
        // pieces.
        workers.forEachIndex(20, [&](std::size_t) { ++done; });
        EXPECT_EQ(done, 20);
    }
}

TEST(ThreadCount, AskedForFirstThenTheEnvironmentThenTheCoresWithinTheLimit) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    struct Case {
        const char* environment;  // nullptr: not set
        int requested;
        int expected;  // 0: the cores
    };
    // Each row is the environment, the request and the expected count, with 0 meaning the cores.
    // {"7", 2, 2} shows a positive request winning over the environment. Texts that are not wholly
    // a positive whole number ("0", "-2", "two", "3x", "", " 3") fall back to the cores. 100000,
    // from either source, is capped at kMaxThreads.
    const Case cases[] = {
        {nullptr, 3, 3}, {"7", 2, 2}, {nullptr, 0, 0}, {"3", 0, 3}, {"1", 0, 1},
        {"0", 0, 0},     {"-2", 0, 0}, {"two", 0, 0},  {"3x", 0, 0}, {"", 0, 0}, {" 3", 0, 0},
        {"100000", 0, qarvo::analysis::kMaxThreads}, {nullptr, 100000, qarvo::analysis::kMaxThreads},
    };
    for (const Case& c : cases) {
        if (c.environment)
            setenv("QARVO_THREADS", c.environment, 1);
        else
            unsetenv("QARVO_THREADS");
        EXPECT_EQ(threadCount(c.requested), c.expected ? c.expected : cores)
            << "QARVO_THREADS=" << (c.environment ? c.environment : "(unset)") << ", asked for " << c.requested;
    }
    // Cleared at the end so that later tests in the same process see the variable unset.
    unsetenv("QARVO_THREADS");
}
