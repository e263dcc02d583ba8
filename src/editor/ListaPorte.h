#pragma once

#include "levels/Livello.h"

#include <algorithm>
#include <array>

namespace vornel {

// The in-memory gravity-port list of the current level: entry k is 2 x cell index + gravity,
// -1 for a slot vacated by a removal. Rebuilt from the record by the level panel.
struct ListaPorte {
    std::array<int, MassimoPorte> Porte{};
    int NumeroPorte = 0;
};

// The entries that may be consulted: NumeroPorte cut to the 10 slots.
inline int vociInUso(const ListaPorte& porte) { return std::clamp(porte.NumeroPorte, 0, MassimoPorte); }

// The cell index an entry names: the entry halved, rounded down, so a vacated -1 names none.
inline int cellaVoce(int voce) { return voce >> 1; }

// True when an entry in use names the cell with the gravity (0 or 1).
inline bool nominata(const ListaPorte& porte, int cella, int gravita) {
    const int n = vociInUso(porte);
    for (int k = 0; k < n; ++k) {
        const int voce = porte.Porte[static_cast<std::size_t>(k)];
        if (cellaVoce(voce) == cella && (voce & 1) == gravita) return true;
    }
    return false;
}

}  // namespace vornel
