#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace vornel {

// A print service of the test's own: cupsd run from a temporary folder, listening only on a
// socket in it, with one queue, the default destination on Letter paper, that writes each job
// it prints unchanged into a file. While it runs, this process and the programs it starts print through
// it (CUPS_SERVER); the service named before is back when it goes. cupsd ends with it, or with
// the test process if that dies first.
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
    // The file the queue writes the last printed job into.
    QString uscita() const { return cartella.filePath(QStringLiteral("uscita.pdf")); }
    // Runs one of the service's tools with the queue's name as its last argument:
    // {"cupsreject"}, {"cupsdisable"}, {"lpadmin", "-x"}...
    bool suCoda(const QStringList& comando);
    // The titles of every job the service has taken, printed ones included, oldest first.
    QStringList lavori() const;
    // Waits, within a bound, until every job has left the queue; true when all were printed.
    bool attendiStampa();

private:
    bool esegui(const QString& programma, const QStringList& argomenti);

    QTemporaryDir cartella;
    QProcess cupsd;
    std::optional<QByteArray> serverPrima;  // CUPS_SERVER before, when it was set
    bool impostato = false;                 // CUPS_SERVER names this service
    QString motivo;
};

}  // namespace vornel
