#pragma once

#include <QString>

namespace vornel {

inline const QString MessaggioNomeNonLecito = QStringLiteral("Nome File NON Lecito.");

struct Nome {
    bool lecito = false;
    QString percorso;  // the path to store
};

// The levels-file name rule: the last ten characters, upper-cased, must be "LEVELS.DAT" or
// "LEVELS.D" and two digits, and the path holds no control character; the path to store has
// them upper-cased. Where the file system tells cases apart, an existing file chosen under
// other capitals keeps the chosen path when the upper-cased one names no file.
Nome NomeLecito(const QString& percorso);

}  // namespace vornel
