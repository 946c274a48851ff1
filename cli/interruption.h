// Ctrl-C and a termination request while a command works: the command is
// told through a flag instead of being killed, so that it can stop where no
// file is half-written.
#pragma once

#include <atomic>

// From now on SIGINT and SIGTERM set the flag instead of ending the process.
void CatchInterrupts();
// Set once an interrupt arrived.
const std::atomic<bool>& InterruptRequested();
