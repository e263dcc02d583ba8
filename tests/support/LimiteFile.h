#pragma once

#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace vornel {

// While it lives, the file system refuses to let this process make any file longer than
// `byte` bytes: such a write fails with EFBIG (SIGXFSZ is ignored). Everything is put back
// when it goes, so the rest of the test runs without a limit.
class LimiteFile {
public:
    explicit LimiteFile(long long byte);
    ~LimiteFile();
    LimiteFile(const LimiteFile&) = delete;
    LimiteFile& operator=(const LimiteFile&) = delete;

private:
    rlimit limitePrima{};
    struct sigaction segnalePrima {};
    bool posto = false;  // the limit is in force and must be lifted
};

// The system's text for a write past the limit, as a file's errorString() gives it.
QString testoFileTroppoGrande();

}  // namespace vornel
