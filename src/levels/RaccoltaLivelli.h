#pragma once

#include "levels/Livello.h"

#include <QString>

#include <array>

namespace vornel {

constexpr int NessunaCopiaAnnulla = 200;
inline const QString FileNonCaricato = QStringLiteral("NO!");  // FileLivelli after a failed load

// The open levels file: its 111 records, the level shown, the modified flag, the undo slot.
struct RaccoltaLivelli {
    std::array<Livello, NumeroLivelli> Livelli{};
    int LivelloCorrente = -1;
    bool Modificato = false;
    Livello CopiaAnnulla{};
    int LivelloAnnulla = NessunaCopiaAnnulla;
    QString FileLivelli;
    bool SenzaNome = false;  // the new-collection command's untitled collection: saved by export only

    Livello& corrente() { return Livelli[static_cast<std::size_t>(LivelloCorrente)]; }
    const Livello& corrente() const { return Livelli[static_cast<std::size_t>(LivelloCorrente)]; }
};

inline const QString MessaggioCopiaSicurezza =
    QStringLiteral("Impossibile Sovrascrivere la Copia di Sicurezza dei Livelli Originali.");

// True when `percorso` names the safety copy "LEVELS.DAT" of the program folder.
bool eCopiaSicurezza(const QString& percorso, const QString& cartellaProgramma);

}  // namespace vornel
