#include "Fifo.h"

#include "Guardiano.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornel {

using namespace std::chrono_literals;

void creaFifo(const QString& percorso) {
    QVERIFY2(::mkfifo(QFile::encodeName(percorso).constData(), 0600) == 0, std::strerror(errno));
}

bool ritornaDaSola(const QString& fifo, const std::function<void()>& azione) {
    const QByteArray nome = QFile::encodeName(fifo);
    return ritornaEntro(20s, [&] {
        // Without O_NONBLOCK this open would itself wait for a reader that may never come.
        const int fd = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }, azione);
}

}  // namespace vornel
