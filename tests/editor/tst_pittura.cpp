/*
 * Checks the painting functions of the level editor: which cells a brush, an erase or a paste
 * touches, which bytes they leave in the level and which tiles they report as drawn. A typical
 * test builds a level, derives the port list from it, runs one operation and compares cells, port
 * table and returned flags with hand-written values. The level and the ListaPorte go into an
 * operation together because painting or removing a port changes both, so tests that edit entries
 * by hand do so before they call listaDi. Cells are numbered 60 * y + x on a map of 60 x 24.
 */
#include "PorteDiProva.h"

#include "editor/Pittura.h"
#include "editor/TabellaPorte.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vornel;
using namespace prova;

// Lets Modo travel through a test data column, which stores its values in QVariant. The macro has
// to stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(vornel::Modo)

namespace {

using Disegni = QList<QList<int>>;  // {x, y, tile} per drawn cell, in drawing order

struct Registro {
    Disegni disegni;
    // The returned function holds a pointer to this Registro, so the object must outlive the
    // painting call. Registro().funzione() written as an argument meets that, since the temporary
    // lives until the full call expression ends; keeping the function beyond it would leave it
    // dangling.
    DisegnaCella funzione() {
        return [this](int x, int y, int t) { disegni.append({x, y, t}); };
    }
};

// Reads the cells of the first quante slots in slot order, so comparisons with it also pin down
// where each entry sits. The caller chooses quante; ContaPorte is not consulted here.
QList<int> celleDi(const Livello& l, int quante) {
    QList<int> celle;
    for (int k = 0; k < quante; ++k) celle << cellaVoce(l, k);
    return celle;
}

QList<int> intervallo(int da, int a) {
    QList<int> v;
    for (int i = da; i <= a; ++i) v << i;
    return v;
}

// The expected drawing for a brush that covers the whole field, row by row from the top. With e =
// 1 the border is left out and x runs over 1..58 and y over 1..22; with e = 0 all 1440 cells are
// listed.
Disegni campoIntero(int e, int tessera) {
    Disegni d;
    for (int y = e; y <= 23 - e; ++y)
        for (int x = e; x <= 59 - e; ++x) d.append({x, y, tessera});
    return d;
}

// Cell 750. It lies far enough from the border for a 3 x 3 brush to fit without clipping, and
// clear of the low cell numbers 61 to 75 used for the other ports.
constexpr int Bersaglio = 60 * 12 + 30;  // cell (30, 12)

}  // namespace

// Each slot with a _data partner runs once per row, and each run builds its own level and port
// list, so no state passes from one row to the next.
class TestPittura : public QObject {
    Q_OBJECT
private slots:
    // The flag bordo decides whether the outermost ring counts as field. Without it the valid
    // range is 1..58 by 1..22, with it 0..59 by 0..23; the last three rows lie one step off the
    // map and stay outside even with the border.
    void campo_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("bordo");
        QTest::addColumn<bool>("dentro");
        QTest::newRow("(1,1)") << 1 << 1 << false << true;
        QTest::newRow("(58,22)") << 58 << 22 << false << true;
        QTest::newRow("(0,10) senza bordo") << 0 << 10 << false << false;
        QTest::newRow("(0,10) col bordo") << 0 << 10 << true << true;
        QTest::newRow("(59,5) senza bordo") << 59 << 5 << false << false;
        QTest::newRow("(5,23) senza bordo") << 5 << 23 << false << false;
        QTest::newRow("(59,23) col bordo") << 59 << 23 << true << true;
        QTest::newRow("(60,0) col bordo") << 60 << 0 << true << false;
        QTest::newRow("(5,24) col bordo") << 5 << 24 << true << false;
        QTest::newRow("(-1,5) col bordo") << -1 << 5 << true << false;
    }
    void campo() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, bordo);
        QFETCH(bool, dentro);
        QCOMPARE(nelCampo(x, y, bordo), dentro);
    }

    void pennello_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<bool>("bordo");
        QTest::addColumn<QList<int>>("atteso");  // x1, y1, x2, y2
        QTest::newRow("1x1") << 5 << 5 << 1 << 1 << false << QList<int>{5, 5, 5, 5};
        // An even size has no middle cell, so the extra cell goes to the right or below: width 4
        // on x = 10 reaches one cell left and two right, giving 9..12, and height 2 on y = 5 gives
        // 5..6.
        QTest::newRow("4x2 su (10,5)") << 10 << 5 << 4 << 2 << false << QList<int>{9, 5, 12, 6};
        QTest::newRow("3x3 su (1,1) senza bordo") << 1 << 1 << 3 << 3 << false << QList<int>{1, 1, 2, 2};
        QTest::newRow("3x3 su (1,1) col bordo") << 1 << 1 << 3 << 3 << true << QList<int>{0, 0, 2, 2};
        // The unclipped brush would be 58..59 by 22..23; without the border only its top-left cell
        // is left.
        QTest::newRow("2x2 su (58,22) senza bordo") << 58 << 22 << 2 << 2 << false << QList<int>{58, 22, 58, 22};
        QTest::newRow("2x2 su (58,22) col bordo") << 58 << 22 << 2 << 2 << true << QList<int>{58, 22, 59, 23};
        // 119 is 2 * 60 - 1 and 47 is 2 * 24 - 1, the smallest odd sizes that reach across the
        // whole map from a corner. From (59,23) the brush extends 59 cells left and 23 up, which
        // ends exactly on (0,0).
        QTest::newRow("119x47 da un angolo") << 1 << 1 << 119 << 47 << false << QList<int>{1, 1, 58, 22};
        QTest::newRow("119x47 col bordo") << 59 << 23 << 119 << 47 << true << QList<int>{0, 0, 59, 23};
    }
    void pennello() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(bool, bordo);
        QFETCH(QList<int>, atteso);
        const Rettangolo r = rettangoloPennello(x, y, larghezza, altezza, bordo);
        QCOMPARE(QList<int>({r.x1, r.y1, r.x2, r.y2}), atteso);
    }

    // The cells a stroke writes, their order and their tiles, on the blank level.
    void tessere_data() {
        QTest::addColumn<QString>("strumento");
        QTest::addColumn<bool>("bordo");
        QTest::addColumn<QList<int>>("pennello");  // x, y, width, height
        QTest::addColumn<int>("codice");
        QTest::addColumn<Disegni>("disegni");
        QTest::newRow("S04 1x1 su (5,5)") << "S04" << false << QList<int>{5, 5, 1, 1} << 4 << Disegni{{5, 5, 4}};
        QTest::newRow("4x2 su (10,5)")
            << "S04" << false << QList<int>{10, 5, 4, 2} << 4
            << Disegni{{9, 5, 4}, {10, 5, 4}, {11, 5, 4}, {12, 5, 4},
                       {9, 6, 4}, {10, 6, 4}, {11, 6, 4}, {12, 6, 4}};
        QTest::newRow("3x3 su (1,1) senza bordo")
            << "S06" << false << QList<int>{1, 1, 3, 3} << 6
            << Disegni{{1, 1, 6}, {2, 1, 6}, {1, 2, 6}, {2, 2, 6}};
        // One stroke of walls mixes two kinds of tile: cells on the ring are drawn as the border
        // piece for their place, those inside as the plain 6. The level still receives 6
        // everywhere, which is why codice is a single number.
        QTest::newRow("muro 3x3 su (1,1) col bordo")
            << "S06" << true << QList<int>{1, 1, 3, 3} << 6
            << Disegni{{0, 0, 41}, {1, 0, 42}, {2, 0, 42}, {0, 1, 48}, {1, 1, 6},
                       {2, 1, 6}, {0, 2, 48}, {1, 2, 6}, {2, 2, 6}};
        // One cell for each of the eight border pieces, clockwise from the top-left corner, plus
        // an inner cell as the counter-example. Each triple serves both as the brush position and
        // as the expected drawing.
        const QList<QList<int>> pezzi{{0, 0, 41},   {30, 0, 42},  {59, 0, 43}, {59, 12, 44},
                                      {59, 23, 45}, {30, 23, 46}, {0, 23, 47}, {0, 12, 48},
                                      {30, 12, 6}};
        for (const QList<int>& d : pezzi)
            QTest::addRow("muro su (%d,%d)", d[0], d[1])
                << "S06" << true << QList<int>{d[0], d[1], 1, 1} << 6 << Disegni{d};
        // Only walls turn into border pieces; another object painted on the ring keeps its own
        // tile.
        QTest::newRow("S03 sul bordo") << "S03" << true << QList<int>{0, 0, 1, 1} << 3 << Disegni{{0, 0, 3}};
        QTest::newRow("S13on!") << "S13on!" << false << QList<int>{5, 2, 1, 1} << 13 << Disegni{{5, 2, 13}};
        // A port painted with the off variant is drawn with a tile 36 above its code, 14 + 36 =
        // 50, while the level keeps 14. The on! variant of the row before draws the code itself.
        QTest::newRow("S14off") << "S14off" << false << QList<int>{5, 2, 1, 1} << 14 << Disegni{{5, 2, 50}};
        QTest::newRow("S16off") << "S16off" << false << QList<int>{5, 2, 1, 1} << 16 << Disegni{{5, 2, 52}};
        QTest::newRow("S40") << "S40" << false << QList<int>{5, 2, 1, 1} << 40 << Disegni{{5, 2, 40}};
        QTest::newRow("119x47 senza bordo") << "S04" << false << QList<int>{30, 12, 119, 47} << 4
                                            << campoIntero(1, 4);
        QTest::newRow("119x47 col bordo") << "S05" << true << QList<int>{7, 3, 119, 47} << 5
                                          << campoIntero(0, 5);
    }
    void tessere() {
        QFETCH(QString, strumento);
        QFETCH(bool, bordo);
        QFETCH(QList<int>, pennello);
        QFETCH(int, codice);
        QFETCH(Disegni, disegni);
        Livello l = LivelloVuoto();
        // The blank level starts with an empty port table, so a default list matches it and
        // listaDi is not needed.
        ListaPorte p;
        Registro registro;
        const Rettangolo r = rettangoloPennello(pennello[0], pennello[1], pennello[2], pennello[3], bordo);
        dipingi(l, p, strumento, r, registro.funzione());

        QCOMPARE(registro.disegni, disegni);
        Livello atteso = LivelloVuoto();
        // Every drawn cell must hold the code, whatever tile was shown for it, and every cell not
        // drawn must keep its blank-level value. The comparison stops at NumeroCelle because
        // painted ports also write to the table behind the cells.
        for (const QList<int>& d : disegni) atteso.byte[60 * d[1] + d[0]] = std::uint8_t(codice);
        QCOMPARE(QByteArray(l.comeBytes().left(NumeroCelle)), atteso.comeBytes().left(NumeroCelle));
    }

    void voceDipinta_data() {
        QTest::addColumn<QString>("strumento");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("voce");
        QTest::addColumn<int>("tessera");
        QTest::newRow("S14off su (5,2)") << "S14off" << 5 << 2 << QList<int>{0, 250, 0} << 50;
        // An entry stores twice the cell number in two bytes, high byte first, and the gravity in
        // the third. Cell (59,23) is 1439, doubled 2878 = 11 * 256 + 62. The row above fits in the
        // low byte: cell 125 gives 250.
        QTest::newRow("S14off su (59,23)") << "S14off" << 59 << 23 << QList<int>{11, 62, 0} << 50;
        QTest::newRow("S15on! su (5,2)") << "S15on!" << 5 << 2 << QList<int>{0, 250, 1} << 15;
    }
    void voceDipinta() {
        QFETCH(QString, strumento);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QList<int>, voce);
        QFETCH(int, tessera);
        // Three ports already hold slots 0 to 2, so the painted one must be appended in slot 3 and
        // leave the others where they are.
        Livello l = conPorte({61, 62, 63});
        ListaPorte p = listaDi(l);
        Registro registro;
        const EsitoPittura esito = dipingi(l, p, strumento, {x, y, x, y}, registro.funzione());

        QCOMPARE(registro.disegni, Disegni({{x, y, tessera}}));
        QVERIFY(!esito.declassata);
        QCOMPARE(int(l.ContaPorte()), 4);
        QCOMPARE(QList<int>({l.vocePorta(3, 0), l.vocePorta(3, 1), l.vocePorta(3, 2)}), voce);
        QCOMPARE(celleDi(l, 3), QList<int>({61, 62, 63}));
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    void portaRidipinta() {
        Livello l = conPorte({Bersaglio, 61, 62});
        // The cell starts as port 16 with gravity 0, so both the code and the gravity must change
        // when S13on! is painted over it. These edits precede listaDi so that the list is read
        // from the finished level.
        l.scriviCella(Bersaglio, 16);
        scriviVoce(l, 0, Bersaglio, 0);
        ListaPorte p = listaDi(l);
        dipingi(l, p, QStringLiteral("S13on!"), {30, 12, 30, 12}, Registro().funzione());

        QCOMPARE(int(l.cella(Bersaglio)), 13);
        QCOMPARE(int(l.ContaPorte()), 3);
        // Repainting removes the old entry before it adds the new one. The last entry, 62, moves
        // into the freed slot 0, 61 stays, and the port returns at the end, so the count remains 3
        // but the order changes.
        QCOMPARE(celleDi(l, 3), QList<int>({62, 61, Bersaglio}));
        QCOMPARE(int(l.vocePorta(2, 2)), 1);
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // Ten entries in use; the brush is centred on (30, 12).
    void tabellaPiena_data() {
        QTest::addColumn<QString>("strumento");
        QTest::addColumn<int>("prima");
        QTest::addColumn<bool>("conVoce");
        QTest::addColumn<int>("lato");
        QTest::addColumn<int>("dopo");
        QTest::addColumn<bool>("declassata");
        QTest::newRow("cella vuota") << "S15on!" << 0 << false << 1 << 11 << true;
        // Nine cells are downgraded in one stroke, yet the result carries a single flag for the
        // whole call.
        QTest::newRow("3x3: un solo segnale") << "S15on!" << 0 << false << 3 << 11 << true;
        // A downgraded port becomes the plain port four codes lower, 15 - 4 = 11. It has no entry
        // and so no gravity, which means that the off variant is drawn as 11 as well and without
        // the 36 added.
        QTest::newRow("antigravitazionale declassata") << "S15off" << 0 << false << 1 << 11 << true;
        // The full table is no obstacle here: removing the cell's own entry frees a slot before
        // the new one is needed.
        QTest::newRow("porta con la sua voce") << "S15on!" << 13 << true << 1 << 15 << false;
        // A port code in the cell frees nothing by itself. What counts is an entry in the table,
        // and cell 750 has none here.
        QTest::newRow("porta senza voce") << "S15on!" << 14 << false << 1 << 11 << true;
    }
    void tabellaPiena() {
        QFETCH(QString, strumento);
        QFETCH(int, prima);
        QFETCH(bool, conVoce);
        QFETCH(int, lato);
        QFETCH(int, dopo);
        QFETCH(bool, declassata);
        // Both lists have exactly ten cells: 750 and 61..69, or 61..70. In either case the table
        // is full before the stroke begins.
        const QList<int> voci = conVoce ? QList<int>{Bersaglio} + intervallo(61, 69) : intervallo(61, 70);
        Livello l = conPorte(voci);
        l.scriviCella(Bersaglio, std::uint8_t(prima));
        ListaPorte p = listaDi(l);
        Registro registro;
        const Rettangolo r = rettangoloPennello(30, 12, lato, lato, false);
        const EsitoPittura esito = dipingi(l, p, strumento, r, registro.funzione());

        QCOMPARE(esito.declassata, declassata);
        QCOMPARE(registro.disegni.size(), lato * lato);
        for (const QList<int>& d : registro.disegni) {
            QCOMPARE(d[2], dopo);
            QCOMPARE(int(l.cella(d[0], d[1])), dopo);
        }
        QCOMPARE(int(l.ContaPorte()), 10);
        // With its own entry in slot 0, the last entry takes that slot and the port goes to the end.
        QCOMPARE(celleDi(l, 10), conVoce ? QList<int>{69} + intervallo(61, 68) + QList<int>{Bersaglio} : voci);
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // With one slot left, the cells of a stroke compete for it in drawing order. The 2 x 1 brush
    // covers x = 30 and 31: the left cell takes the tenth slot and stays 13, the right one is
    // downgraded to 9. The flag is raised although only part of the stroke was affected.
    void noveVociEDueCelle() {
        Livello l = conPorte(intervallo(61, 69));
        ListaPorte p = listaDi(l);
        Registro registro;
        const EsitoPittura esito = dipingi(l, p, QStringLiteral("S13on!"),
                                           rettangoloPennello(30, 12, 2, 1, false), registro.funzione());
        QVERIFY(esito.declassata);
        QCOMPARE(registro.disegni, Disegni({{30, 12, 13}, {31, 12, 9}}));
        QCOMPARE(int(l.cella(Bersaglio)), 13);
        QCOMPARE(int(l.cella(Bersaglio + 1)), 9);
        QCOMPARE(celleDi(l, 10), intervallo(61, 69) + QList<int>{Bersaglio});
        QCOMPARE(fuoriPasso(l, p), QString());
    }

    void cancellaDuePorteSuTre() {
        // The cells are deliberately not in slot order. Erasing 61 moves 63 into slot 0; erasing
        // 63 must then find it there and moves 75 into its place. A removal that relied on the
        // original slot numbers would miss it.
        Livello l = conPorte({61, 75, 63});
        l.scriviCella(62, 4);
        ListaPorte p = listaDi(l);
        Registro registro;
        const EsitoPittura esito = cancella(l, p, {1, 1, 3, 1}, registro.funzione());

        QCOMPARE(registro.disegni, Disegni({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}}));
        QVERIFY(!esito.declassata);
        QVERIFY(!esito.murphy);
        for (int c = 61; c <= 63; ++c) QCOMPARE(int(l.cella(c)), 0);
        QCOMPARE(int(l.cella(75)), 13);
        QCOMPARE(int(l.ContaPorte()), 1);
        QCOMPARE(celleDi(l, 1), QList<int>{75});
        // Slots that fall out of use have their first three bytes cleared, so no stale cell number
        // stays behind the count.
        for (int k = 1; k <= 2; ++k)
            for (int b = 0; b < 3; ++b) QCOMPARE(int(l.vocePorta(k, b)), 0);
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // The murphy flag is raised when a stroke writes code 3 and also when it overwrites or erases
    // one, because either can change where Murphy is. Strokes that involve no 3 leave it down.
    void murphy_data() {
        QTest::addColumn<QString>("strumento");  // "" erases
        QTest::addColumn<int>("prima");
        QTest::addColumn<bool>("murphy");
        QTest::newRow("dipinge Murphy") << "S03" << 0 << true;
        QTest::newRow("dipinge sopra Murphy") << "S04" << 3 << true;
        QTest::newRow("porta sopra Murphy") << "S13off" << 3 << true;
        QTest::newRow("dipinge altro") << "S04" << 24 << false;
        QTest::newRow("cancella Murphy") << "" << 3 << true;
        QTest::newRow("cancella altro") << "" << 4 << false;
    }
    void murphy() {
        QFETCH(QString, strumento);
        QFETCH(int, prima);
        QFETCH(bool, murphy);
        Livello l = LivelloVuoto();
        l.scriviCella(Bersaglio, std::uint8_t(prima));
        ListaPorte p;
        // Nine cells with Bersaglio in the middle: the old content is neither the first nor the
        // last cell visited, so the flag has to survive the cells that follow.
        const Rettangolo r{29, 11, 31, 13};
        const EsitoPittura esito = strumento.isEmpty() ? cancella(l, p, r, Registro().funzione())
                                                       : dipingi(l, p, strumento, r, Registro().funzione());
        QCOMPARE(esito.murphy, murphy);
    }

    // A clipboard of plain objects pasted over areas on and off the map; only the copied block
    // is pasted, also where the area is larger than it.
    void incollaArea_data() {
        QTest::addColumn<QList<int>>("area");  // x1, y1, x2, y2
        QTest::addColumn<int>("larghezza");    // the clipboard's size
        QTest::addColumn<int>("altezza");
        QTest::addColumn<bool>("bordo");
        for (bool bordo : {false, true}) {
            const char* b = bordo ? "col bordo" : "senza bordo";
            QTest::addRow("oltre destra e basso, %s", b) << QList<int>{52, 19, 70, 30} << 19 << 12 << bordo;
            QTest::addRow("sull'angolo in alto a sinistra, %s", b) << QList<int>{0, 0, 4, 3} << 5 << 4 << bordo;
            // The copied block is anchored at the corner of the area, even when that corner is off
            // the map. With the corner at (-3,-2), map cell (0,0) receives Copia[2][3], not
            // Copia[0][0].
            QTest::addRow("fuori a sinistra e in alto, %s", b) << QList<int>{-3, -2, 4, 3} << 8 << 6 << bordo;
            QTest::addRow("tutta la mappa, %s", b) << QList<int>{0, 0, 59, 23} << 60 << 24 << bordo;
            // The first 30 copied rows lie above the map, so map row 0 shows row 30 of the
            // clipboard.
            QTest::addRow("60 x 60, %s", b) << QList<int>{0, -30, 59, 29} << 60 << 60 << bordo;
            QTest::addRow("piu' larga e alta della copia, %s", b) << QList<int>{-2, -1, 200, 100} << 7 << 5 << bordo;
        }
    }
    void incollaArea() {
        QFETCH(QList<int>, area);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(bool, bordo);
        AreaCopiata copia;
        // The values run from 1 to 12, below the codes 13 to 16 that need an entry, so the port
        // table must stay untouched. Neighbouring columns differ by 3 and neighbouring rows by 7
        // modulo 12, so a shift by one cell shows up.
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 60; ++c) copia.Copia[r][c] = std::uint8_t(1 + (7 * r + 3 * c) % 12);
        copia.LarghezzaCopia = larghezza;
        copia.AltezzaCopia = altezza;
        Area a;
        a.AreaX1 = area[0], a.AreaY1 = area[1], a.AreaX2 = area[2], a.AreaY2 = area[3];
        Livello l = LivelloVuoto();
        ListaPorte p;
        const EsitoPittura esito = incolla(l, p, a, copia, bordo);

        QVERIFY(!esito.declassata);
        Livello atteso = LivelloVuoto();
        const int e = bordo ? 0 : 1;
        for (int y = std::max(area[1], e); y <= std::min(area[3], 23 - e); ++y)
            for (int x = std::max(area[0], e); x <= std::min(area[2], 59 - e); ++x)
                if (y - area[1] < altezza && x - area[0] < larghezza)  // nothing beyond the copied block
                    atteso.byte[60 * y + x] = copia.Copia[y - area[1]][x - area[0]];
        // Compares the whole record and not just the cells, so a write past the map or into the
        // table fails too.
        QCOMPARE(l.byte, atteso.byte);
    }

    void incollaPorta_data() {
        // Bit 7 of a copied byte carries the gravity of a port: 141 = 128 + 13 gives code 13 with
        // gravity 1, a bare 13 gives gravity 0. For any other object the bit is dropped and no
        // entry is made, so 132 becomes 4 and 200 becomes 72.
        QTest::addColumn<int>("copiata");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("gravita");  // -1: no entry
        QTest::newRow("141") << 141 << 13 << 1;
        QTest::newRow("13") << 13 << 13 << 0;
        QTest::newRow("144") << 144 << 16 << 1;
        QTest::newRow("16") << 16 << 16 << 0;
        QTest::newRow("132: bit 7 su un oggetto") << 132 << 4 << -1;
        QTest::newRow("200: codice sconosciuto") << 200 << 72 << -1;
    }
    void incollaPorta() {
        QFETCH(int, copiata);
        QFETCH(int, codice);
        QFETCH(int, gravita);
        AreaCopiata copia;
        copia.Copia[0][0] = std::uint8_t(copiata);
        copia.LarghezzaCopia = copia.AltezzaCopia = 1;
        Area a;
        a.AreaX1 = a.AreaX2 = 30;
        a.AreaY1 = a.AreaY2 = 12;
        Livello l = conPorte({61, 62});
        ListaPorte p = listaDi(l);
        incolla(l, p, a, copia, false);

        QCOMPARE(int(l.cella(Bersaglio)), codice);
        QCOMPARE(int(l.ContaPorte()), gravita < 0 ? 2 : 3);
        if (gravita >= 0) {
            QCOMPARE(cellaVoce(l, 2), Bersaglio);
            QCOMPARE(int(l.vocePorta(2, 2)), gravita);
        }
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    // Pasting an empty cell over a port has to remove its entry as well. Cell 61 moves from slot 1
    // to slot 0 and slot 1 is cleared.
    void incollaSopraUnaPorta() {
        AreaCopiata copia;  // one empty cell
        copia.LarghezzaCopia = copia.AltezzaCopia = 1;
        Area a;
        a.AreaX1 = a.AreaX2 = 30;
        a.AreaY1 = a.AreaY2 = 12;
        Livello l = conPorte({Bersaglio, 61});
        ListaPorte p = listaDi(l);
        incolla(l, p, a, copia, false);
        QCOMPARE(int(l.cella(Bersaglio)), 0);
        QCOMPARE(int(l.ContaPorte()), 1);
        QCOMPARE(celleDi(l, 1), QList<int>{61});
        for (int b = 0; b < 3; ++b) QCOMPARE(int(l.vocePorta(1, b)), 0);
        QCOMPARE(fuoriPasso(l, p), QString());
    }

    void incollaATabellaPiena() {
        AreaCopiata copia;
        copia.Copia[0][0] = 141;
        copia.Copia[0][1] = 14;
        copia.Copia[0][2] = 15;
        copia.LarghezzaCopia = 3;
        copia.AltezzaCopia = 1;
        Area a;
        a.AreaX1 = 30, a.AreaX2 = 32;
        a.AreaY1 = a.AreaY2 = 12;
        // The tenth entry belongs to the middle cell of the three that are pasted over, so the
        // table is full but one slot can come free during the paste.
        Livello l = conPorte(intervallo(61, 69) + QList<int>{Bersaglio + 1});
        ListaPorte p = listaDi(l);
        const EsitoPittura esito = incolla(l, p, a, copia, false);

        QVERIFY(esito.declassata);
        // An entry is freed only when the paste reaches its own cell. Here the table is still
        // full, so 141 loses its bit 7 and drops to 13 - 4 = 9. Had the whole area been freed
        // beforehand, this cell would have taken the slot and the next one would have been
        // downgraded.
        QCOMPARE(int(l.cella(Bersaglio)), 9);
        QCOMPARE(int(l.cella(Bersaglio + 1)), 14);  // its own entry made room
        QCOMPARE(int(l.cella(Bersaglio + 2)), 11);
        QCOMPARE(celleDi(l, 10), intervallo(61, 69) + QList<int>{Bersaglio + 1});
        QCOMPARE(int(l.vocePorta(9, 2)), 0);
        QCOMPARE(fuoriPasso(l, p), QString());
        QCOMPARE(riservatiToccati(l), QString());
    }

    void modo_data() {
        QTest::addColumn<QString>("strumento");
        // The buttons form a bit mask: 1 left, 2 right, 4 middle, so 3 is left and right together.
        // Left takes precedence over right, and the middle button is ignored.
        QTest::addColumn<int>("pulsante");
        // Only the paste tool depends on this value: the rows give 5 for a pointer on the preview
        // and 12 for one off it.
        QTest::addColumn<int>("puntatore");
        QTest::addColumn<Modo>("modo");
        QTest::newRow("sinistro") << "S04" << 1 << 99 << Modo::Dipingi;
        QTest::newRow("destro") << "S13off" << 2 << 99 << Modo::Cancella;
        QTest::newRow("entrambi dipingono") << "S04" << 3 << 99 << Modo::Dipingi;
        QTest::newRow("centrale") << "S04" << 4 << 99 << Modo::Nessuno;
        QTest::newRow("centrale e destro") << "S04" << 6 << 99 << Modo::Cancella;
        QTest::newRow("nessuno strumento") << "" << 1 << 0 << Modo::Nessuno;
        QTest::newRow("Seleziona") << "Seleziona" << 1 << 5 << Modo::Nessuno;
        QTest::newRow("Incolla sull'anteprima") << "Incolla" << 1 << 5 << Modo::Incolla;
        QTest::newRow("Incolla con entrambi") << "Incolla" << 3 << 5 << Modo::Incolla;
        QTest::newRow("Incolla fuori dall'anteprima") << "Incolla" << 1 << 12 << Modo::Nessuno;
        // With the paste tool the right button does not erase, unlike with an object tool.
        QTest::newRow("Incolla col destro") << "Incolla" << 2 << 5 << Modo::Nessuno;
    }
    void modo() {
        QFETCH(QString, strumento);
        QFETCH(int, pulsante);
        QFETCH(int, puntatore);
        QFETCH(Modo, modo);
        QCOMPARE(modoPittura(strumento, pulsante, puntatore), modo);
    }

    // A record of random bytes, ContaPorte 200 and entries pointing anywhere, worked over in
    // every mode and with areas past the map: only cells, ContaPorte and bytes 0..2 of the slots
    // may change, and the list stays within its 10 slots.
    void recordCasuale_data() {
        QTest::addColumn<quint32>("seme");
        for (quint32 seme : {1u, 2u, 3u, 4u, 5u}) QTest::addRow("seme %u", seme) << seme;
    }
    void recordCasuale() {
        QFETCH(quint32, seme);
        // A fixed seed gives the same record on each run, so a failing row can be repeated.
        QRandomGenerator caso(seme);
        Livello l;
        for (auto& b : l.byte) b = std::uint8_t(caso.bounded(256));
        for (int k = 0; k < MassimoPorte; ++k) {
            // Even slots are given a cell inside the map. Odd slots keep their random bytes, which
            // may name cells far beyond it.
            if (k % 2 == 0) scriviVoce(l, k, int(caso.bounded(NumeroCelle)), 1);  // into the map
            // Bytes 3 to 5 get the known pattern that riservatiToccati looks for at the end;
            // random ones would not match it.
            for (int b = 3; b < 6; ++b) l.vocePorta(k, b) = riservato(k, b);
        }
        l.scriviCella(61, 13);
        l.campo(offset::ContaPorte) = 200;
        // The reference copy is taken before the list is read, so a byte altered while reading
        // would show up as well.
        const Livello prima = l;
        ListaPorte p;
        const std::vector<int> guaste = leggiPorte(l, p);
        QVERIFY(!guaste.empty());
        // The last value reported is 10, one past the highest slot index 9, for a ContaPorte of
        // 200.
        QCOMPARE(guaste.back(), 10);

        // A failed QVERIFY2 in here leaves only the lambda, not the test, so the later steps still
        // run although the test is already marked as failed.
        auto controlla = [&](const char* passo) {
            for (int i = NumeroCelle; i < DimensioneLivello; ++i) {
                const int t = i - offset::TabellaPorte;
                // The table is 10 slots of 6 bytes. For t = 13, slot 2 byte 1, the byte may
                // change; for t = 15, slot 2 byte 3, it may not. The test for t >= 0 matters
                // because a negative remainder is also below 3 and would exempt bytes in front of
                // the table.
                if (i == offset::ContaPorte || (t >= 0 && t < 60 && t % 6 < 3)) continue;
                QVERIFY2(l.byte[i] == prima.byte[i], passo);
            }
            QVERIFY2(fuoriPasso(l, p).isEmpty(), qPrintable(QString(passo) + ": " + fuoriPasso(l, p)));
        };
        cancella(l, p, rettangoloPennello(30, 12, 119, 47, true), Registro().funzione());
        controlla("cancella");
        // The cells are scrambled without touching the list, so port codes now stand in cells that
        // have no entry, and the next stroke must cope with them.
        for (int c = 0; c < NumeroCelle; ++c) l.scriviCella(c, std::uint8_t(caso.bounded(256)));
        // The rectangle is passed raw, without rettangoloPennello, so dipingi itself has to skip
        // the cells off the map.
        dipingi(l, p, QStringLiteral("S13on!"), {-5, -3, 70, 30}, Registro().funzione());
        controlla("dipingi");
        QCOMPARE(int(l.ContaPorte()), 10);

        AreaCopiata copia;
        for (auto& riga : copia.Copia)
            for (auto& t : riga) t = std::uint8_t(caso.bounded(256));
        copia.LarghezzaCopia = copia.AltezzaCopia = 60;
        Area a;
        // The 60 copied columns land on x = -70 to -11, so no part of the block meets the map
        // although the area covers all of it.
        a.AreaX1 = -70, a.AreaY1 = -30, a.AreaX2 = 200, a.AreaY2 = 100;
        incolla(l, p, a, copia, true);
        controlla("incolla oltre la mappa");
        // The same clipboard now lies exactly on the map. Only its first 24 rows are used, and
        // their random bytes contain ports both with and without bit 7.
        a.AreaX1 = 0, a.AreaY1 = 0, a.AreaX2 = 59, a.AreaY2 = 23;
        incolla(l, p, a, copia, true);
        controlla("incolla");
        dipingi(l, p, QStringLiteral("S16off"), rettangoloPennello(0, 0, 119, 47, true), Registro().funzione());
        controlla("dipingi antigravita");
        QCOMPARE(riservatiToccati(l), QString());
    }
};

// No window system is needed, since drawing goes through a callback. The .moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPittura)
#include "tst_pittura.moc"
