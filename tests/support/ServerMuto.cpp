/*
 * Accepts connections on a Unix socket in a background thread and keeps them open without reading
 * or replying. A pipe wakes that thread when it must stop, and a mutex guards the cursor shape it
 * shares with the caller. Closing can come from the watchdog or the destructor, so it can be
 * repeated without effect.
 */
#include "ServerMuto.h"

#include "Guardiano.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace vornel {

using namespace std::chrono_literals;

bool ServerMuto::avvia() {
    const QByteArray nome = QFile::encodeName(cartella.filePath(QStringLiteral("muto.sock")));
    sockaddr_un indirizzo{};
    // The name must be strictly shorter than sun_path, so that the zeroed structure leaves a
    // terminating NUL after it.
    if (!cartella.isValid() || std::size_t(nome.size()) >= sizeof indirizzo.sun_path) {
        motivo = QStringLiteral("no folder for the socket: ") + cartella.errorString();
        return false;
    }
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, nome.constData(), std::size_t(nome.size()));
    presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (presa < 0 || ::bind(presa, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        ::listen(presa, 16) != 0 || ::pipe2(fermo, O_CLOEXEC) != 0) {
        motivo = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    ascolto = std::thread([this] { ascolta(); });
    stampaSoloSu(ambiente, QFile::decodeName(nome), cartella.path());
    return true;
}

ServerMuto::~ServerMuto() { chiudi(); }

void ServerMuto::ascolta() {
    std::vector<int> connessioni;
    for (;;) {
        // `revents` starts at zero on each pass, so a poll interrupted by a signal matches neither
        // test below and simply loops.
        pollfd attese[] = {{presa, POLLIN, 0}, {fermo[0], POLLIN, 0}};
        if (::poll(attese, 2, -1) < 0 && errno != EINTR) break;
        if (attese[1].revents) break;
        if (!(attese[0].revents & POLLIN)) continue;
        const int c = ::accept4(presa, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        connessioni.push_back(c);
        // Only the first connection fills `cursore`; later ones leave it as it is.
        const std::lock_guard lock(guardia);
        // The window's thread waits for this connection's answer: the cursor it set holds still.
        if (!cursore)
            cursore = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    }
    for (int c : connessioni) ::close(c);
}

void ServerMuto::chiudi() {
    // False if the thread never started or was already joined, as on the watchdog's repeated
    // calls.
    if (ascolto.joinable()) {
        const char byte = 0;
        while (::write(fermo[1], &byte, 1) < 0 && errno == EINTR) {}
        ascolto.join();
    }
    // Closed only after the join, since the thread polls these descriptors; -1 keeps a second call
    // from closing a reused number.
    for (int* fd : {&presa, &fermo[0], &fermo[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

bool ServerMuto::ritornaDaSola(const std::function<void()>& azione) {
    return ritornaEntro(40s, [this] { chiudi(); }, azione);
}

std::optional<Qt::CursorShape> ServerMuto::cursoreAllaConnessione() const {
    const std::lock_guard lock(guardia);
    return cursore;
}

}  // namespace vornel
