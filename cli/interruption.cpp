/*
 * Turns SIGINT and SIGTERM into one process-wide flag that running commands read instead of being
 * killed.
 */
#include "interruption.h"

#include <csignal>

namespace {

std::atomic<bool> gInterrupted{false};

extern "C" void noteInterrupt(int) {
    gInterrupted = true;
}

} // namespace

void CatchInterrupts() {
    std::signal(SIGINT, noteInterrupt);
    std::signal(SIGTERM, noteInterrupt);
}

const std::atomic<bool>& InterruptRequested() {
    return gInterrupted;
}
