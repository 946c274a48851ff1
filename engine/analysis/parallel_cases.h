// Runs independent pieces of work on a few threads: the calling thread and
// threads - 1 others take the indices 0 .. count - 1 in turn. An exception
// thrown by a piece is thrown again to the caller once every thread has
// stopped; the pieces not yet taken are then skipped.
#pragma once

#include <cstddef>
#include <functional>

namespace qarvo::analysis {

void forEachIndex(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

// The threads a run uses: `requested` when positive, else QARVO_THREADS
// from the environment when it holds a positive whole number, else the
// machine's cores.
int threadCount(int requested);

} // namespace qarvo::analysis
