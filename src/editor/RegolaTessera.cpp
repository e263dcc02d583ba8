/*
 * Turns the level, the gravity-port table and the paste preview into tile numbers. passiBase
 * settles what a cell shows, then tesseraFinale applies the active Murphy and the area frame.
 * tesseraCella gets Murphy's position from its caller, while tessereMappa finds it during its
 * scan.
 */
#include "editor/RegolaTessera.h"

#include "editor/Risorse.h"
#include "editor/TabellaOggetti.h"

#include <algorithm>

namespace vornel {

namespace {

// The clipboard byte previewed over (x, y), when the cell falls on the copied block.
std::optional<int> byteAnteprima(const VistaMappa& v, int x, int y) {
    const Area& a = v.area;
    if (a.ModoArea != ModoAnteprima || !dentroArea(a, x, y)) return std::nullopt;
    // The row comes first: with the area's corner at (10, 5), cell (12, 6) reads cella(1, 2).
    return v.copia.cella(y - a.AreaY1, x - a.AreaX1);
}

}  // namespace

bool suBordo(int x, int y) {
    return x == 0 || x == LarghezzaMappa - 1 || y == 0 || y == AltezzaMappa - 1;
}

int pezzoBordo(int x, int y) {
    const bool alto = y == 0, basso = y == AltezzaMappa - 1;
    const bool sinistra = x == 0, destra = x == LarghezzaMappa - 1;
    // Pieces run clockwise from 41 at the top left to 48 on the left side.
    if (alto) return sinistra ? 41 : destra ? 43 : 42;
    if (basso) return destra ? 45 : sinistra ? 47 : 46;
    if (destra) return 44;
    if (sinistra) return 48;
    return Muro;
}

int passiBase(const VistaMappa& v, int x, int y) {
    if (!sullaMappa(x, y)) return 0;
    const std::optional<int> anteprima = byteAnteprima(v, x, y);
    int a = anteprima ? *anteprima : v.livello.cella(x, y);
    if (a == Muro) a = pezzoBordo(x, y);
    if (ePortaGravita(a & ~BitGravita)) {
        // A previewed byte carries its gravity in BitGravita, so 13 without the bit shows 49; a
        // level cell is looked up in the port table instead.
        if (anteprima)
            a = (a & BitGravita) ? (a & ~BitGravita) : a + ScartoAntigravita;
        else if (nominata(v.porte, indiceCella(x, y), 0))
            a += ScartoAntigravita;
    }
    return a;
}

int tesseraFinale(int a, bool murphyAttivo, int modoArea, bool dentro) {
    // Must come before the frame offset, after which the code no longer equals Murphy.
    if (a == Murphy && murphyAttivo) a = risorse::TesseraMurphyAttivo;
    if (modoArea > 0 && dentro) a += modoArea;
    return a;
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
            // Tested on the previewed content, so a Murphy in the clipboard can become the active
            // one.
            const bool attivo = a == Murphy && !murphy;
            if (attivo) murphy = QPoint(x, y);
            tessere[static_cast<std::size_t>(indiceCella(x, y))] =
                tesseraFinale(a, attivo, v.area.ModoArea, dentroArea(v.area, x, y));
        }
    return murphy;
}

}  // namespace vornel
