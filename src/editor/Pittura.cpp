/*
 * Paints, erases and pastes map cells while keeping the port list in step: a gravity port is
 * written only with an entry, and a cell that loses its port loses the entry. dipingi and cancella
 * show each cell through the callback as they go, while incolla draws nothing. EsitoPittura tells
 * the caller what happened besides the writing.
 */
#include "editor/Pittura.h"

#include "editor/Puntatori.h"
#include "editor/RegolaTessera.h"
#include "editor/TabellaOggetti.h"
#include "editor/TabellaPorte.h"

#include <algorithm>

namespace vornel {

namespace {

constexpr int ScartoPortaSemplice = 4;      // gravity port 13..16 -> plain port 9..12

// A gravity port about to be written into cell c gets its entry, or, with the table full, is
// written as the plain port of its direction. Returns the code to write.
int portaConVoce(Livello& l, ListaPorte& p, int c, int codice, int gravita, EsitoPittura& esito) {
    if (!tabellaPiena(p)) {
        aggiungiVoce(l, p, c, gravita);
        return codice;
    }
    esito.declassata = true;
    // Code 14 becomes 10: the port keeps its direction but no longer sets gravity.
    return codice - ScartoPortaSemplice;
}

// The cell is about to lose its gravity port: drop its entry and close the table.
void liberaPorta(Livello& l, ListaPorte& p, int cella) {
    rimuoviVoce(l, p, cella);
    chiudiTabella(l, p);
}

}  // namespace

bool nelCampo(int x, int y, bool bordoModificabile) {
    // e is the width of the locked border; with 1, columns run from 1 to LarghezzaMappa - 2.
    const int e = bordoModificabile ? 0 : 1;
    return x >= e && x <= LarghezzaMappa - 1 - e && y >= e && y <= AltezzaMappa - 1 - e;
}

Rettangolo rettangoloPennello(int x, int y, int larghezza, int altezza, bool bordoModificabile) {
    const int e = bordoModificabile ? 0 : 1;
    // An even size reaches one cell further right and down: width 4 at x = 10 covers 9 to 12,
    // width 3 covers 9 to 11.
    return {std::max(x - (larghezza - 1) / 2, e), std::max(y - (altezza - 1) / 2, e),
            std::min(x + larghezza / 2, LarghezzaMappa - 1 - e),
            std::min(y + altezza / 2, AltezzaMappa - 1 - e)};
}

EsitoPittura dipingi(Livello& l, ListaPorte& p, const QString& strumento, const Rettangolo& r,
                     const DisegnaCella& disegna) {
    EsitoPittura esito;
    const int codiceStrumento = codiceTasto(strumento);
    const int gravita = gravitaTasto(strumento);
    const bool spenta = gravita == 0;
    perCella(r, [&](int x, int y) {
        const int c = indiceCella(x, y);
        const int vecchio = l.cella(c);
        int codice = codiceStrumento;
        if (ePortaGravita(codice)) {
            // Dropping the old entry first keeps a port painted over a port from being named
            // twice.
            if (p.NumeroPorte > 0) rimuoviVoce(l, p, c);
            codice = portaConVoce(l, p, c, codice, gravita, esito);
        } else if (ePortaGravita(vecchio)) {
            liberaPorta(l, p, c);
        }
        // Gaining or losing a Murphy both count, since either can change which one is active.
        if (vecchio == Murphy || codice == Murphy) esito.murphy = true;
        l.scriviCella(c, static_cast<std::uint8_t>(codice));

        int tessera = codice;
        // Only the drawn tile shows that gravity is off; the code in the map is the same. A port
        // written as a plain one has a code of 9 to 12, fails this test and is drawn plain.
        if (spenta && codice > 12) tessera += ScartoAntigravita;
        else if (codice == Muro) tessera = pezzoBordo(x, y);
        disegna(x, y, tessera);
    });
    return esito;
}

EsitoPittura cancella(Livello& l, ListaPorte& p, const Rettangolo& r, const DisegnaCella& disegna) {
    EsitoPittura esito;
    perCella(r, [&](int x, int y) {
        const int c = indiceCella(x, y);
        const int vecchio = l.cella(c);
        if (ePortaGravita(vecchio)) liberaPorta(l, p, c);
        if (vecchio == Murphy) esito.murphy = true;
        l.scriviCella(c, 0);
        disegna(x, y, 0);
    });
    return esito;
}

EsitoPittura incolla(Livello& l, ListaPorte& p, const Area& area, const AreaCopiata& copia,
                     bool bordoModificabile) {
    EsitoPittura esito;
    perCella({area.AreaX1, area.AreaY1, area.AreaX2, area.AreaY2}, [&](int x, int y) {
        // Only what the preview shows is pasted: the copied block, inside the editable field.
        const auto byte = copia.cella(y - area.AreaY1, x - area.AreaX1);
        if (!nelCampo(x, y, bordoModificabile) || !byte) return;
        const int t = *byte;
        // Splits the clipboard byte again: 141 gives code 13 with gravity 1.
        scriviConPorte(l, p, indiceCella(x, y), t & ~BitGravita, (t & BitGravita) ? 1 : 0, esito);
    });
    return esito;
}

void scriviConPorte(Livello& l, ListaPorte& p, int c, int codice, int gravita, EsitoPittura& esito) {
    // The old port is released before the new one is added, because entries are removed by cell
    // and the new one has the same cell.
    if (ePortaGravita(l.cella(c))) liberaPorta(l, p, c);
    if (ePortaGravita(codice)) codice = portaConVoce(l, p, c, codice, gravita, esito);
    l.scriviCella(c, static_cast<std::uint8_t>(codice));
}

Modo modoPittura(const QString& strumento, int pulsante, int puntatore) {
    // The left button is tested first, so with both held a palette tool paints. Pasting needs the
    // left button and a pointer other than PuntatoreDivieto.
    const bool sinistro = pulsante & 1, destro = pulsante & 2;
    if (eTastoPalette(strumento)) {
        if (sinistro) return Modo::Dipingi;
        if (destro) return Modo::Cancella;
    } else if (sinistro && strumento == ChiaveIncolla && puntatore != PuntatoreDivieto) {
        return Modo::Incolla;
    }
    return Modo::Nessuno;
}

}  // namespace vornel
