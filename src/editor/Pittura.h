#pragma once

#include "editor/Area.h"
#include "editor/ListaPorte.h"
#include "levels/Livello.h"

#include <QString>

#include <algorithm>
#include <functional>

// The three modes of a press on the map (paint, erase, paste) on the current record, with the
// gravity-port table kept in step cell by cell.
namespace vornel {

struct Rettangolo {
    int x1, y1, x2, y2;  // inclusive; empty when x1 > x2 or y1 > y2
};

// Calls `f(x, y)` for the cells of `r` that lie on the map, row by row from the top.
template <typename F>
void perCella(const Rettangolo& r, F f) {
    const int x1 = std::max(r.x1, 0), x2 = std::min(r.x2, LarghezzaMappa - 1);
    const int y1 = std::max(r.y1, 0), y2 = std::min(r.y2, AltezzaMappa - 1);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) f(x, y);
}

// The cells a press may write: columns and rows 1..58 / 1..22, or the whole map with border editing.
bool nelCampo(int x, int y, bool bordoModificabile);

// The brush around (x, y), an even size reaching one further right and down, clipped to the field.
Rettangolo rettangoloPennello(int x, int y, int larghezza, int altezza, bool bordoModificabile);

using DisegnaCella = std::function<void(int x, int y, int tessera)>;  // called per written cell

struct EsitoPittura {
    bool murphy = false;      // a Murphy was written or overwritten: redraw the Murphys
    bool declassata = false;  // a gravity port became a plain port for a full table: beep once
};

// Paints the palette tool `strumento` over the cells of `r` (those on the map), row by row,
// drawing each written cell at once.
EsitoPittura dipingi(Livello& l, ListaPorte& p, const QString& strumento, const Rettangolo& r,
                     const DisegnaCella& disegna);

// Writes the empty code 0 over the cells of `r` (those on the map).
EsitoPittura cancella(Livello& l, ListaPorte& p, const Rettangolo& r, const DisegnaCella& disegna);

// Writes the clipboard over the area, skipping the cells outside the field; draws nothing.
// Never notes a Murphy: the whole map is redrawn afterwards.
EsitoPittura incolla(Livello& l, ListaPorte& p, const Area& area, const AreaCopiata& copia,
                     bool bordoModificabile);

// Writes `codice` into cell c as the paste and the replacement do: a gravity port there loses its
// entries (removal, then table close); a gravity port written gets an entry of `gravita`, or, with
// the table full, is written as the plain port of its direction (esito.declassata).
void scriviConPorte(Livello& l, ListaPorte& p, int c, int codice, int gravita, EsitoPittura& esito);

enum class Modo { Nessuno, Dipingi, Cancella, Incolla };

// The mode of a press or move from the tool, the button bits (1 left, 2 right, 4 middle) and
// the wanted map pointer (12: the no-drop pointer outside the paste preview).
Modo modoPittura(const QString& strumento, int pulsante, int puntatore);

}  // namespace vornel
