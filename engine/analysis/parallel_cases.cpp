#include "analysis/parallel_cases.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace qarvo::analysis {

void forEachIndex(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
    if (workers <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto take = [&] {
        for (std::size_t i = next++; i < count && !failed; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> others;
    others.reserve(workers - 1);
    try {
        for (std::size_t t = 1; t < workers; ++t)
            others.emplace_back(take);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and this one do the work.
    }
    take();
    for (std::thread& t : others)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

int threadCount(int requested) {
    if (requested > 0)
        return requested;
    if (const char* text = std::getenv("QARVO_THREADS")) {
        int n = 0;
        const char* end = text + std::strlen(text);
        const auto [last, error] = std::from_chars(text, end, n);
        if (error == std::errc() && last == end && n > 0)
            return n;
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace qarvo::analysis
