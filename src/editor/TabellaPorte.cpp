/*
 * Keeps the gravity-port table in two parallel forms, the bytes of the level record and the
 * integers of ListaPorte, with the same slot index for an entry in both. leggiPorte fills the list
 * from the record, and the other functions then change both together. A removal leaves the
 * record's count as it was until chiudiTabella writes it, while aggiungiVoce writes it at once.
 */
#include "editor/TabellaPorte.h"

#include "editor/TabellaOggetti.h"

#include <algorithm>

namespace vornel {

namespace {

constexpr int Libera = -1;  // a slot vacated by a removal

int valoreVoce(const Livello& l, int k) {
    return 256 * l.vocePorta(k, 0) + l.vocePorta(k, 1) + l.vocePorta(k, 2);
}

int vociNelRecord(const Livello& l) { return std::min<int>(l.ContaPorte(), MassimoPorte); }

}  // namespace

void rimuoviVoce(Livello& l, ListaPorte& p, int cella) {
    const int n = vociNelRecord(l);
    for (int k = 0; k < n;) {
        const int valore = p.Porte[k];
        // Until chiudiTabella runs, the record's count still covers vacated slots; the Libera mark
        // makes the scan pass over them.
        if (valore == Libera || cellaVoce(valore) != cella) {
            ++k;
            continue;
        }
        if (p.NumeroPorte <= 0) return;  // list out of step with the record
        const int ultima = --p.NumeroPorte;
        for (int b = 0; b < 3; ++b) l.vocePorta(k, b) = l.vocePorta(ultima, b);
        p.Porte[k] = p.Porte[ultima];
        p.Porte[ultima] = Libera;
        // Slot k now holds the entry moved from the end, which may name the same cell: test it again.
    }
}

void chiudiTabella(Livello& l, ListaPorte& p) {
    l.campo(offset::ContaPorte) = static_cast<std::uint8_t>(p.NumeroPorte);
    // A full table has no unused slot, and index 10 would lie past its end.
    if (p.NumeroPorte < MassimoPorte)
        for (int b = 0; b < 3; ++b) l.vocePorta(p.NumeroPorte, b) = 0;
}

void aggiungiVoce(Livello& l, ListaPorte& p, int cella, int gravita) {
    if (tabellaPiena(p)) return;
    const int k = p.NumeroPorte;
    const int alto = cella / 128;
    l.campo(offset::ContaPorte) = static_cast<std::uint8_t>(k + 1);
    l.vocePorta(k, 0) = static_cast<std::uint8_t>(alto);
    // The low byte of twice the cell: cell 300 gives 2 and 88, and with gravity 1 the list holds
    // 601 = 2 * 256 + 88 + 1. This byte is even, so adding the gravity never carries.
    l.vocePorta(k, 1) = static_cast<std::uint8_t>(2 * cella - 256 * alto);
    l.vocePorta(k, 2) = static_cast<std::uint8_t>(gravita);
    p.Porte[k] = 2 * cella + gravita;
    p.NumeroPorte = k + 1;
}

bool tabellaPiena(const ListaPorte& p) { return p.NumeroPorte >= MassimoPorte; }

std::vector<int> leggiPorte(const Livello& l, ListaPorte& p) {
    std::vector<int> guaste;
    p.NumeroPorte = vociNelRecord(l);
    for (int i = 0; i < p.NumeroPorte; ++i) {
        p.Porte[i] = valoreVoce(l, i);
        const int cella = cellaVoce(p.Porte[i]);
        // The range test comes first, so that no cell outside the map is read.
        if (cella >= NumeroCelle || !ePortaGravita(l.cella(cella))) guaste.push_back(i);
    }
    if (l.ContaPorte() > MassimoPorte) guaste.push_back(MassimoPorte);
    return guaste;
}

}  // namespace vornel
