#include "analysis/parallel_cases.h"
#include "analysis/produced_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using qarvo::analysis::CaseWorkers;
using qarvo::analysis::ProducedAhead;
using qarvo::analysis::threadCount;

TEST(CaseWorkers, EveryIndexIsWorkedOnceWhateverTheThreadsJobAfterJob) {
    for (const int threads : {0, 1, 2, 4, 40}) {
        CaseWorkers workers(threads);
        for (int job = 0; job < 50; ++job)
            for (const std::size_t count : {0u, 1u, 3u, 32u}) {
                std::vector<std::atomic<int>> visits(count);
                workers.forEachIndex(count, [&](std::size_t i) { ++visits[i]; });
                for (std::size_t i = 0; i < count; ++i)
                    ASSERT_EQ(visits[i], 1) << "index " << i << " of " << count << " on " << threads << " threads";
            }
    }
}

TEST(CaseWorkers, AFailingPieceIsThrownToTheCallerAfterEveryThreadStopped) {
    for (const int threads : {1, 3}) {
        CaseWorkers workers(threads);
        std::atomic<int> running{0};
        const auto work = [&](std::size_t i) {
            ++running;
            if (i == 5)
                throw std::runtime_error("piece 5");
            std::this_thread::yield();
            --running;
        };
        EXPECT_THROW(workers.forEachIndex(20, work), std::runtime_error) << threads << " threads";
        // Only the failed piece is left counted: no thread still runs.
        EXPECT_EQ(running, 1);
        // The workers go on with the next job.
        std::atomic<int> done{0};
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
    unsetenv("QARVO_THREADS");
}

TEST(ProducedAhead, ItemsComeInOrderThenTheFailureThenNothing) {
    int made = 0;
    ProducedAhead<int> items(2, [&]() -> std::optional<int> {
        if (made == 5)
            throw std::runtime_error("sixth item");
        return made++;
    });
    for (int expected = 0; expected < 5; ++expected) {
        const std::optional<int> item = items.take();
        ASSERT_TRUE(item);
        EXPECT_EQ(*item, expected);
    }
    EXPECT_THROW(items.take(), std::runtime_error);
}

TEST(ProducedAhead, MakesNoMoreThanAskedAheadAndStopsWhenLeft) {
    std::atomic<int> made{0};
    {
        ProducedAhead<int> items(2, [&]() -> std::optional<int> { return made++; });
        EXPECT_EQ(*items.take(), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The one taken, two waiting and at most the one in hand.
        EXPECT_LE(made, 4);
    }
    const int atDestruction = made;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(made, atDestruction);
    ProducedAhead<int> none(2, []() -> std::optional<int> { return std::nullopt; });
    EXPECT_FALSE(none.take());
    EXPECT_FALSE(none.take());
}

TEST(ProducedAhead, ItemsGivenBackAreDestroyedOnTheMakingThread) {
    // An item that tells on which thread it was destroyed, unless moved from.
    struct Tell {
        std::thread::id* destroyedOn;
        explicit Tell(std::thread::id* where) : destroyedOn(where) {}
        Tell(Tell&& other) noexcept : destroyedOn(std::exchange(other.destroyedOn, nullptr)) {}
        Tell& operator=(Tell&&) = delete;
        ~Tell() {
            if (destroyedOn)
                *destroyedOn = std::this_thread::get_id();
        }
    };
    std::thread::id madeOn, destroyedOn;
    int made = 0;
    {
        ProducedAhead<Tell> items(1, [&]() -> std::optional<Tell> {
            madeOn = std::this_thread::get_id();
            if (made == 2)
                return std::nullopt;
            // Only the first item tells.
            return Tell(made++ == 0 ? &destroyedOn : nullptr);
        });
        std::optional<Tell> first = items.take();
        ASSERT_TRUE(first);
        items.giveBack(std::move(*first));
        first.reset();
        while (items.take()) {
        }
    }
    EXPECT_NE(destroyedOn, std::this_thread::get_id());
    EXPECT_EQ(destroyedOn, madeOn);
}
