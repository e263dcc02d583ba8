/*
 * Checks the reordering of the 111 levels, from the two lists that entries move between to the
 * rearranged collection. inizioRiordino fills the old list, the add and remove calls carry entries
 * across, ordineDi reads the new list as an array of old indexes, and applicaOrdine uses such an
 * array to move the records and two stored indexes. An entry's text carries its identity: it
 * starts with the old three-digit number and, in the new list, ends with the new one.
 */
#include "levels/Riordino.h"

#include <QTest>

using namespace vornel;

namespace {

// Level i titled with its own letter, so each list text is distinct.
std::array<Livello, NumeroLivelli> livelli() {
    std::array<Livello, NumeroLivelli> l;
    l.fill(LivelloVuoto());
    for (int i = 0; i < NumeroLivelli; ++i)
        l[std::size_t(i)].campo(offset::Titolo) = static_cast<std::uint8_t>('A' + i % 26);
    return l;
}

// Expected texts are built from a fresh set of levels, so they do not depend on what a test has
// done to its lists.
QString voce(int indice) { return QString::fromLatin1(VoceLivello(livelli()[std::size_t(indice)], indice)); }

void seleziona(ElencoOrdine& elenco, const QList<int>& righe) {
    for (int r : righe) elenco[r].selezionata = true;
}

QStringList testi(const ElencoOrdine& elenco) {
    QStringList t;
    for (const VoceOrdine& v : elenco) t << v.testo;
    return t;
}

QStringList numeriVecchi(const ElencoOrdine& elenco) {
    QStringList t;
    for (const VoceOrdine& v : elenco) t << v.testo.left(3);
    return t;
}

// The old text takes 27 characters, 3 for the number, a blank and 23 for the title. The seven
// characters "   =>  " follow, so the new number starts at 34.
QStringList posizioni(const ElencoOrdine& elenco) {
    QStringList t;
    for (const VoceOrdine& v : elenco) t << v.testo.mid(34);
    return t;
}

// Builds the expected order: place i holds the old index of the level that goes there. The given
// indexes come first and the others follow in ascending order, so {4} gives 4, 0, 1, 2, 3, 5 and
// so on. They must be distinct and between 0 and 110, or the second loop would write past the end
// of the array.
OrdineLivelli ordineDaLista(const QList<int>& primi) {
    OrdineLivelli o{};
    int i = 0;
    for (int a : primi) o[std::size_t(i++)] = a;
    for (int a = 0; a < NumeroLivelli; ++a)
        if (!primi.contains(a)) o[std::size_t(i++)] = a;
    return o;
}

}  // namespace

class TestRiordino : public QObject {
    Q_OBJECT
private slots:
    void inizioEVoce() {
        const Riordino r = inizioRiordino(livelli());
        QCOMPARE(r.vecchio.size(), NumeroLivelli);
        QVERIFY(r.nuovo.isEmpty());
        QCOMPARE(r.vecchio.at(4).testo, QStringLiteral("005 E----------------------"));
        QVERIFY(!r.vecchio.at(4).selezionata);
        const QString nuova = voceNuovoOrdine(voce(4), 7);
        QCOMPARE(nuova, QStringLiteral("005 E----------------------   =>  007"));
        QCOMPARE(nuova.size(), 37);
    }

    // AS twice: the second batch is numbered after the first; the list order decides, not the
    // order of selection; the new list keeps its own selection.
    void aggiungiSelezionatiDueVolte() {
        Riordino r = inizioRiordino(livelli());
        seleziona(r.vecchio, {9, 2});
        aggiungiSelezionati(r);
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        QCOMPARE(testi(r.nuovo), (QStringList{voceNuovoOrdine(voce(2), 1), voceNuovoOrdine(voce(9), 2)}));
        QCOMPARE(r.vecchio.size(), 109);
        QVERIFY(std::none_of(r.vecchio.begin(), r.vecchio.end(), [](const VoceOrdine& v) { return v.selezionata; }));
        r.nuovo[0].selezionata = true;
        seleziona(r.vecchio, {0});
        aggiungiSelezionati(r);
        QCOMPARE(numeriVecchi(r.nuovo), (QStringList{"003", "010", "001"}));
        QCOMPARE(posizioni(r.nuovo), (QStringList{"001", "002", "003"}));
        // The second batch leaves the mark on row 0 alone, while the entry that was selected to be
        // moved arrives unmarked.
        QCOMPARE(r.nuovo[0].selezionata, true);
        QCOMPARE(r.nuovo[2].selezionata, false);
        QCOMPARE(r.vecchio.at(0).testo, voce(1));
    }

    // ES from the middle: the rest renumbered, the levels back at their number's place.
    void eliminaSelezionatiDalMezzo() {
        Riordino r = inizioRiordino(livelli());
        // The new list becomes 002, 004, 006, 008. Removing rows 1 and 2 leaves 002 and 008, and
        // 008 goes from position 4 to 2.
        seleziona(r.vecchio, {1, 3, 5, 7});
        aggiungiSelezionati(r);
        r.vecchio[0].selezionata = true;
        seleziona(r.nuovo, {1, 2});
        eliminaSelezionati(r);
        QCOMPARE(numeriVecchi(r.nuovo), (QStringList{"002", "008"}));
        QCOMPARE(posizioni(r.nuovo), (QStringList{"001", "002"}));
        QCOMPARE(r.nuovo.at(1).testo, voceNuovoOrdine(voce(7), 2));
        QCOMPARE(numeriVecchi(r.vecchio).mid(0, 6), (QStringList{"001", "003", "004", "005", "006", "007"}));
        QCOMPARE(r.vecchio.at(0).selezionata, true);
        // Level 004 was selected when it left the new list, yet it returns unmarked; the mark on
        // 001, which never moved, stays.
        QCOMPARE(r.vecchio.at(2).selezionata, false);
    }

    void tuttiAvantiEIndietro() {
        Riordino r = inizioRiordino(livelli());
        seleziona(r.vecchio, {50});
        aggiungiSelezionati(r);
        aggiungiTutti(r);
        QVERIFY(r.vecchio.isEmpty());
        QCOMPARE(r.nuovo.size(), NumeroLivelli);
        QCOMPARE(r.nuovo.at(0).testo.left(3), QStringLiteral("051"));
        QCOMPARE(r.nuovo.at(1).testo, voceNuovoOrdine(voce(0), 2));
        QCOMPARE(r.nuovo.at(110).testo, voceNuovoOrdine(voce(110), 111));
        eliminaTutti(r);
        QVERIFY(r.nuovo.isEmpty());
        // Level 051 headed the new list, so this holds only if it returns to its place between 050
        // and 052 with the added position gone from its text.
        QCOMPARE(r.vecchio, inizioRiordino(livelli()).vecchio);
    }

    void ordineEIdentita() {
        Riordino r = inizioRiordino(livelli());
        aggiungiTutti(r);
        QVERIFY(identita(ordineDi(r.nuovo)));
        // Level 5 alone, then the rest: 5, 1, 2, 3, 4, 6, ...
        r = inizioRiordino(livelli());
        seleziona(r.vecchio, {4});
        aggiungiSelezionati(r);
        aggiungiTutti(r);
        // An order needs an old index for each of the 111 places, so the new list is filled
        // completely before it is read.
        const OrdineLivelli ordine = ordineDi(r.nuovo);
        QCOMPARE(ordine, ordineDaLista({4}));
        QVERIFY(!identita(ordine));
    }

    void applicaOrdine_data() {
        QTest::addColumn<QList<int>>("primi");  // the old indexes at the head of the new order
        QTest::addColumn<int>("corrente");
        QTest::addColumn<int>("annulla");
        QTest::addColumn<int>("nuovoCorrente");
        QTest::addColumn<int>("nuovoAnnulla");
        // Both indexes follow their level to its new place: old index 4 becomes 0. The 200 lies
        // outside 0 to 110 and passes through unchanged, as does -1 further down.
        QTest::newRow("livello 5 mostrato") << QList<int>{4} << 4 << 200 << 0 << 200;
        QTest::newRow("livello 1 scende") << QList<int>{4} << 0 << 0 << 1 << 1;
        // Moving level 5 to the front shifts just the levels that stood before it: index 3 becomes
        // 4, while 7 stays 7.
        QTest::newRow("dopo il 5 non cambia") << QList<int>{4} << 7 << 3 << 7 << 4;
        QTest::newRow("nessun livello mostrato") << QList<int>{4} << -1 << 200 << -1 << 200;
        // Levels 1 and 2 swapped: each index is remapped once, not back again.
        QTest::newRow("scambio") << QList<int>{1, 0} << 1 << 0 << 0 << 1;
        QTest::newRow("corrente e annulla insieme") << QList<int>{110, 4} << 4 << 4 << 1 << 1;
    }
    void applicaOrdine() {
        QFETCH(QList<int>, primi);
        QFETCH(int, corrente);
        QFETCH(int, annulla);
        QFETCH(int, nuovoCorrente);
        QFETCH(int, nuovoAnnulla);
        RaccoltaLivelli r;
        r.Livelli = livelli();
        for (int i = 0; i < NumeroLivelli; ++i)
            r.Livelli[std::size_t(i)].campo(offset::InfotroniNecessari) = std::uint8_t(i);
        // Taken by value before the call, because applicaOrdine rearranges r itself.
        const auto prima = r.Livelli;
        r.LivelloCorrente = corrente;
        r.LivelloAnnulla = annulla;
        const OrdineLivelli ordine = ordineDaLista(primi);
        vornel::applicaOrdine(r, ordine);
        for (int i = 0; i < NumeroLivelli; ++i)
            QVERIFY(r.Livelli[std::size_t(i)] == prima[std::size_t(ordine[std::size_t(i)])]);
        QCOMPARE(r.LivelloCorrente, nuovoCorrente);
        QCOMPARE(r.LivelloAnnulla, nuovoAnnulla);
    }
};

QTEST_GUILESS_MAIN(TestRiordino)
#include "tst_riordino.moc"
