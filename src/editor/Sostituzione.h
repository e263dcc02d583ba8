#pragma once

#include "editor/Area.h"
#include "editor/ListaPorte.h"
#include "editor/TabellaOggetti.h"
#include "levels/Livello.h"

#include <QString>

#include <array>
#include <vector>

// The replace command: object kinds inside the area changed into another kind, with the
// gravity-port table kept in step.
namespace vornel {

// The kinds of the replace dialog's two toolbars, buttons 1..45: "S00" (the empty cell), then the
// 44 palette keys in palette order.
constexpr int NumeroTipi = 45;
constexpr int ImmagineVuoto = 0;  // the palette picture of the empty cell "S00"
const std::vector<TastoPalette>& tipiCambia();

// The FROM set: element i (1..45) is 1 when kind i is chosen; element 0 is not used.
using OggettiDa = std::array<int, NumeroTipi + 1>;

// The FROM index of a cell: the kind (1..45) that it holds, a gravity port by its entries (one of
// gravity 0 makes it the antigravity kind); 0 for a code above 40, which matches no kind.
int indiceDa(const Livello& l, const ListaPorte& p, int cella);

// Changes into the kind of `chiave` every cell of the area, on the map and inside the editable
// field, whose kind is in `da`, in reading order. True when a gravity port was written as a
// plain port for a full table: beep once.
bool sostituisci(Livello& l, ListaPorte& p, const Area& area, const OggettiDa& da, const QString& chiave,
                 bool bordoModificabile);

}  // namespace vornel
