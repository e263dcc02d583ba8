/*
 * Byte-exact file helpers for the tests: text gets its local encoding and CR LF ends in memory,
 * and files open without Qt's text mode, so no line end is translated.
 */
#include "FileDiProva.h"

#include <QFile>
#include <QTest>

namespace vornel {

void scrivi(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(dati), dati.size());
}

QByteArray testoIni(const QStringList& righe) {
    QByteArray testo;
    for (const QString& r : righe) testo += r.toLocal8Bit() + "\r\n";
    return testo;
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace vornel
