/*
 * Checks the replacement of chosen object kinds inside an area, together with the table of gravity
 * port entries that has to follow the cells. Kinds are numbered from 1 in toolbar order, and the
 * gravity ports appear twice, once for each gravity, so a cell's kind depends on its code and on
 * the entries naming it. The helpers build levels with known entries; the tests then compare
 * cells, entries in slot order, and the port list passed along with the level. Most cells used lie
 * in row 5, where cell 300 + x is column x.
 */
#include "PorteDiProva.h"

#include "editor/Sostituzione.h"
#include "editor/TabellaPorte.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vornel;
using namespace prova;

namespace {

// The entries in use as {cell, gravity}, slot by slot.
QList<QList<int>> voci(const Livello& l) {
    // The order of the slots is kept on purpose: several tests check which slot an entry ends up
    // in, not just that it exists.
    QList<QList<int>> v;
    for (int k = 0; k < l.ContaPorte(); ++k) v.append({cellaVoce(l, k), int(l.vocePorta(k, 2))});
    return v;
}

OggettiDa insieme(const QList<int>& indici) {
    // The braces zero the whole set, so a kind that is not listed counts as not chosen. The index
    // is the kind's number itself, from 1, with no shift.
    OggettiDa da{};
    for (int i : indici) da[std::size_t(i)] = 1;
    return da;
}

Area area(int x1, int x2, int y1, int y2) {
    Area a;
    // The arguments come as both x limits and then both y limits, the order of the limiti column
    // below.
    a.AreaX1 = x1, a.AreaX2 = x2, a.AreaY1 = y1, a.AreaY2 = y2;
    return a;
}

Area riga(int y, int x1, int x2) { return area(x1, x2, y, y); }

// A level with entries {cell, gravity} for gravity ports 13 written in their cells.
Livello conVoci(const QList<QList<int>>& elenco) {
    Livello l = conPorte({});
    for (int k = 0; k < int(elenco.size()); ++k) {
        l.scriviCella(elenco[k][0], 13);
        scriviVoce(l, k, elenco[k][0], elenco[k][1]);
    }
    // The count is what puts the slots in use; entries written without it would be ignored. The
    // tests pass at most 10 entries, the size of the table.
    l.campo(offset::ContaPorte) = std::uint8_t(elenco.size());
    return l;
}

// Plain codes up to 12 have index code + 1, so the wall, code 6, is 7. Port 13 is 14 with gravity
// and 18 without, as four ports with gravity come first.
constexpr int IndiceVuoto = 1, IndiceMuro = 7, IndiceS13on = 14, IndiceS13off = 18;

}  // namespace

class TestSostituzione : public QObject {
    Q_OBJECT
private slots:
    void tipi() {
        const auto& t = tipiCambia();
        QCOMPARE(int(t.size()), NumeroTipi);
        QCOMPARE(t[0].chiave, QStringLiteral("S00"));
        QCOMPARE(t[0].tooltip, QStringLiteral("Spazio Vuoto"));
        QStringList chiavi{QStringLiteral("S00")};
        // The keys run S00 to S12, the four ports on, the same four off, then S17 to S40: 13 + 4 +
        // 4 + 24 = 45 kinds.
        for (int c = 1; c <= 12; ++c) chiavi << QStringLiteral("S%1").arg(c, 2, 10, QLatin1Char('0'));
        for (int c = 13; c <= 16; ++c) chiavi << QStringLiteral("S%1on!").arg(c);
        for (int c = 13; c <= 16; ++c) chiavi << QStringLiteral("S%1off").arg(c);
        for (int c = 17; c <= 40; ++c) chiavi << QStringLiteral("S%1").arg(c);
        for (int i = 0; i < NumeroTipi; ++i) QCOMPARE(t[std::size_t(i)].chiave, chiavi[i]);
    }

    void indiceDellaCella_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QList<int>>("gravita");  // of the entries naming the cell
        QTest::addColumn<int>("indice");
        QTest::newRow("vuoto") << 0 << QList<int>{} << 1;
        QTest::newRow("porta 12") << 12 << QList<int>{} << 13;
        // A gravity port without an entry counts as one with gravity on.
        QTest::newRow("13 senza voce") << 13 << QList<int>{} << 14;
        QTest::newRow("13 gravita' 1") << 13 << QList<int>{1} << 14;
        QTest::newRow("13 gravita' 0") << 13 << QList<int>{0} << 18;
        // With two entries on the same cell, a gravity of 0 after a 1 makes the port count as off.
        QTest::newRow("13 con voci 1 e 0") << 13 << QList<int>{1, 0} << 18;
        QTest::newRow("16 gravita' 0") << 16 << QList<int>{0} << 21;
        QTest::newRow("17") << 17 << QList<int>{} << 22;
        QTest::newRow("40") << 40 << QList<int>{} << 45;
        // Entries matter for codes 13 to 16 only: an entry naming a cell of code 5 leaves its
        // index at 5 + 1 = 6.
        QTest::newRow("5 con una voce") << 5 << QList<int>{0} << 6;
        QTest::newRow("41: nessuno") << 41 << QList<int>{} << 0;
        QTest::newRow("141: nessuno") << 141 << QList<int>{0} << 0;
        QTest::newRow("255: nessuno") << 255 << QList<int>{} << 0;
    }
    void indiceDellaCella() {
        QFETCH(int, codice);
        QFETCH(QList<int>, gravita);
        QFETCH(int, indice);
        constexpr int cella = 305;
        Livello l = conPorte({61});  // one entry on another cell
        // Slot 0 already holds the entry for cell 61, so these start at slot 1 and the count below
        // is one more than their number.
        for (int k = 0; k < int(gravita.size()); ++k) scriviVoce(l, k + 1, cella, gravita[k]);
        l.campo(offset::ContaPorte) = std::uint8_t(1 + gravita.size());
        l.scriviCella(cella, std::uint8_t(codice));
        QCOMPARE(indiceDa(l, listaDi(l), cella), indice);
    }

    // Every kind of the toolbars is found again in a cell that holds it.
    void ogniTipoHaIlSuoIndice() {
        for (int i = 1; i <= NumeroTipi; ++i) {
            const TastoPalette& t = tipiCambia()[std::size_t(i - 1)];
            Livello l = conPorte({});
            l.scriviCella(305, std::uint8_t(t.codice));
            // A port needs its entry here, or the four off kinds would be found as their on twins.
            if (ePortaGravita(t.codice)) {
                scriviVoce(l, 0, 305, t.gravita);
                l.campo(offset::ContaPorte) = 1;
            }
            QCOMPARE(indiceDa(l, listaDi(l), 305), i);
        }
    }

    // Plain objects: a cell changes exactly when it lies in the area, on the map and inside the
    // editable field, and its kind is chosen. Codes above 40 never change.
    void oggettiSemplici_data() {
        QTest::addColumn<QList<int>>("da");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QList<int>>("limiti");  // x1, x2, y1, y2
        QTest::addColumn<bool>("bordo");
        const QList<int> mappa{0, 59, 0, 23};
        QList<int> tutti;
        for (int i = 1; i <= NumeroTipi; ++i) tutti << i;
        QTest::newRow("vuoti in muri") << QList<int>{IndiceVuoto} << "S06" << mappa << false;
        QTest::newRow("muri in pietre senza bordo") << QList<int>{IndiceMuro} << "S01" << mappa << false;
        QTest::newRow("muri in pietre col bordo") << QList<int>{IndiceMuro} << "S01" << mappa << true;
        // The area is cut to the editable field: columns 50 to 70 and rows 18 to 30 become 50 to
        // 58 and 18 to 22 without the border.
        QTest::newRow("area oltre la mappa") << QList<int>{IndiceVuoto} << "S04" << QList<int>{50, 70, 18, 30} << false;
        QTest::newRow("area oltre la mappa col bordo") << QList<int>{IndiceVuoto, IndiceMuro} << "S04"
                                                       << QList<int>{-5, 3, -2, 2} << true;
        QTest::newRow("tutti i tipi nel vuoto") << tutti << "S00" << QList<int>{10, 20, 5, 9} << false;
        QTest::newRow("due tipi in elettroni") << QList<int>{5, 30} << "S24" << mappa << false;
    }
    void oggettiSemplici() {
        QFETCH(QList<int>, da);
        QFETCH(QString, in);
        QFETCH(QList<int>, limiti);
        QFETCH(bool, bordo);
        Livello l = LivelloVuoto();
        // Codes 13 to 16 are left out so that the table plays no part; 41, 99 and 200 are there to
        // stay unchanged.
        const int codici[] = {0, 1, 4, 5, 6, 9, 12, 17, 25, 29, 40, 41, 99, 200};
        for (int c = 0; c < NumeroCelle; ++c)
            if (c % 3 == 0) l.scriviCella(c, std::uint8_t(codici[(c / 3) % std::size(codici)]));
        const Livello prima = l;
        ListaPorte p;
        // The result is true when a gravity port found the table full and became a plain port,
        // which cannot happen with these targets.
        QVERIFY(!sostituisci(l, p, area(limiti[0], limiti[1], limiti[2], limiti[3]), insieme(da), in, bordo));
        const int e = bordo ? 0 : 1;
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x) {
                const int vecchio = prima.cella(x, y);
                // Works out the kind independently of indiceDa: code 4 gives 5 and code 25 gives
                // 30. The + 5 skips the second set of four ports, and 0 is in no chosen set.
                const int tipo = vecchio <= 12 ? vecchio + 1 : vecchio <= 40 ? vecchio + 5 : 0;
                const bool cambia = x >= std::max(limiti[0], e) && x <= std::min(limiti[1], 59 - e) &&
                                    y >= std::max(limiti[2], e) && y <= std::min(limiti[3], 23 - e) &&
                                    da.contains(tipo);
                QCOMPARE(int(l.cella(x, y)), cambia ? codiceTasto(in) : vecchio);
            }
        QCOMPARE(int(l.ContaPorte()), 0);
    }

    // "S13off" alone takes only the port 13 with an entry of gravity 0.
    void soloLeAntigravita() {
        Livello l = conVoci({{301, 1}, {303, 0}});
        // Without an entry this port counts as gravity on, so the off kind must pass it by.
        l.scriviCella(305, 13);  // no entry
        ListaPorte p = listaDi(l);
        sostituisci(l, p, riga(5, 0, 59), insieme({IndiceS13off}), QStringLiteral("S01"), false);
        QCOMPARE(int(l.cella(301)), 13);
        QCOMPARE(int(l.cella(303)), 1);
        QCOMPARE(int(l.cella(305)), 13);
        QCOMPARE(voci(l), QList<QList<int>>({{301, 1}}));
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // Each port loses its entry and gets a new one of gravity 0 at the end of the table.
    void gravitaInAntigravita() {
        Livello l = conVoci({{301, 1}, {305, 1}, {309, 1}, {600, 0}});
        ListaPorte p = listaDi(l);
        QVERIFY(!sostituisci(l, p, riga(5, 0, 59), insieme({IndiceS13on}), QStringLiteral("S14off"), false));
        for (int c : {301, 305, 309}) QCOMPARE(int(l.cella(c)), 14);
        QCOMPARE(int(l.cella(600)), 13);
        // The entry of cell 600, outside the row, ends up in slot 0 because each removal frees a
        // slot and each new entry goes to the end.
        QCOMPARE(voci(l), QList<QList<int>>({{600, 0}, {301, 0}, {305, 0}, {309, 0}}));
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // With 7 entries in use the first three matching cells become gravity ports, the rest plain
    // ports of the same direction.
    void tabellaCheSiRiempie() {
        Livello l = conVoci({{61, 1}, {62, 1}, {63, 1}, {64, 1}, {65, 1}, {66, 1}, {67, 0}});
        ListaPorte p = listaDi(l);
        QVERIFY(sostituisci(l, p, riga(5, 10, 14), insieme({IndiceVuoto}), QStringLiteral("S15on!"), false));
        // Three free slots serve columns 10 to 12; the last two cells get 15 - 4 = 11, the plain
        // port of that direction.
        QCOMPARE(QList<int>({l.cella(310), l.cella(311), l.cella(312), l.cella(313), l.cella(314)}),
                 QList<int>({15, 15, 15, 11, 11}));
        QCOMPARE(voci(l).mid(7), QList<QList<int>>({{310, 1}, {311, 1}, {312, 1}}));
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // A full table: a port replaced by a port frees its own entry first, so it keeps one.
    void tabellaPienaEPortaPropria() {
        QList<QList<int>> elenco;
        for (int c = 61; c <= 70; ++c) elenco.append({c, 1});
        Livello l = conVoci(elenco);
        ListaPorte p = listaDi(l);
        // False means no port was turned into a plain one. If the new entry were added before the
        // old one was freed, cell 65 would become 12 instead of 16.
        QVERIFY(!sostituisci(l, p, riga(1, 5, 5), insieme({IndiceS13on}), QStringLiteral("S16off"), false));
        QCOMPARE(int(l.cella(65)), 16);
        QCOMPARE(voci(l).last(), QList<int>({65, 0}));
        QCOMPARE(int(l.ContaPorte()), 10);
        QCOMPARE(fuoriPasso(l, p), QString());
    }

    // The TO kind among the chosen ones: no cell changes its code, the entries are renewed.
    void stessoTipo() {
        Livello l = conVoci({{301, 1}, {302, 0}, {303, 1}});
        ListaPorte p = listaDi(l);
        sostituisci(l, p, riga(5, 0, 59), insieme({IndiceS13on, IndiceS13off}), QStringLiteral("S13on!"), false);
        for (int c : {301, 302, 303}) QCOMPARE(int(l.cella(c)), 13);
        // A removal moves the last entry into the freed slot. From 301, 302, 303 the steps give
        // 303, 302, 301, then 303, 301, 302, then 302, 301, 303. Closing the gap by shifting would
        // give another order.
        QCOMPARE(voci(l), QList<QList<int>>({{302, 1}, {301, 1}, {303, 1}}));
        QCOMPARE(fuoriPasso(l, p), QString());
    }

    // Any bytes at all: the table never passes 10 entries and nothing is read or written outside
    // the record.
    void recordQualsiasi() {
        // The fixed seed makes a failing record come back on the next run.
        QRandomGenerator caso(11);
        for (int prova = 0; prova < 50; ++prova) {
            Livello l;
            for (auto& b : l.byte) b = std::uint8_t(caso.bounded(256));
            const Livello prima = l;
            ListaPorte p;
            leggiPorte(l, p);
            QList<int> tutti;
            for (int i = 1; i <= NumeroTipi; ++i) tutti << i;
            sostituisci(l, p, area(-3, 70, -3, 30), insieme(tutti), QStringLiteral("S16off"), true);
            // A random count may start above 10; it is accepted afterwards only if it is
            // unchanged.
            QVERIFY(l.ContaPorte() <= MassimoPorte || l.ContaPorte() == prima.ContaPorte());
            QVERIFY(p.NumeroPorte >= 0 && p.NumeroPorte <= MassimoPorte);
            for (int c = 0; c < NumeroCelle; ++c) {
                const int vecchio = prima.cella(c), nuovo = l.cella(c);
                // All kinds are chosen and the border is editable, so every code up to 40 has to
                // change to 16, or to 12 once the table is full. Codes above 40 have no kind and
                // stay.
                QVERIFY(vecchio > 40 ? nuovo == vecchio : nuovo == 16 || nuovo == 12);
            }
        }
    }
};

// The replacement works on the record and the port list alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestSostituzione)
#include "tst_sostituzione.moc"
