#pragma once

#include "levels/RaccoltaLivelli.h"

#include <QList>
#include <QString>

#include <array>

// Putting the levels of a collection in a new order: the two lists of the reorder dialog, their
// moves, and the permutation of the records.
namespace vornel {

// One item of a list and whether it is selected.
struct VoceOrdine {
    QString testo;
    bool selezionata = false;
    bool operator==(const VoceOrdine&) const = default;
};
using ElencoOrdine = QList<VoceOrdine>;

// The current order (level list texts, kept sorted) and the new order (level list text,
// "   =>  " and the item's own 1-based position in 3 digits). Every level is in one of the two.
struct Riordino {
    ElencoOrdine vecchio;
    ElencoOrdine nuovo;
};

// Both lists for a collection: its 111 levels in the current order, none in the new one.
Riordino inizioRiordino(const std::array<Livello, NumeroLivelli>& livelli);

// The new-order item of a level list text at a 1-based position.
QString voceNuovoOrdine(const QString& voce, int posizione);

// The four moves. The list that receives keeps its selection; what arrives is not selected.
void aggiungiSelezionati(Riordino& r);  // the selected of the current order, appended in order
void eliminaSelezionati(Riordino& r);   // the selected of the new order back; the rest renumbered
void aggiungiTutti(Riordino& r);
void eliminaTutti(Riordino& r);

// For each new index, the old index of the level there; the new order must hold all 111.
using OrdineLivelli = std::array<int, NumeroLivelli>;
OrdineLivelli ordineDi(const ElencoOrdine& nuovo);
bool identita(const OrdineLivelli& ordine);

// Puts the records in the new order. The level shown and the level of the undo copy follow
// their records, each remapped once.
void applicaOrdine(RaccoltaLivelli& r, const OrdineLivelli& ordine);

}  // namespace vornel
