#pragma once

#include "editor/Area.h"
#include "editor/ListaPorte.h"
#include "editor/Risorse.h"
#include "levels/CodiciOggetto.h"
#include "levels/Livello.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <optional>

// The tile rule: which tile of the symbol strip a map cell shows.
namespace vornel {

constexpr int ScartoAntigravita = 36;  // gravity port 13..16 -> antigravity tile 49..52

// What the rule reads.
struct VistaMappa {
    const Livello& livello;
    const ListaPorte& porte;
    const Area& area;
    const AreaCopiata& copia;
};

bool suBordo(int x, int y);

// The tile of a wall at (x, y): the border piece 41..48 on the level's border, 6 elsewhere.
int pezzoBordo(int x, int y);

// Step 3 for a gravity port a at (x, y), with bit 7 of its clipboard byte when it came from the
// paste preview: the port's own tile or the antigravity one.
int tesseraPorta(const VistaMappa& v, int x, int y, int a, bool daAnteprima);

// Steps 1 to 3 for map cell (x, y): the preview, the border wall and the gravity ports.
// A cell off the map shows 0. Inline, with the rare steps out of line, so that a pass over the
// whole map makes no call for a plain cell.
inline int passiBase(const VistaMappa& v, int x, int y) {
    if (!sullaMappa(x, y)) return 0;
    const Area& area = v.area;
    const std::optional<std::uint8_t> anteprima = area.ModoArea == ModoAnteprima && dentroArea(area, x, y)
                                                      ? v.copia.cella(y - area.AreaY1, x - area.AreaX1)
                                                      : std::nullopt;
    int a = anteprima ? *anteprima : v.livello.cella(x, y);
    if (a == Muro) a = pezzoBordo(x, y);
    if (ePortaGravita(a & ~BitGravita)) a = tesseraPorta(v, x, y, a, anteprima.has_value());
    return a;
}

// Steps 4 and 5: the active Murphy and the area frame. Tiles above 161 come back as they are.
inline int tesseraFinale(int a, bool murphyAttivo, int modoArea, bool dentro) {
    if (a == Murphy && murphyAttivo) a = risorse::TesseraMurphyAttivo;
    if (modoArea > 0 && dentro) a += modoArea;
    return a;
}

// The whole rule for one cell, with the active Murphy at (murphyX, murphyY).
int tesseraCella(const VistaMappa& v, int x, int y, int murphyX, int murphyY);

// The tiles of all 1440 cells in record order. The active Murphy is the first cell in reading
// order whose code after steps 1 to 3 is 3; it is returned, or nothing when no cell shows 3.
using TessereMappa = std::array<int, NumeroCelle>;
std::optional<QPoint> tessereMappa(const VistaMappa& v, TessereMappa& tessere);

}  // namespace vornel
