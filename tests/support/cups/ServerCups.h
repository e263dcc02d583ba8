#pragma once

#include "Ambiente.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <memory>

namespace vornel {

// A print service of the test's own: cupsd run from a temporary folder, listening only on a
// socket in it, with one queue, the default destination on Letter paper, that prints each job
// it takes unchanged into a file. While it runs, this process and the programs it starts print
// through it alone, with no setting of the user's or the system's (stampaSoloSu); the settings
// before are back when it goes. cupsd ends with it, or with the test process if that dies first.
class ServerCups {
public:
    static inline const QString Coda = QStringLiteral("prova");

    ServerCups() = default;
    ~ServerCups();
    ServerCups(const ServerCups&) = delete;
    ServerCups& operator=(const ServerCups&) = delete;

    // Starts cupsd and sets up the queue; false, with errore() saying why, when it cannot.
    bool avvia();
    QString errore() const { return motivo; }
    // The document of the last job the service took, as it was sent (the service keeps them).
    QString documento() const;
    // The home folder the prints see (for a ".cups/lpoptions" of the user's).
    QString casa() const { return cartellaCasa; }
    // Runs one of the service's tools with the queue's name as its last argument:
    // {"cupsreject"}, {"cupsdisable"}, {"lpadmin", "-x"}...
    bool suCoda(const QStringList& comando);
    // One attribute of every job the service has taken, printed ones included, oldest first: by
    // default their titles.
    QStringList lavori(const char* attributo = "job-name") const;
    // Waits, within a bound, until every job has left the queue; true when all were printed.
    bool attendiStampa();

private:
    QString presa() const { return cartella.filePath(QStringLiteral("cups.sock")); }
    QString uscita() const { return cartella.filePath(QStringLiteral("uscita.pdf")); }  // the queue's device
    bool esegui(const QString& programma, const QStringList& argomenti);
    // A connection of the test's own: libcups keeps for each thread the server it was first given.
    std::unique_ptr<http_t, void (*)(http_t*)> connessione() const;

    QTemporaryDir cartella;
    QProcess cupsd;
    Ambiente ambiente;
    QString cartellaCasa;
    QString motivo;
};

}  // namespace vornel
