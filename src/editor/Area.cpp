/*
 * Copies a rectangle of map cells to the clipboard, turns or mirrors the copied block, and sizes
 * the area to fit it. copiaArea folds the gravity from the port list into bit 7 of a port's byte,
 * so the block carries it along. trasforma then moves the cells and passes each byte through
 * direzioneDopo. A quarter turn swaps the block's sizes, so an area extended before it has to be
 * extended again.
 */
#include "editor/Area.h"

#include "levels/CodiciOggetto.h"

#include <algorithm>

namespace vornel {

namespace {

using Griglia = decltype(AreaCopiata::Copia);

// A size of -1 (nothing copied) becomes 0, so the transform loops do not run; the upper limit
// keeps them inside the grid.
int latoInUso(int lato) { return std::clamp(lato, 0, LatoCopia); }

bool tra(int v, int da, int a) { return v >= da && v <= a; }

// A quarter turn: the new cells in a work copy, written back by the direction rule.
void ruota(AreaCopiata& c, Trasformazione t) {
    const int w = latoInUso(c.LarghezzaCopia), h = latoInUso(c.AltezzaCopia);
    // Turning in place would overwrite cells not yet read. In a block 3 wide and 2 high, the cell
    // at row 0, column 2 goes to row 0, column 0 counterclockwise and to row 2, column 1
    // clockwise.
    Griglia nuova{};
    for (int r = 0; r < h; ++r)
        for (int k = 0; k < w; ++k) {
            const auto vecchio = c.Copia[std::size_t(r)][std::size_t(k)];
            if (t == Trasformazione::Antiorario) nuova[std::size_t(w - 1 - k)][std::size_t(r)] = vecchio;
            else nuova[std::size_t(k)][std::size_t(h - 1 - r)] = vecchio;
        }
    // The turned block has w rows and h columns. Bytes outside it keep their old values, which the
    // swapped sizes put out of reach of cella.
    for (int r = 0; r < w; ++r)
        for (int k = 0; k < h; ++k)
            c.Copia[std::size_t(r)][std::size_t(k)] =
                std::uint8_t(direzioneDopo(t, nuova[std::size_t(r)][std::size_t(k)]));
    std::swap(c.LarghezzaCopia, c.AltezzaCopia);
}

// A mirror: each column (top to bottom) or each row (left to right) through a work line.
void ribalta(AreaCopiata& c, Trasformazione t) {
    const int w = latoInUso(c.LarghezzaCopia), h = latoInUso(c.AltezzaCopia);
    const bool verticale = t == Trasformazione::Verticale;
    const int linee = verticale ? w : h, lunghezza = verticale ? h : w;
    auto cella = [&](int linea, int i) -> std::uint8_t& {
        return verticale ? c.Copia[std::size_t(i)][std::size_t(linea)] : c.Copia[std::size_t(linea)][std::size_t(i)];
    };
    // The line is read backwards into this buffer first, since writing straight back would destroy
    // the half still to be read.
    std::array<std::uint8_t, LatoCopia> riga{};
    for (int linea = 0; linea < linee; ++linea) {
        for (int i = 0; i < lunghezza; ++i) riga[std::size_t(i)] = cella(linea, lunghezza - 1 - i);
        for (int i = 0; i < lunghezza; ++i) cella(linea, i) = std::uint8_t(direzioneDopo(t, riga[std::size_t(i)]));
    }
}

}  // namespace

std::optional<std::uint8_t> AreaCopiata::cella(int riga, int colonna) const {
    if (riga < 0 || colonna < 0 || riga >= std::min(AltezzaCopia, LatoCopia) ||
        colonna >= std::min(LarghezzaCopia, LatoCopia))
        return std::nullopt;
    return Copia[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

bool copiaArea(Area& a, const Livello& l, const ListaPorte& p, AreaCopiata& copia) {
    const int x1 = std::max(a.AreaX1, 0), x2 = std::min(a.AreaX2, LarghezzaMappa - 1);
    const int y1 = std::max(a.AreaY1, 0), y2 = std::min(a.AreaY2, AltezzaMappa - 1);
    // Tested before anything is written, which is what leaves both area and clipboard untouched on
    // false.
    if (x1 > x2 || y1 > y2) return false;  // no map cell: the area stays as it is
    a.AreaX1 = x1, a.AreaX2 = x2, a.AreaY1 = y1, a.AreaY2 = y2;
    copia.LarghezzaCopia = a.AreaX2 - a.AreaX1 + 1;
    copia.AltezzaCopia = a.AreaY2 - a.AreaY1 + 1;
    for (int y = a.AreaY1; y <= a.AreaY2; ++y)
        for (int x = a.AreaX1; x <= a.AreaX2; ++x) {
            int v = l.cella(x, y);
            // Port 13 with gravity on is stored as 141.
            if (ePortaGravita(v) && nominata(p, indiceCella(x, y), 1)) v += BitGravita;
            copia.Copia[std::size_t(y - a.AreaY1)][std::size_t(x - a.AreaX1)] = std::uint8_t(v);
        }
    return true;
}

int direzioneDopo(Trasformazione t, int v) {
    switch (t) {
    case Trasformazione::Antiorario:
        // Codes 9 to 12 and 13 to 16 each form a ring, the second also with bit 7 set.
        // Counterclockwise steps down and wraps: 13 becomes 12, then 16.
        if (tra(v % 128, 9, 16)) {
            --v;
            if (v == 8 || v == 12 || v == 140) v += 4;
        }
        return v == 21 || v == 22 ? 43 - v : v;
    case Trasformazione::Orario:
        if (tra(v % 128, 9, 16)) {
            ++v;
            if (v == 13 || v == 17 || v == 145) v -= 4;
        }
        return v == 21 || v == 22 ? 43 - v : v;
    case Trasformazione::Verticale:
        // Each pair swaps by subtraction from its sum, so 10 gives 12 and 12 gives 10.
        if (v == 10 || v == 12) return 22 - v;
        if (v == 14 || v == 16) return 30 - v;
        if (v == 142 || v == 144) return 286 - v;
        return v;
    case Trasformazione::Orizzontale:
        if (v == 9 || v == 11) return 20 - v;
        if (v == 13 || v == 15) return 28 - v;
        if (v == 141 || v == 143) return 284 - v;
        return v;
    }
    return v;
}

void trasforma(AreaCopiata& copia, Trasformazione t) {
    if (quartoDiGiro(t)) ruota(copia, t);
    else ribalta(copia, t);
}

void estendiAllaCopia(Area& a, const AreaCopiata& copia) {
    a.AreaX2 = a.AreaX1 + copia.LarghezzaCopia - 1;
    a.AreaY2 = a.AreaY1 + copia.AltezzaCopia - 1;
}

// Only the top-left corner is held, so the far edges may pass the map's. A block 5 wide at column
// -2 covers columns 0 to 4.
void areaAnteprima(Area& a, const AreaCopiata& copia) {
    a.AreaX1 = std::max(a.AreaX1, 0);
    a.AreaY1 = std::max(a.AreaY1, 0);
    estendiAllaCopia(a, copia);
}

}  // namespace vornel
