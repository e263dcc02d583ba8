#pragma once

#include <QByteArray>
#include <QString>

namespace vornel {

// Writes a whole file for a test; the running test fails when it cannot.
void scrivi(const QString& percorso, const QByteArray& dati);
// A file's bytes, or nothing when it cannot be read.
QByteArray leggi(const QString& percorso);

}  // namespace vornel
