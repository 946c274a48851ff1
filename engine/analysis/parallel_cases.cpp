/*
 * Spreads the indices of one job over the calling thread and the helper threads started with the
 * object. forEachIndex posts a Job that lives on its own stack, and wakes the helpers through
 * jobPosted_. The helpers and the caller then draw indices from the Job's atomic counter in take.
 * The caller waits on helperDone_ until helpersWorking_ falls to zero, so no helper still holds
 * the Job when it goes out of scope. jobNumber_ lets each helper take a posted job once only. A
 * failure is kept in the Job and thrown again to the caller.
 */
#include "analysis/parallel_cases.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace qarvo::analysis {

// The state of one forEachIndex call: next hands out indices, failed stops the drawing once any
// piece throws, and failureMutex guards failure, where take keeps only the first exception of its
// pieces.
struct CaseWorkers::Job {
    std::size_t count = 0;
    const std::function<void(std::size_t)>* work = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex failureMutex;
    std::exception_ptr failure;
};

CaseWorkers::CaseWorkers(int threads) {
    // A threads value of 0 or below counts as 1. For example, 4 threads start 3 helpers beside the
    // caller, and 1 thread starts none.
    const int helpers = std::max(threads, 1) - 1;
    helpers_.reserve(static_cast<std::size_t>(helpers));
    try {
        for (int t = 0; t < helpers; ++t)
            helpers_.emplace_back([this] { help(); });
    } catch (const std::system_error&) {
        // No more threads to be had: the ones started and the caller do the work.
    }
}

CaseWorkers::~CaseWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    jobPosted_.notify_all();
    for (std::thread& t : helpers_)
        t.join();
}

void CaseWorkers::take(Job& job) {
    // Each thread claims the next index with an atomic post-increment, so no index runs twice.
    // Indices drawn past count are dropped. Once failed is set, no further piece starts, though a
    // piece already running on another thread still finishes.
    for (std::size_t i = job.next++; i < job.count && !job.failed; i = job.next++) {
        try {
            (*job.work)(i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(job.failureMutex);
            if (!job.failure)
                job.failure = std::current_exception();
            job.failed = true;
        }
    }
}

void CaseWorkers::help() {
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // seen holds the number of the last job this helper worked, so a helper that finishes
        // early waits for the next job instead of taking the same one again.
        jobPosted_.wait(lock, [&] { return stopping_ || (job_ && jobNumber_ != seen); });
        if (stopping_)
            return;
        seen = jobNumber_;
        Job& job = *job_;
        // Counted under the lock before the lock is released, so the caller's final wait sees this
        // helper and keeps the Job alive until it leaves take.
        ++helpersWorking_;
        lock.unlock();
        take(job);
        lock.lock();
        if (--helpersWorking_ == 0)
            helperDone_.notify_one();
    }
}

void CaseWorkers::forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work,
                               const std::function<void()>& alongside) {
    Job job;
    job.count = count;
    job.work = &work;
    // With no helpers, or fewer than two indices, the job is never posted and the caller runs it
    // alone.
    if (!helpers_.empty() && count > 1) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            ++jobNumber_;
        }
        jobPosted_.notify_all();
    }
    if (alongside) {
        try {
            alongside();
        } catch (...) {
            job.failure = std::current_exception();
            job.failed = true;
        }
    }
    take(job);
    {
        // The job leaves the helpers' sight before it goes out of scope; a
        // helper that has not taken it by then never sees it.
        std::unique_lock<std::mutex> lock(mutex_);
        job_ = nullptr;
        // Helpers that took the job before job_ was cleared are counted in helpersWorking_. The
        // caller waits for them before the Job is destroyed.
        helperDone_.wait(lock, [&] { return helpersWorking_ == 0; });
    }
    if (job.failure)
        std::rethrow_exception(job.failure);
}

namespace {

int askedThreads(int requested) {
    if (requested > 0)
        return requested;
    if (const char* text = std::getenv("QARVO_THREADS")) {
        int n = 0;
        const char* end = text + std::strlen(text);
        // Requiring last == end refuses trailing text such as "3x", and from_chars itself refuses
        // a leading blank or an empty value. n > 0 then refuses zero and negatives, so each of
        // these falls back to the cores.
        const auto [last, error] = std::from_chars(text, end, n);
        if (error == std::errc() && last == end && n > 0)
            return n;
    }
    // hardware_concurrency may report 0, so the result is at least 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

int threadCount(int requested) { return std::min(askedThreads(requested), kMaxThreads); }

} // namespace qarvo::analysis
