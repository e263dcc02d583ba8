#pragma once

#include "levels/CodiciOggetto.h"

#include <QString>

#include <vector>

// What the program knows about each object code, and the palette keys that paint them.
namespace vornel {

// The four property lights of the status line, as a bit set.
enum Luce { Distruttibile = 1, Mangiabile = 2, Pesante = 4, Spostabile = 8 };

inline const QString NomeMurphyAttivo = QStringLiteral("Murphy Attivo");

// The status-line name of code 0..40: "Murphy Disattivo" for 3 (any Murphy but the active
// one), the gravity port's name for 13..16. Empty for any other code.
QString nomeOggetto(int codice);

// The lit lights of code 0..40 (3: the inactive Murphy's, Distruttibile); 0 for any other.
int luciOggetto(int codice);

// "Porta ANTIgravitazionale (...)" for 13..16; empty for any other code.
QString nomeAntigravita(int codice);

// One button of the object palette. `immagine` selects the palette image and the pointer icon.
struct TastoPalette {
    QString chiave;
    int codice;
    int gravita;
    QString tooltip;
    int immagine;
};

// The 44 palette keys in palette order: "S01".."S12", "S13on!".."S16on!", "S13off".."S16off",
// "S17".."S40".
const std::vector<TastoPalette>& ordinePalette();

// The palette's last button: it chooses no object and is never stored as a tool.
inline const QString ChiaveFreccia = QStringLiteral("Freccia");
inline const QString TooltipFreccia = QStringLiteral("Nessun Oggetto");
constexpr int ImmagineFreccia = 45;

// The area tools' keys.
inline const QString ChiaveSeleziona = QStringLiteral("Seleziona");
inline const QString ChiaveIncolla = QStringLiteral("Incolla");

// Any tool key but "", "Seleziona" and "Incolla".
bool eTastoPalette(const QString& chiave);

// The number formed by the key's second and third characters ("S13on!" -> 13).
int codiceTasto(const QString& chiave);

// 0 when the key ends in "off", otherwise 1.
int gravitaTasto(const QString& chiave);

// The palette button of a key; nullptr for a key that is not one of the 44.
const TastoPalette* tastoPalette(const QString& chiave);

// The key `passo` places further in palette order, the ends joined ("+" is 1, "-" is -1).
// A key that is not one of the 44 comes back unchanged.
QString tastoVicino(const QString& chiave, int passo);

}  // namespace vornel
