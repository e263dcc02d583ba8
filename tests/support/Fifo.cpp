#include "Fifo.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vornel {

using namespace std::chrono_literals;

void creaFifo(const QString& percorso) {
    QVERIFY2(::mkfifo(QFile::encodeName(percorso).constData(), 0600) == 0, std::strerror(errno));
}

bool ritornaDaSola(const QString& fifo, const std::function<void()>& azione) {
    const QByteArray nome = QFile::encodeName(fifo);
    std::mutex guardia;
    std::condition_variable fine;
    bool finita = false, sbloccata = false;
    std::thread guardiano([&] {
        std::unique_lock lock(guardia);
        if (fine.wait_for(lock, 20s, [&] { return finita; })) return;
        sbloccata = true;
        // Without O_NONBLOCK this open would itself wait for a reader that may never come.
        while (!fine.wait_for(lock, 50ms, [&] { return finita; })) {
            const int fd = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    });
    azione();
    {
        const std::lock_guard lock(guardia);
        finita = true;
    }
    fine.notify_one();
    guardiano.join();
    return !sbloccata;
}

}  // namespace vornel
