#include "editor/Area.h"

#include <algorithm>

namespace vornel {

bool dentroArea(int x, int y, int x1, int x2, int y1, int y2) {
    const long long dx = ((long long)x - x1) * ((long long)x - x2);
    const long long dy = ((long long)y - y1) * ((long long)y - y2);
    return dx <= 0 && dy <= 0;
}

bool dentroArea(const Area& a, int x, int y) { return dentroArea(x, y, a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2); }

std::optional<std::uint8_t> AreaCopiata::cella(int riga, int colonna) const {
    if (riga < 0 || colonna < 0 || riga >= std::min(AltezzaCopia, LatoCopia) ||
        colonna >= std::min(LarghezzaCopia, LatoCopia))
        return std::nullopt;
    return Copia[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

}  // namespace vornel
