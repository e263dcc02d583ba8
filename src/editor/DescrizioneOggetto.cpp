/*
 * Turns the cell under the mouse into the name, Luce bits and beep flag for the status line. The
 * special cases are tested first: no map cell, an unknown code, the active Murphy, then a gravity
 * port, whose name depends on the port list because the cell's code does not hold the gravity.
 */
#include "editor/DescrizioneOggetto.h"

#include "editor/RegolaTessera.h"
#include "editor/TabellaOggetti.h"

namespace vornel {

namespace {

// The gravity of the last entry that names the cell, or -1 when none does.
int gravitaUltimaVoce(const ListaPorte& porte, int indice) {
    // The loop does not stop at a match, so the later slot wins: entries 41 and then 40 both name
    // cell 20 and give gravity 0.
    int gravita = -1;
    const int n = vociInUso(porte);
    for (int k = 0; k < n; ++k) {
        const int voce = porte.Porte[static_cast<std::size_t>(k)];
        if (cellaVoce(voce) == indice) gravita = voce & 1;
    }
    return gravita;
}

}  // namespace

Descrizione descriviCella(const Livello* livello, const ListaPorte& porte, int cursoreX, int cursoreY,
                          int murphyX, int murphyY) {
    if (!livello || !sullaMappa(cursoreX, cursoreY)) return {true, {}, 0, false};
    const int indice = indiceCella(cursoreX, cursoreY);
    const int codice = livello->cella(indice);
    if (codice > UltimoOggetto)
        return {false, QStringLiteral("Oggetto Sconosciuto (%1)").arg(codice), 0, false};
    if (codice == Murphy && cursoreX == murphyX && cursoreY == murphyY)
        return {false, NomeMurphyAttivo, 0, false};
    if (ePortaGravita(codice)) {
        const int gravita = gravitaUltimaVoce(porte, indice);
        if (gravita < 0) return {false, QStringLiteral("ERRORE!"), luciOggetto(codice), true};
        return {false, gravita ? nomeOggetto(codice) : nomeAntigravita(codice), luciOggetto(codice), false};
    }
    return {false, nomeOggetto(codice), luciOggetto(codice), false};
}

}  // namespace vornel
