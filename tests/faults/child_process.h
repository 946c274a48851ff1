// A program run as a child process with its standard output and error read
// through pipes (which no file-size limit cuts), an optional file-size limit
// and a time limit, for the fault tests.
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
    explicit Child(const ChildSetup& setup);
    ~Child();
    Child(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child& operator=(Child&&) = delete;

    // Waits at most `seconds`; a child still running then is killed.
    ChildResult wait(int seconds);
    // Sends the child the signal a terminal's Ctrl-C sends.
    void interrupt();

private:
    void drain(ChildResult& result);

    pid_t pid_ = -1;
    int out_ = -1, err_ = -1;  // read ends of the pipes
};

// Runs one child to its end.
ChildResult runChild(const ChildSetup& setup, int seconds = 60);

} // namespace qarvo::faults
