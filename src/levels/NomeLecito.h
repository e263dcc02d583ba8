#pragma once

#include <QString>

namespace vornel {

inline const QString MessaggioNomeNonLecito = QStringLiteral("Nome File NON Lecito.");

struct Nome {
    bool lecito = false;
    QString percorso;  // the path to store
};

// The levels-file name rule: the last ten characters, upper-cased, must be "LEVELS.DAT" or
// "LEVELS.D" and two digits, and the path holds no control character. The path to store is the
// chosen one when it names an existing file, else the chosen one with those ten characters
// upper-cased.
Nome NomeLecito(const QString& percorso);

// True when writing `daScrivere` would replace an existing file other than the `scelto` that the
// file dialog confirmed: the user must be asked first.
bool sostituisceNonChiesto(const QString& scelto, const QString& daScrivere);

// The question before such a write, in the file dialog's own words: "<name> esiste già.",
// "Vuoi sostituirlo?".
QString testoSostituzione(const QString& percorso);

}  // namespace vornel
