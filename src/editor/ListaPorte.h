#pragma once

#include "levels/Livello.h"

#include <array>

namespace vornel {

// The in-memory gravity-port list of the current level: entry k is 2 x cell index + gravity,
// -1 for a slot vacated by a removal. Rebuilt from the record by the level panel.
struct ListaPorte {
    std::array<int, MassimoPorte> Porte{};
    int NumeroPorte = 0;
};

}  // namespace vornel
