#include "batch_runs.h"

#include <QDataStream>
#include <QIODevice>

#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a child hands back through its pipe.
QByteArray encoded(const TBatchRun& run) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << run.succeeded << (run.resultCode ? *run.resultCode : -1) << run.output << run.errors;
    return bytes;
}

void decode(const QByteArray& bytes, TBatchRun& run) {
    QDataStream in(bytes);
    int resultCode = -1;
    in >> run.succeeded >> resultCode >> run.output >> run.errors;
    if (in.status() != QDataStream::Ok) {
        run.succeeded = false;
        run.errors = run.argument.toUtf8() + ": the run ended without a result\n";
        return;
    }
    if (resultCode >= 0)
        run.resultCode = resultCode;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

struct TChild {
    pid_t pid;
    std::size_t index;
    int pipe; // read end: the run's results
    QByteArray received;
};

// Starts the run in a child process; the child never returns.
std::optional<TChild> start(std::size_t index, TBatchRun& run, const TRunOne& runOne) {
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        runOne(run);
        // No exit handlers: they belong to the parent.
        ::_exit(writeAll(fds[1], encoded(run)) ? 0 : 1);
    }
    ::close(fds[1]);
    return TChild{pid, index, fds[0], {}};
}

// Reads what the child wrote so far; true once its pipe is closed.
bool readFrom(TChild& child) {
    char buffer[65536];
    const ssize_t n = ::read(child.pipe, buffer, sizeof buffer);
    if (n < 0)
        return errno != EINTR && errno != EAGAIN;
    child.received.append(buffer, n);
    return n == 0;
}

class TBatch {
public:
    TBatch(std::vector<TBatchRun>& runs, const std::function<void(const TBatchRun&)>& report,
           const TBatchProgress& progress)
        : fRuns(runs), fReport(report), fProgress(progress) {}

    void launch(std::size_t index, const TRunOne& runOne) {
        TBatchRun& run = fRuns[index];
        run.started = true;
        if (auto child = start(index, run, runOne)) {
            fRunning.push_back(std::move(*child));
            return;
        }
        run.errors = run.argument.toUtf8() + ": no process could be started for the run\n";
        finished(index);
    }

    int running() const { return static_cast<int>(fRunning.size()); }

    // Waits until a child's pipe closes, then collects that child.
    void collectOne() {
        std::vector<pollfd> fds;
        for (const TChild& child : fRunning)
            fds.push_back({child.pipe, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) <= 0)
            return; // a signal: the caller looks again
        for (std::size_t k = 0; k < fds.size(); ++k)
            if (fds[k].revents != 0 && readFrom(fRunning[k])) {
                collect(k);
                return;
            }
    }

private:
    void collect(std::size_t k) {
        TChild child = std::move(fRunning[k]);
        fRunning.erase(fRunning.begin() + static_cast<std::ptrdiff_t>(k));
        ::close(child.pipe);
        int status = 0;
        while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        decode(child.received, fRuns[child.index]);
        finished(child.index);
    }

    void finished(std::size_t index) {
        fRuns[index].finished = true;
        ++fDone;
        fFailed += fRuns[index].succeeded ? 0 : 1;
        while (fReported < fRuns.size() && fRuns[fReported].finished)
            fReport(fRuns[fReported++]);
        if (fProgress)
            fProgress(fDone, fFailed);
    }

    std::vector<TBatchRun>& fRuns;
    const std::function<void(const TBatchRun&)>& fReport;
    const TBatchProgress& fProgress;
    std::vector<TChild> fRunning;
    std::size_t fReported = 0;
    int fDone = 0;
    int fFailed = 0;
};

} // namespace

void RunInChildProcesses(std::vector<TBatchRun>& runs, int jobs, const std::atomic<bool>& interrupted,
                         const TRunOne& runOne, const std::function<void(const TBatchRun&)>& report,
                         const TBatchProgress& progress) {
    TBatch batch(runs, report, progress);
    std::size_t next = 0;
    while (true) {
        while (!interrupted && batch.running() < jobs && next < runs.size())
            batch.launch(next++, runOne);
        if (batch.running() == 0)
            return;
        batch.collectOne();
    }
}
