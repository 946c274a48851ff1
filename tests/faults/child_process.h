// A program run as a child process with its standard output and error in
// files, an optional file-size limit and a time limit, for the fault tests.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace qarvo::faults {

struct ChildSetup {
    std::vector<std::string> arguments;  // the program first
    std::string folder;                  // the child's current directory
    std::vector<std::pair<std::string, std::string>> environment;  // set on top of ours
    long long fileSizeLimit = -1;        // bytes; -1: no limit
    bool ignoreFileSizeSignal = true;    // SIGXFSZ ignored before the program starts
};

struct ChildResult {
    bool timedOut = false;
    int exitCode = -1;     // when it exited
    int signal = 0;        // when a signal ended it
    std::string out, err;
};

class Child {
public:
    // Starts the child; its output goes to files beside `outputStem`.
    Child(const ChildSetup& setup, std::string outputStem);
    // Waits at most `seconds`; a child still running then is killed.
    ChildResult wait(int seconds);

private:
    pid_t pid_ = -1;
    std::string outputStem_;
};

// Runs one child to its end.
ChildResult runChild(const ChildSetup& setup, const std::string& outputStem, int seconds = 60);

} // namespace qarvo::faults
