/*
 * Runs a program as a forked child whose standard output and error flow into two pipes, with the
 * parent holding the read ends in non-blocking mode. The constructor forks at once. wait then
 * alternates between polling the pipes and checking the child until it ends or the deadline
 * passes, collecting all text on the way. wait sets pid_ to -1, so a child is reaped only once and
 * the destructor then only closes the pipes; a Child that wait never reached is killed and reaped
 * by its destructor.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace qarvo::faults {

namespace {

// In the child, between fork and exec.
[[noreturn]] void becomeProgram(const ChildSetup& setup, int out, int err) {
    // Exit status 126 marks a setup step that failed before the program could start; 127, below,
    // marks an execv that returned.
    if (::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 || ::chdir(setup.folder.c_str()) != 0)
        _exit(126);
    for (const auto& [name, value] : setup.environment)
        ::setenv(name.c_str(), value.c_str(), 1);
    ::signal(SIGXFSZ, setup.ignoreFileSizeSignal ? SIG_IGN : SIG_DFL);
    if (setup.fileSizeLimit >= 0) {
        const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(126);
    }
    std::vector<char*> argv;
    for (const std::string& a : setup.arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    _exit(127);
}

// Reads what `fd` holds now into `text`.
void readAvailable(int fd, std::string& text) {
    char block[4096];
    ssize_t n;
    while ((n = ::read(fd, block, sizeof block)) > 0)
        text.append(block, static_cast<std::size_t>(n));
}

} // namespace

Child::Child(const ChildSetup& setup) {
    int out[2], err[2];
    // O_CLOEXEC closes all four pipe ends in the child at exec; the dup2 copies on descriptors 1
    // and 2 do not carry the flag, so only they stay open in the program.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    // Only the child takes this branch and becomeProgram never returns, so the parent alone closes
    // the write ends, leaving the child as their only writer and letting reads reach end of file
    // once it has gone.
    if (pid_ == 0)
        becomeProgram(setup, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    out_ = out[0];
    err_ = err[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
    ::fcntl(err_, F_SETFL, O_NONBLOCK);
}

Child::Child(Child&& other) noexcept : pid_(other.pid_), out_(other.out_), err_(other.err_) {
    // A moved-from Child holds -1 throughout, so its destructor neither kills nor closes anything.
    other.pid_ = other.out_ = other.err_ = -1;
}

Child::~Child() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (int fd : {out_, err_})
        if (fd >= 0)
            ::close(fd);
}

void Child::drain(ChildResult& result) {
    readAvailable(out_, result.out);
    readAvailable(err_, result.err);
}

ChildResult Child::wait(int seconds) {
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    // Draining during the wait keeps a child that writes more than a pipe holds from blocking on a
    // full pipe.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        pollfd fds[] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        ::poll(fds, 2, 5);
        drain(result);
    }
    pid_ = -1;
    // The last drain picks up what the child wrote just before it ended.
    drain(result);
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

void Child::interrupt() {
    if (pid_ > 0)
        ::kill(pid_, SIGINT);
}

ChildResult runChild(const ChildSetup& setup, int seconds) { return Child(setup).wait(seconds); }

} // namespace qarvo::faults
