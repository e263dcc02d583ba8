#pragma once

#include "editor/ListaPorte.h"
#include "levels/Livello.h"

#include <array>
#include <cstdint>
#include <optional>

// The area of cells (the selection and the paste preview) and the clipboard.
namespace vornel {

// What the area shows; the value is also the offset of the framed tiles in the symbol strip.
constexpr int ModoNascosta = 0;
constexpr int ModoSelezione = 54;
constexpr int ModoAnteprima = 108;

// The one rectangle of cells that is the selection and the paste preview.
struct Area {
    int AreaX1 = 0, AreaX2 = LarghezzaMappa - 1, AreaY1 = 0, AreaY2 = AltezzaMappa - 1;
    int VecchiaX1 = 0, VecchiaX2 = LarghezzaMappa - 1, VecchiaY1 = 0, VecchiaY2 = AltezzaMappa - 1;
    int ModoArea = ModoNascosta;
    int TrascinaX = 0, TrascinaY = 0;

    void ricordaVecchia() {
        VecchiaX1 = AreaX1;
        VecchiaX2 = AreaX2;
        VecchiaY1 = AreaY1;
        VecchiaY2 = AreaY2;
    }
};

// True when (x, y) lies between the bounds, whichever of each pair is the greater. Inline: the
// tile rule asks it for every cell of a redraw.
inline bool dentroArea(int x, int y, int x1, int x2, int y1, int y2) {
    const long long dx = ((long long)x - x1) * ((long long)x - x2);
    const long long dy = ((long long)y - y1) * ((long long)y - y2);
    return dx <= 0 && dy <= 0;
}
inline bool dentroArea(const Area& a, int x, int y) { return dentroArea(x, y, a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2); }

constexpr int LatoCopia = 60;
constexpr int BitGravita = 0x80;  // in the clipboard: a gravity port with gravity on

// The clipboard: bytes by row and column; bit 7 of a gravity port marks gravity on.
struct AreaCopiata {
    std::array<std::array<std::uint8_t, LatoCopia>, LatoCopia> Copia{};
    int LarghezzaCopia = -1, AltezzaCopia = -1;  // -1: nothing copied yet

    // The byte at (riga, colonna) when it lies inside the copied block.
    std::optional<std::uint8_t> cella(int riga, int colonna) const;
};

// The copy command: the area is clamped into the map and stays so, then its cells are copied,
// a gravity port named by an entry of gravity 1 with bit 7 added. False, with the area and the
// clipboard untouched, when the area holds no cell of the map.
bool copiaArea(Area& area, const Livello& l, const ListaPorte& p, AreaCopiata& copia);

// The transforms of the rotate dialog.
enum class Trasformazione { Antiorario, Orario, Verticale, Orizzontale };

inline bool quartoDiGiro(Trasformazione t) {
    return t == Trasformazione::Antiorario || t == Trasformazione::Orario;
}

// The direction rule: a clipboard byte after the transform (ports turn and mirror with the cells).
int direzioneDopo(Trasformazione t, int v);

// Turns or mirrors the copied block, each byte by the direction rule; a quarter turn swaps the sizes.
void trasforma(AreaCopiata& copia, Trasformazione t);

// The other corner of the area from its top-left one by the clipboard's size.
void estendiAllaCopia(Area& area, const AreaCopiata& copia);

// The paste preview's area (the Paste command, and the area after a quarter turn): the top-left
// corner moved onto the map where it lies left of or above it, then extended by the clipboard.
void areaAnteprima(Area& area, const AreaCopiata& copia);

}  // namespace vornel
