/*
 * Moves level list texts between the current and the new order, then turns the finished new order
 * into a permutation of the records. The three digits that open each text are the level's old
 * number: they keep the current order sorted and let ordineDi recover the old index. Moves copy
 * items to the receiving list before removing them from the other.
 */
#include "levels/Riordino.h"

#include "levels/Numeri.h"

#include <algorithm>

namespace vornel {

namespace {

// 27 + 7 = 34 characters, the part of an item that renumbering keeps.
constexpr int LunghezzaSenzaPosizione = LunghezzaVoceLivello + 7;  // the text and "   =>  "

// The level list text at the head of a new-order item.
QString testoLivello(const QString& voceNuovo) { return voceNuovo.left(LunghezzaVoceLivello); }

// "005" at the head gives index 4.
int vecchioIndice(const QString& voce) { return voce.left(3).toInt() - 1; }

void accoda(ElencoOrdine& nuovo, const QString& voce) {
    // The size before the append, plus one, is the new item's position.
    nuovo.append({voceNuovoOrdine(voce, static_cast<int>(nuovo.size()) + 1), false});
}

void rimetti(ElencoOrdine& vecchio, const QString& voceNuovo) {
    const QString voce = testoLivello(voceNuovo);
    // Binary search needs the list sorted; zero-padded numbers of equal width make text order the
    // same as level order.
    const auto posto = std::lower_bound(vecchio.begin(), vecchio.end(), voce,
                                        [](const VoceOrdine& v, const QString& t) { return v.testo < t; });
    vecchio.insert(posto, {voce, false});
}

}  // namespace

Riordino inizioRiordino(const std::array<Livello, NumeroLivelli>& livelli) {
    Riordino r;
    for (int i = 0; i < NumeroLivelli; ++i)
        r.vecchio.append({QString::fromLatin1(VoceLivello(livelli[static_cast<std::size_t>(i)], i)), false});
    return r;
}

QString voceNuovoOrdine(const QString& voce, int posizione) {
    return voce + QStringLiteral("   =>  ") + cifre(posizione, 3);
}

void aggiungiSelezionati(Riordino& r) {
    for (const VoceOrdine& v : std::as_const(r.vecchio))
        if (v.selezionata) accoda(r.nuovo, v.testo);
    r.vecchio.removeIf([](const VoceOrdine& v) { return v.selezionata; });
}

void eliminaSelezionati(Riordino& r) {
    for (const VoceOrdine& v : std::as_const(r.nuovo))
        if (v.selezionata) rimetti(r.vecchio, v.testo);
    r.nuovo.removeIf([](const VoceOrdine& v) { return v.selezionata; });
    // Removal leaves gaps in the positions, so every remaining item gets its number again from its
    // place in the list.
    for (int i = 0; i < r.nuovo.size(); ++i)
        r.nuovo[i].testo = r.nuovo[i].testo.left(LunghezzaSenzaPosizione) + cifre(i + 1, 3);
}

void aggiungiTutti(Riordino& r) {
    for (const VoceOrdine& v : std::as_const(r.vecchio)) accoda(r.nuovo, v.testo);
    r.vecchio.clear();
}

void eliminaTutti(Riordino& r) {
    for (const VoceOrdine& v : std::as_const(r.nuovo)) rimetti(r.vecchio, v.testo);
    r.nuovo.clear();
}

OrdineLivelli ordineDi(const ElencoOrdine& nuovo) {
    OrdineLivelli ordine{};
    // at(i) requires an item at each of the 111 places, so a partly filled list must not come
    // here.
    for (int i = 0; i < NumeroLivelli; ++i)
        ordine[static_cast<std::size_t>(i)] = vecchioIndice(nuovo.at(i).testo);
    return ordine;
}

bool identita(const OrdineLivelli& ordine) {
    for (int i = 0; i < NumeroLivelli; ++i)
        if (ordine[static_cast<std::size_t>(i)] != i) return false;
    return true;
}

void applicaOrdine(RaccoltaLivelli& r, const OrdineLivelli& ordine) {
    // The records are read from a full copy, because writing in place would overwrite some that
    // are still to be moved.
    const auto copia = r.Livelli;
    bool correnteRimappato = false, annullaRimappato = false;
    for (int i = 0; i < NumeroLivelli; ++i) {
        const int a = ordine[static_cast<std::size_t>(i)];
        r.Livelli[static_cast<std::size_t>(i)] = copia[static_cast<std::size_t>(a)];
        // The flag stops a second match against the new index. With level 5 shown, ordine[0] = 5
        // and ordine[3] = 0, it becomes 0 at i = 0 and would otherwise move on to 3.
        if (!correnteRimappato && r.LivelloCorrente == a) {
            r.LivelloCorrente = i;
            correnteRimappato = true;
        }
        // The value 200, for no undo copy, matches no level index and so stays.
        if (!annullaRimappato && r.LivelloAnnulla == a) {
            r.LivelloAnnulla = i;
            annullaRimappato = true;
        }
    }
}

}  // namespace vornel
