#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vornel {

// Environment variables changed for a while: each one is back as it was when this goes.
class Ambiente {
public:
    Ambiente() = default;
    ~Ambiente();
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    void imposta(const char* nome, const QByteArray& valore);
    void togli(const char* nome);

private:
    void ricorda(const char* nome);

    QList<std::pair<QByteArray, std::optional<QByteArray>>> prima;  // in the order of the changes
};

// Points libcups and the print service's programs at the service on the socket `presa` alone: a
// home folder and a configuration folder of their own, made in `cartella`, shut out the user's and
// the system's settings (a default destination, lpoptions, client.conf), and PRINTER and LPDEST
// are unset. Returns the home folder.
QString stampaSoloSu(Ambiente& ambiente, const QString& presa, const QString& cartella);

}  // namespace vornel
