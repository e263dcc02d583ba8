/*
 * Changes environment variables for the whole process and puts them back when the Ambiente object
 * goes, so that object must outlive whatever relies on the changed values.
 */
#include "Ambiente.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace vornel {

Ambiente::~Ambiente() {
    std::reverse(prima.begin(), prima.end());  // a variable changed twice gets its first value
    for (const auto& [nome, valore] : prima) {
        if (valore) qputenv(nome.constData(), *valore);
        else qunsetenv(nome.constData());
    }
}

void Ambiente::ricorda(const char* nome) {
    // Must run before the change, or the new value would be the one put back. An empty optional
    // means the variable was not set, which differs from set but empty: the destructor unsets the
    // first and restores the second.
    prima.append({nome, qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt});
}

void Ambiente::imposta(const char* nome, const QByteArray& valore) {
    ricorda(nome);
    qputenv(nome, valore);
}

void Ambiente::togli(const char* nome) {
    ricorda(nome);
    qunsetenv(nome);
}

QString stampaSoloSu(Ambiente& ambiente, const QString& presa, const QString& cartella) {
    const QDir c(cartella);
    const QString casa = c.filePath(QStringLiteral("casa"));
    const QString configurazione = c.filePath(QStringLiteral("configurazione"));
    c.mkpath(casa);
    c.mkpath(configurazione);
    ambiente.imposta("CUPS_SERVER", QFile::encodeName(presa));
    ambiente.imposta("HOME", QFile::encodeName(casa));              // ~/.cups/lpoptions, client.conf
    ambiente.imposta("CUPS_SERVERROOT", QFile::encodeName(configurazione));  // the system's ones
    ambiente.togli("PRINTER");
    ambiente.togli("LPDEST");
    return casa;
}

}  // namespace vornel
