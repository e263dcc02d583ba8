#pragma once

#include "levels/CodiciOggetto.h"
#include "levels/Livello.h"

namespace vornel {

constexpr int ValoreElettrone = 9;  // each electron gives as many infotrons

// The infotrons and electrons of a level's 1440 cells.
struct Infotroni {
    int infotroni = 0, elettroni = 0;
    int totale() const { return infotroni + ValoreElettrone * elettroni; }
};

inline Infotroni contaInfotroni(const Livello& l) {
    Infotroni conto;
    for (int c = 0; c < NumeroCelle; ++c) {
        conto.infotroni += l.cella(c) == Infotrone;
        conto.elettroni += l.cella(c) == Elettrone;
    }
    return conto;
}

}  // namespace vornel
