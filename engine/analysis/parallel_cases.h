// Runs independent pieces of work on a few threads that live as long as
// the run: the thread that asks and threads - 1 helpers take the indices
// 0 .. count - 1 in turn. Keeping the helpers from one piece of work to the
// next spares a run of many small batches the start of new threads and the
// memory each new thread takes anew.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qarvo::analysis {

class CaseWorkers {
public:
    // When no helper thread can be started, fewer (or none) help.
    explicit CaseWorkers(int threads);
    ~CaseWorkers();
    CaseWorkers(const CaseWorkers&) = delete;
    CaseWorkers& operator=(const CaseWorkers&) = delete;

    // Calls work(i) for every i below count, once each, and returns when all
    // are done. The calling thread first calls `alongside` (when given),
    // while the helpers start on the pieces, then takes pieces too. An
    // exception thrown by a piece or by `alongside` is thrown again here
    // once every thread has stopped working; the pieces not yet taken are
    // then skipped. One call at a time.
    void forEachIndex(std::size_t count, const std::function<void(std::size_t)>& work,
                      const std::function<void()>& alongside = {});

private:
    struct Job;
    void help();
    static void take(Job& job);

    std::mutex mutex_;
    std::condition_variable jobPosted_;
    std::condition_variable helperDone_;
    Job* job_ = nullptr;  // the job being worked on; null between jobs
    unsigned long jobNumber_ = 0;
    int helpersWorking_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

// A run computes at most 64 cases at a time, so more threads than this
// would only wait; each one costs its stack and its share of memory.
inline constexpr int kMaxThreads = 64;

// The threads a run uses: `requested` when positive, else QARVO_THREADS
// from the environment when it holds a positive whole number, else the
// machine's cores; never more than kMaxThreads.
int threadCount(int requested);

} // namespace qarvo::analysis
