#pragma once

#include "editor/ListaPorte.h"
#include "levels/Livello.h"

#include <vector>

// The steps that keep a level's gravity-port table in step with its cells, for one cell index.
// They stay inside the 10 slots whatever the record holds.
namespace vornel {

// Removes every entry that names `cella`, scanning the slots in use as stored (at most 10): the
// last entry's bytes 0..2 move into the freed slot, whose bytes 3..5 stay, and the moved entry is
// tested in its new slot too. ContaPorte is not written.
void rimuoviVoce(Livello& l, ListaPorte& p, int cella);

// After a removal from a cell that no longer holds a gravity port: ContaPorte := NumeroPorte and
// bytes 0..2 of the first unused slot become 0.
void chiudiTabella(Livello& l, ListaPorte& p);

// Appends an entry for `cella` (0..1439) with gravity 0 or 1; bytes 3..5 of the slot stay.
// Does nothing when the table is full: callers apply the capacity rule first.
void aggiungiVoce(Livello& l, ListaPorte& p, int cella, int gravita);

// True when all 10 entries are in use: a gravity port written now is demoted to a plain port.
bool tabellaPiena(const ListaPorte& p);

// Rebuilds the list from the record: NumeroPorte := ContaPorte, at most 10; Porte(i) :=
// 256 x byte 0 + byte 1 + byte 2 of entry i. Returns, in order, the entries whose cell lies
// outside 0..1439 or does not hold a gravity port 13..16; a ContaPorte above 10 adds the
// index 10 at the end, so the table is reported as bad once more.
std::vector<int> leggiPorte(const Livello& l, ListaPorte& p);


}  // namespace vornel
