#pragma once

#include "Ambiente.h"

#include <QTemporaryDir>

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace vornel {

// A print service that takes every connection on a socket of its own and never answers, as a hung
// or stopped one does. While it runs, this process prints through it alone (stampaSoloSu).
class ServerMuto {
public:
    ServerMuto() = default;
    ~ServerMuto();
    ServerMuto(const ServerMuto&) = delete;
    ServerMuto& operator=(const ServerMuto&) = delete;

    // Starts listening; false, with errore() saying why, when it cannot.
    bool avvia();
    QString errore() const { return motivo; }
    // Runs `azione`, which must not wait on the server for ever. Should it still run after a
    // generous wait, the server closes every connection and takes no more, so that it returns;
    // false when it had to.
    bool ritornaDaSola(const std::function<void()>& azione);
    // The application's cursor when the first connection came; none while none has come.
    std::optional<Qt::CursorShape> cursoreAllaConnessione() const;

private:
    void ascolta();
    void chiudi();  // closes the connections and the socket, and ends the listening thread

    QTemporaryDir cartella;
    Ambiente ambiente;
    int presa = -1;
    int fermo[2] = {-1, -1};  // a pipe: a byte on it ends the listening thread
    std::thread ascolto;
    mutable std::mutex guardia;
    std::optional<Qt::CursorShape> cursore;
    QString motivo;
};

}  // namespace vornel
