#include "levels/FileRegolare.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornel {

bool apriFileRegolare(QFile& file, const QString& percorso, QString* errore) {
    const auto riporta = [errore](const QString& testo) {
        if (errore) *errore = testo;
    };
    // The type is taken from the descriptor opened, so the path cannot change in between. On a
    // regular file O_NONBLOCK changes nothing.
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        riporta(qt_error_string(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        riporta({});
        ::close(fd);
        return false;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    riporta(file.errorString());
    ::close(fd);
    return false;
}

}  // namespace vornel
