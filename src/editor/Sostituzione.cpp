/*
 * Carries out the replace command and supplies the list of kinds that it works with. sostituisci
 * walks the area, asks indiceDa for the kind of each cell and leaves the writing to
 * scriviConPorte, which also updates the port table.
 */
#include "editor/Sostituzione.h"

#include "editor/Pittura.h"
#include "levels/CodiciOggetto.h"

namespace vornel {

namespace {

constexpr int ScartoPorteSpente = 4;  // "S13off".."S16off" follow "S13on!".."S16on!"

}  // namespace

const std::vector<TastoPalette>& tipiCambia() {
    static const std::vector<TastoPalette> tipi = [] {
        std::vector<TastoPalette> t{{QStringLiteral("S00"), Vuoto, 1, nomeOggetto(Vuoto), ImmagineVuoto}};
        t.insert(t.end(), ordinePalette().begin(), ordinePalette().end());
        return t;
    }();
    return tipi;
}

int indiceDa(const Livello& l, const ListaPorte& p, int cella) {
    const int c = l.cella(cella);
    if (c > UltimoOggetto) return 0;
    // The four antigravity kinds sit after the gravity ports, so later codes shift by 4: code 13
    // gives 14, or 18 with a gravity 0 entry, and code 17 gives 22.
    if (c > UltimaPortaGravita || (ePortaGravita(c) && nominata(p, cella, 0))) return c + 1 + ScartoPorteSpente;
    return c + 1;
}

bool sostituisci(Livello& l, ListaPorte& p, const Area& a, const OggettiDa& da, const QString& chiave,
                 bool bordoModificabile) {
    const int codice = codiceTasto(chiave), gravita = gravitaTasto(chiave);
    EsitoPittura esito;
    perCella({a.AreaX1, a.AreaY1, a.AreaX2, a.AreaY2}, [&](int x, int y) {
        if (!nelCampo(x, y, bordoModificabile)) return;
        const int c = indiceCella(x, y);
        // The kind must be read before the write, which may change the cell's port entries.
        const int indice = indiceDa(l, p, c);
        if (indice == 0 || da[std::size_t(indice)] != 1) return;
        scriviConPorte(l, p, c, codice, gravita, esito);
    });
    return esito.declassata;
}

}  // namespace vornel
