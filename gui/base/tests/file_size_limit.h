// A file-size limit for the test process while it lives, standing in for a
// full disk: with SIGXFSZ ignored, a write beyond the limit fails with
// EFBIG as it would with ENOSPC.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &fBefore);
        fSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = fBefore;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &fBefore);
        std::signal(SIGXFSZ, fSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit fBefore{};
    void (*fSignal)(int) = SIG_DFL;
};
