#include "batch_runs.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Index = quint32;

// What a worker hands back for one run: the run's index and results, after
// the length of the rest.
QByteArray encoded(Index index, const TBatchRun& run) {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << index << run.succeeded << (run.resultCode ? *run.resultCode : -1) << run.output << run.errors;
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << static_cast<quint32>(body.size());
    return message + body;
}

// The results of a message's run into `runs`; false for a message that
// does not make sense.
bool decode(const QByteArray& body, std::vector<TBatchRun>& runs) {
    QDataStream in(body);
    Index index = 0;
    in >> index;
    if (in.status() != QDataStream::Ok || index >= runs.size())
        return false;
    TBatchRun& run = runs[index];
    int resultCode = -1;
    in >> run.succeeded >> resultCode >> run.output >> run.errors;
    if (in.status() != QDataStream::Ok)
        return false;
    if (resultCode >= 0)
        run.resultCode = resultCode;
    return true;
}

// Calls `step` (a read or a write of what is left from `done` on) until
// `size` bytes went through; false at the end of the pipe or on an error.
template <typename Step>
bool wholly(std::size_t size, Step step) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const char* bytes, std::size_t size) {
    return wholly(size, [&](std::size_t done) { return ::write(fd, bytes + done, size - done); });
}

bool readExactly(int fd, char* bytes, std::size_t size) {
    return wholly(size, [&](std::size_t done) { return ::read(fd, bytes + done, size - done); });
}

// A worker process: it runs the run whose index the parent sends, hands
// back its results, and waits for the next, until the parent closes its
// pipe. Keeping a worker for many runs spares each run a process of its
// own, which costs more than the run of a small project.
struct TWorker {
    pid_t pid = -1;
    int orders = -1;  // write end: the index of the next run
    int results = -1; // read end: the results, message by message
    QByteArray received;
    std::optional<std::size_t> current; // the run it is on
};

[[noreturn]] void serve(int orders, int results, std::vector<TBatchRun>& runs, const TRunOne& runOne) {
    Index index = 0;
    while (readExactly(orders, reinterpret_cast<char*>(&index), sizeof index) && index < runs.size()) {
        runOne(runs[index]);
        const QByteArray message = encoded(index, runs[index]);
        if (!writeAll(results, message.constData(), static_cast<std::size_t>(message.size())))
            break;
    }
    // No exit handlers: they belong to the parent.
    ::_exit(0);
}

class TBatch {
public:
    TBatch(std::vector<TBatchRun>& runs, const std::atomic<bool>& interrupted,
           const std::function<void(const TBatchRun&)>& report, const TBatchProgress& progress)
        : fRuns(runs), fInterrupted(interrupted), fReport(report), fProgress(progress) {}

    ~TBatch() {
        for (TWorker& worker : fWorkers)
            retire(worker);
    }

    // Starts a worker; false when no process could be started.
    bool hire(const TRunOne& runOne) {
        int orders[2];
        int results[2];
        if (::pipe(orders) != 0)
            return false;
        if (::pipe(results) != 0) {
            closeBoth(orders);
            return false;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            closeBoth(orders);
            closeBoth(results);
            return false;
        }
        if (pid == 0) {
            // The other workers' ends of their pipes stay with the parent
            // alone, so that each worker sees its own pipe close.
            for (const TWorker& other : fWorkers) {
                ::close(other.orders);
                ::close(other.results);
            }
            ::close(orders[1]);
            ::close(results[0]);
            serve(orders[0], results[1], fRuns, runOne);
        }
        ::close(orders[0]);
        ::close(results[1]);
        fWorkers.push_back({pid, orders[1], results[0], {}, {}});
        return true;
    }

    bool working() const {
        for (const TWorker& worker : fWorkers)
            if (worker.results >= 0)
                return true;
        return false;
    }

    // Gives every idle worker the next run, or lets it go when no run is
    // left or the batch was interrupted.
    void assign() {
        for (TWorker& worker : fWorkers) {
            if (worker.current || worker.orders < 0)
                continue;
            if (fInterrupted || fNext >= fRuns.size()) {
                ::close(worker.orders);
                worker.orders = -1;
                continue;
            }
            const Index index = static_cast<Index>(fNext);
            if (!writeAll(worker.orders, reinterpret_cast<const char*>(&index), sizeof index)) {
                ::close(worker.orders);
                worker.orders = -1;
                continue;
            }
            fRuns[fNext].started = true;
            worker.current = fNext++;
        }
    }

    // Waits until a worker writes, and takes what it wrote.
    void collect() {
        std::vector<pollfd> fds;
        std::vector<TWorker*> readers;
        for (TWorker& worker : fWorkers)
            if (worker.results >= 0) {
                fds.push_back({worker.results, POLLIN, 0});
                readers.push_back(&worker);
            }
        if (::poll(fds.data(), fds.size(), -1) <= 0)
            return; // a signal: the caller looks again
        for (std::size_t k = 0; k < fds.size(); ++k)
            if (fds[k].revents != 0)
                readFrom(*readers[k]);
    }

    // The runs no worker was there for end with a message.
    void failUnstarted(const QByteArray& why) {
        for (std::size_t index = fNext; index < fRuns.size() && !fInterrupted; ++index) {
            fRuns[index].started = true;
            fRuns[index].errors = fRuns[index].argument.toUtf8() + why;
            finished(index);
        }
        fNext = fRuns.size();
    }

private:
    static void closeBoth(int fds[2]) {
        ::close(fds[0]);
        ::close(fds[1]);
    }

    void readFrom(TWorker& worker) {
        char buffer[65536];
        const ssize_t n = ::read(worker.results, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (n > 0) {
            worker.received.append(buffer, n);
            takeMessages(worker);
            return;
        }
        // The worker is gone: a run it was on ended without a result.
        if (worker.current) {
            TBatchRun& run = fRuns[*worker.current];
            run.succeeded = false;
            run.errors = run.argument.toUtf8() + ": the run ended without a result\n";
            const std::size_t index = *worker.current;
            worker.current.reset();
            finished(index);
        }
        retire(worker);
    }

    void takeMessages(TWorker& worker) {
        while (worker.received.size() >= 4) {
            quint32 length = 0;
            QDataStream(worker.received.left(4)) >> length;
            if (worker.received.size() < 4 + static_cast<qsizetype>(length))
                return;
            const QByteArray body = worker.received.mid(4, length);
            worker.received.remove(0, 4 + length);
            if (worker.current && decode(body, fRuns)) {
                const std::size_t index = *worker.current;
                worker.current.reset();
                finished(index);
            }
        }
    }

    static void retire(TWorker& worker) {
        if (worker.orders >= 0)
            ::close(worker.orders);
        if (worker.results >= 0)
            ::close(worker.results);
        worker.orders = worker.results = -1;
        if (worker.pid > 0) {
            int status = 0;
            while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
            }
            worker.pid = -1;
        }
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
    const std::atomic<bool>& fInterrupted;
    const std::function<void(const TBatchRun&)>& fReport;
    const TBatchProgress& fProgress;
    std::vector<TWorker> fWorkers;
    std::size_t fNext = 0;
    std::size_t fReported = 0;
    int fDone = 0;
    int fFailed = 0;
};

} // namespace

void RunInChildProcesses(std::vector<TBatchRun>& runs, int jobs, const std::atomic<bool>& interrupted,
                         const TRunOne& runOne, const std::function<void(const TBatchRun&)>& report,
                         const TBatchProgress& progress) {
    // A worker that died leaves a pipe that refuses writes: the parent then
    // hears of it from the write, not by a signal that would end it.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    TBatch batch(runs, interrupted, report, progress);
    const std::size_t workers = std::min(runs.size(), static_cast<std::size_t>(std::max(jobs, 1)));
    for (std::size_t k = 0; k < workers && !interrupted; ++k)
        if (!batch.hire(runOne))
            break;
    if (!batch.working())
        batch.failUnstarted(": no process could be started for the run\n");
    while (true) {
        batch.assign();
        if (!batch.working())
            break;
        batch.collect();
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
}
