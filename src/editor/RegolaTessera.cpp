/*
 * Works out the tile of one cell or of the whole map, both through passiBase and tesseraFinale.
 * tesseraCella is told where the active Murphy is, while tessereMappa finds it during its pass and
 * returns it.
 */
#include "editor/RegolaTessera.h"

namespace vornel {

bool suBordo(int x, int y) {
    return x == 0 || x == LarghezzaMappa - 1 || y == 0 || y == AltezzaMappa - 1;
}

// Pieces run clockwise from 41 at the top left; rows are tested first so that corners win over
// sides.
int pezzoBordo(int x, int y) {
    const bool alto = y == 0, basso = y == AltezzaMappa - 1;
    const bool sinistra = x == 0, destra = x == LarghezzaMappa - 1;
    if (alto) return sinistra ? 41 : destra ? 43 : 42;
    if (basso) return destra ? 45 : sinistra ? 47 : 46;
    if (destra) return 44;
    if (sinistra) return 48;
    return Muro;
}

// A previewed 141 shows tile 13 and a previewed 13 shows 49; on the map, a port without an entry
// keeps its own tile.
int tesseraPorta(const VistaMappa& v, int x, int y, int a, bool daAnteprima) {
    if (daAnteprima) return (a & BitGravita) ? (a & ~BitGravita) : a + ScartoAntigravita;
    return nominata(v.porte, indiceCella(x, y), 0) ? a + ScartoAntigravita : a;
}

int tesseraCella(const VistaMappa& v, int x, int y, int murphyX, int murphyY) {
    return tesseraFinale(passiBase(v, x, y), x == murphyX && y == murphyY, v.area.ModoArea,
                         dentroArea(v.area, x, y));
}

std::optional<QPoint> tessereMappa(const VistaMappa& v, TessereMappa& tessere) {
    std::optional<QPoint> murphy;
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            const int a = passiBase(v, x, y);
            // Tested on the code after the preview, so a pasted Murphy can be the active one.
            const bool attivo = a == Murphy && !murphy;
            if (attivo) murphy = QPoint(x, y);
            tessere[static_cast<std::size_t>(indiceCella(x, y))] =
                tesseraFinale(a, attivo, v.area.ModoArea, dentroArea(v.area, x, y));
        }
    return murphy;
}

}  // namespace vornel
