#include "editor/Pittura.h"

#include "editor/TabellaPorte.h"

#include <algorithm>

namespace vornel {

namespace {

constexpr int Murphy = 3;
constexpr int Muro = 6;
constexpr int PuntatoreDivieto = 12;
constexpr int ScartoPortaSemplice = 4;      // gravity port 13..16 -> plain port 9..12
constexpr int ScartoAntigravitazionale = 36;  // port 13..16 -> antigravity tile 49..52
constexpr int BitGravita = 0x80;

const QString Seleziona = QStringLiteral("Seleziona");
const QString Incolla = QStringLiteral("Incolla");

bool eChiavePalette(const QString& chiave) {
    return !chiave.isEmpty() && chiave != Seleziona && chiave != Incolla;
}
int codiceChiave(const QString& chiave) { return chiave.mid(1, 2).toInt(); }
bool chiaveSpenta(const QString& chiave) { return chiave.endsWith(QLatin1String("off")); }

// The wall piece that stands for code 6 on the map's edge, clockwise from the top-left corner.
int pezzoBordo(int x, int y) {
    const int ultimaX = LarghezzaMappa - 1, ultimaY = AltezzaMappa - 1;
    if (y == 0) return x == 0 ? 41 : x == ultimaX ? 43 : 42;
    if (y == ultimaY) return x == 0 ? 47 : x == ultimaX ? 45 : 46;
    return x == ultimaX ? 44 : 48;
}

bool sulBordo(int x, int y) {
    return x == 0 || x == LarghezzaMappa - 1 || y == 0 || y == AltezzaMappa - 1;
}

// Calls `f(x, y)` for the cells of `r` that lie on the map, row by row from the top.
template <typename F>
void perCella(const Rettangolo& r, F f) {
    const int x1 = std::max(r.x1, 0), x2 = std::min(r.x2, LarghezzaMappa - 1);
    const int y1 = std::max(r.y1, 0), y2 = std::min(r.y2, AltezzaMappa - 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) f(x, y);
}

// The cell is about to lose its gravity port: drop its entry and close the table.
void liberaPorta(Livello& l, ListaPorte& p, int cella) {
    rimuoviVoce(l, p, cella);
    chiudiTabella(l, p);
}

}  // namespace

bool nelCampo(int x, int y, bool bordoModificabile) {
    const int e = bordoModificabile ? 0 : 1;
    return x >= e && x <= LarghezzaMappa - 1 - e && y >= e && y <= AltezzaMappa - 1 - e;
}

Rettangolo rettangoloPennello(int x, int y, int larghezza, int altezza, bool bordoModificabile) {
    const int e = bordoModificabile ? 0 : 1;
    return {std::max(x - (larghezza - 1) / 2, e), std::max(y - (altezza - 1) / 2, e),
            std::min(x + larghezza / 2, LarghezzaMappa - 1 - e),
            std::min(y + altezza / 2, AltezzaMappa - 1 - e)};
}

EsitoPittura dipingi(Livello& l, ListaPorte& p, const QString& strumento, const Rettangolo& r,
                     const DisegnaCella& disegna) {
    EsitoPittura esito;
    const int codiceStrumento = codiceChiave(strumento);
    const bool spenta = chiaveSpenta(strumento);
    const int gravita = spenta ? 0 : 1;
    perCella(r, [&](int x, int y) {
        const int c = indiceCella(x, y);
        const int vecchio = l.cella(c);
        int codice = codiceStrumento;
        if (ePortaGravitazionale(codice)) {
            if (p.NumeroPorte > 0) rimuoviVoce(l, p, c);
            if (tabellaPiena(p)) {
                codice -= ScartoPortaSemplice;
                esito.declassata = true;
            } else {
                aggiungiVoce(l, p, c, gravita);
            }
        } else if (ePortaGravitazionale(vecchio)) {
            liberaPorta(l, p, c);
        }
        if (vecchio == Murphy || codice == Murphy) esito.murphy = true;
        l.scriviCella(c, static_cast<std::uint8_t>(codice));

        int tessera = codice;
        if (spenta && codice > 12) tessera += ScartoAntigravitazionale;
        else if (codice == Muro && sulBordo(x, y)) tessera = pezzoBordo(x, y);
        disegna(x, y, tessera);
    });
    return esito;
}

EsitoPittura cancella(Livello& l, ListaPorte& p, const Rettangolo& r, const DisegnaCella& disegna) {
    EsitoPittura esito;
    perCella(r, [&](int x, int y) {
        const int c = indiceCella(x, y);
        const int vecchio = l.cella(c);
        if (ePortaGravitazionale(vecchio)) liberaPorta(l, p, c);
        if (vecchio == Murphy) esito.murphy = true;
        l.scriviCella(c, 0);
        disegna(x, y, 0);
    });
    return esito;
}

EsitoPittura incolla(Livello& l, ListaPorte& p, const Area& area, const AreaCopiata& copia,
                     bool bordoModificabile) {
    EsitoPittura esito;
    const int lato = static_cast<int>(copia.Copia.size());
    perCella({area.AreaX1, area.AreaY1, area.AreaX2, area.AreaY2}, [&](int x, int y) {
        const int riga = y - area.AreaY1, colonna = x - area.AreaX1;
        if (!nelCampo(x, y, bordoModificabile) || riga >= lato || colonna >= lato) return;
        const int c = indiceCella(x, y);
        if (ePortaGravitazionale(l.cella(c))) liberaPorta(l, p, c);
        const int t = copia.Copia[riga][colonna];
        int codice = t & ~BitGravita;
        if (ePortaGravitazionale(codice)) {
            if (tabellaPiena(p)) {
                codice -= ScartoPortaSemplice;
                esito.declassata = true;
            } else {
                aggiungiVoce(l, p, c, (t & BitGravita) ? 1 : 0);
            }
        }
        l.scriviCella(c, static_cast<std::uint8_t>(codice));
    });
    return esito;
}

Modo modoPittura(const QString& strumento, int pulsante, int puntatore) {
    const bool sinistro = pulsante & 1, destro = pulsante & 2;
    if (eChiavePalette(strumento)) {
        if (sinistro) return Modo::Dipingi;
        if (destro) return Modo::Cancella;
    } else if (sinistro && strumento == Incolla && puntatore != PuntatoreDivieto) {
        return Modo::Incolla;
    }
    return Modo::Nessuno;
}

}  // namespace vornel
