#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vornel {

// Writes a whole file for a test; the running test fails when it cannot.
void scrivi(const QString& percorso, const QByteArray& dati);
// Lines of "Vornel.ini" as its bytes, each ending with CR LF.
QByteArray testoIni(const QStringList& righe);
// A file's bytes, or nothing when it cannot be read.
QByteArray leggi(const QString& percorso);

}  // namespace vornel
