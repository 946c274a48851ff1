#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace qarvo::faults {

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void redirect(int stream, const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::dup2(fd, stream) < 0)
        _exit(126);
    ::close(fd);
}

// In the child, between fork and exec.
[[noreturn]] void becomeProgram(const ChildSetup& setup, const std::string& outputStem) {
    redirect(STDOUT_FILENO, outputStem + ".out");
    redirect(STDERR_FILENO, outputStem + ".err");
    if (::chdir(setup.folder.c_str()) != 0)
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

} // namespace

Child::Child(const ChildSetup& setup, std::string outputStem) : outputStem_(std::move(outputStem)) {
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("fork failed");
    if (pid_ == 0)
        becomeProgram(setup, outputStem_);
}

ChildResult Child::wait(int seconds) {
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.out = readAll(outputStem_ + ".out");
    result.err = readAll(outputStem_ + ".err");
    return result;
}

ChildResult runChild(const ChildSetup& setup, const std::string& outputStem, int seconds) {
    return Child(setup, outputStem).wait(seconds);
}

} // namespace qarvo::faults
