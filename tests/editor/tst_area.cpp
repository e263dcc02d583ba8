#include "PorteDiProva.h"

#include "editor/Area.h"

#include <QTest>

using namespace vornel;
using namespace prova;

namespace {

// The cells in use of the clipboard, row by row.
QList<QList<int>> blocco(const AreaCopiata& c) {
    QList<QList<int>> righe;
    for (int r = 0; r < c.AltezzaCopia; ++r) {
        QList<int> riga;
        for (int k = 0; k < c.LarghezzaCopia; ++k) riga << c.Copia[std::size_t(r)][std::size_t(k)];
        righe << riga;
    }
    return righe;
}

AreaCopiata daBlocco(const QList<QList<int>>& righe) {
    AreaCopiata c;
    c.AltezzaCopia = int(righe.size());
    c.LarghezzaCopia = int(righe[0].size());
    for (int r = 0; r < c.AltezzaCopia; ++r)
        for (int k = 0; k < c.LarghezzaCopia; ++k) c.Copia[std::size_t(r)][std::size_t(k)] = std::uint8_t(righe[r][k]);
    return c;
}

// What each value becomes: the ports 9..16 and 141..144 turn and mirror with the cells, 21 and
// 22 swap under a quarter turn. A plain port with bit 7 (137..140, never copied) still shifts
// under a quarter turn, since the rule looks at the low seven bits. Every other value stays.
struct Direzioni {
    int v, antiorario, orario, verticale, orizzontale;
};
const Direzioni tabellaDirezioni[] = {
    {9, 12, 10, 9, 11},       {10, 9, 11, 12, 10},      {11, 10, 12, 11, 9},      {12, 11, 9, 10, 12},
    {13, 16, 14, 13, 15},     {14, 13, 15, 16, 14},     {15, 14, 16, 15, 13},     {16, 15, 13, 14, 16},
    {141, 144, 142, 141, 143}, {142, 141, 143, 144, 142}, {143, 142, 144, 143, 141}, {144, 143, 141, 142, 144},
    {21, 22, 22, 21, 21},     {22, 21, 21, 22, 22},
    {137, 136, 138, 137, 137}, {138, 137, 139, 138, 138}, {139, 138, 140, 139, 139}, {140, 139, 141, 140, 140},
};

// The values a copy can hold whose round trips give them back: all but 137..140.
QList<int> valoriDiAndataERitorno() {
    QList<int> v;
    for (int i = 0; i < 256; ++i)
        if (i < 137 || i > 140) v << i;
    return v;
}

using T = Trasformazione;

}  // namespace

Q_DECLARE_METATYPE(vornel::Trasformazione)

class TestArea : public QObject {
    Q_OBJECT
private slots:
    void dentroArea_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("limiti");  // x1, x2, y1, y2
        QTest::addColumn<bool>("dentro");
        QTest::newRow("angolo") << 2 << 3 << QList<int>{2, 5, 3, 4} << true;
        QTest::newRow("angolo opposto") << 5 << 4 << QList<int>{2, 5, 3, 4} << true;
        QTest::newRow("a destra") << 6 << 3 << QList<int>{2, 5, 3, 4} << false;
        QTest::newRow("sopra") << 3 << 2 << QList<int>{2, 5, 3, 4} << false;
        QTest::newRow("limiti scambiati") << 3 << 3 << QList<int>{5, 2, 4, 3} << true;
        QTest::newRow("scambiati fuori") << 1 << 3 << QList<int>{5, 2, 4, 3} << false;
        QTest::newRow("oltre la mappa") << 0 << 0 << QList<int>{-4, 0, -2, 1} << true;
        QTest::newRow("valori estremi") << 0 << 0 << QList<int>{-2000000000, 2000000000, 0, 0} << true;
    }
    void dentroArea() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QList<int>, limiti);
        QFETCH(bool, dentro);
        QCOMPARE(vornel::dentroArea(x, y, limiti[0], limiti[1], limiti[2], limiti[3]), dentro);
    }

    void cellaDellaCopia() {
        AreaCopiata copia;
        QVERIFY(!copia.cella(0, 0));  // nothing copied yet
        copia.LarghezzaCopia = 3;
        copia.AltezzaCopia = 2;
        copia.Copia[1][2] = 141;
        QCOMPARE(copia.cella(1, 2), std::optional<std::uint8_t>(141));
        QVERIFY(!copia.cella(2, 0));   // below the copied block
        QVERIFY(!copia.cella(0, 3));   // right of it
        QVERIFY(!copia.cella(-1, 0));
    }

    void copiaDiUnArea_data() {
        QTest::addColumn<QList<int>>("prima");   // x1, x2, y1, y2
        QTest::addColumn<QList<int>>("dopo");    // the area clamped into the map
        QTest::addColumn<bool>("copiata");
        QTest::newRow("dentro la mappa") << QList<int>{4, 7, 1, 2} << QList<int>{4, 7, 1, 2} << true;
        QTest::newRow("una cella") << QList<int>{30, 30, 12, 12} << QList<int>{30, 30, 12, 12} << true;
        QTest::newRow("tutta la mappa") << QList<int>{0, 59, 0, 23} << QList<int>{0, 59, 0, 23} << true;
        QTest::newRow("oltre i quattro lati") << QList<int>{-4, 63, -2, 30} << QList<int>{0, 59, 0, 23} << true;
        QTest::newRow("in parte a sinistra") << QList<int>{-3, 1, 5, 6} << QList<int>{0, 1, 5, 6} << true;
        QTest::newRow("in parte in basso") << QList<int>{57, 61, 22, 25} << QList<int>{57, 59, 22, 23} << true;
        // A rubber band started in the margin beside the map holds no cell of it: nothing is
        // copied and the area stays where it was, framing no cell.
        QTest::newRow("tutta a destra") << QList<int>{60, 60, 3, 3} << QList<int>{60, 60, 3, 3} << false;
        QTest::newRow("tutta sotto") << QList<int>{3, 5, 24, 24} << QList<int>{3, 5, 24, 24} << false;
    }
    void copiaDiUnArea() {
        QFETCH(QList<int>, prima);
        QFETCH(QList<int>, dopo);
        QFETCH(bool, copiata);
        Livello l = LivelloVuoto();
        for (int i = 0; i < NumeroCelle; ++i) l.scriviCella(i, std::uint8_t(i % 41 == 13 ? 0 : i % 41));
        Area a;
        a.AreaX1 = prima[0], a.AreaX2 = prima[1], a.AreaY1 = prima[2], a.AreaY2 = prima[3];
        AreaCopiata copia;
        copia.LarghezzaCopia = 2, copia.AltezzaCopia = 1, copia.Copia[0][0] = 77;  // an earlier copy
        QCOMPARE(copiaArea(a, l, ListaPorte{}, copia), copiata);
        QCOMPARE(QList<int>({a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2}), dopo);
        if (!copiata) {
            QCOMPARE(copia.LarghezzaCopia, 2);
            QCOMPARE(int(copia.Copia[0][0]), 77);
            return;
        }
        QCOMPARE(copia.LarghezzaCopia, dopo[1] - dopo[0] + 1);
        QCOMPARE(copia.AltezzaCopia, dopo[3] - dopo[2] + 1);
        for (int y = dopo[2]; y <= dopo[3]; ++y)
            for (int x = dopo[0]; x <= dopo[1]; ++x)
                QCOMPARE(int(copia.Copia[std::size_t(y - dopo[2])][std::size_t(x - dopo[0])]), int(l.cella(x, y)));
    }

    // Bit 7 marks a gravity port named by an entry of gravity 1; an entry of gravity 0 or none
    // leaves the bare code, and an entry on a cell that holds no gravity port adds nothing.
    void copiaDellePorte() {
        Livello l = conPorte({});
        const int celle[] = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
        const int codici[] = {13, 14, 15, 16, 13, 14, 16, 5, 141, 14, 15};
        for (int i = 0; i < 11; ++i) l.scriviCella(celle[i], std::uint8_t(codici[i]));
        const QList<QList<int>> voci = {{61, 1}, {62, 0}, {64, 0}, {64, 1}, {66, 0},
                                        {66, 0}, {68, 1}, {69, 1}, {70, 1}, {71, 1}};
        for (int k = 0; k < int(voci.size()); ++k) scriviVoce(l, k, voci[k][0], voci[k][1]);
        l.campo(offset::ContaPorte) = std::uint8_t(voci.size());
        ListaPorte p = listaDi(l);
        Area a;
        a.AreaX1 = 1, a.AreaX2 = 11, a.AreaY1 = a.AreaY2 = 1;
        AreaCopiata copia;
        QVERIFY(copiaArea(a, l, p, copia));
        //               61   62  63  64   65  66  67  68 69   70   71
        QCOMPARE(blocco(copia), QList<QList<int>>({{141, 14, 15, 144, 13, 14, 16, 5, 141, 142, 143}}));
    }

    // Each transform's value table for every byte.
    void direzioni_data() {
        QTest::addColumn<Trasformazione>("t");
        QTest::addColumn<int>("colonna");
        QTest::newRow("Antiorario") << T::Antiorario << 0;
        QTest::newRow("Orario") << T::Orario << 1;
        QTest::newRow("Verticale") << T::Verticale << 2;
        QTest::newRow("Orizzontale") << T::Orizzontale << 3;
    }
    void direzioni() {
        QFETCH(Trasformazione, t);
        QFETCH(int, colonna);
        QMap<int, int> attesi;
        for (const Direzioni& d : tabellaDirezioni)
            attesi.insert(d.v, (int[]){d.antiorario, d.orario, d.verticale, d.orizzontale}[colonna]);
        for (int v = 0; v < 256; ++v)
            QVERIFY2(direzioneDopo(t, v) == attesi.value(v, v),
                     qPrintable(QStringLiteral("%1 -> %2").arg(v).arg(direzioneDopo(t, v))));
    }

    // Where the cells go, and the direction rule on each: a 4 x 2 block with two ports.
    void trasformazioniDelBlocco_data() {
        QTest::addColumn<Trasformazione>("t");
        QTest::addColumn<QList<QList<int>>>("dopo");
        QTest::newRow("Antiorario") << T::Antiorario << QList<QList<int>>{{1, 144}, {3, 7}, {2, 6}, {12, 5}};
        QTest::newRow("Orario") << T::Orario << QList<QList<int>>{{5, 10}, {6, 2}, {7, 3}, {142, 1}};
        QTest::newRow("Verticale") << T::Verticale << QList<QList<int>>{{5, 6, 7, 141}, {9, 2, 3, 1}};
        QTest::newRow("Orizzontale") << T::Orizzontale << QList<QList<int>>{{1, 3, 2, 11}, {143, 7, 6, 5}};
    }
    void trasformazioniDelBlocco() {
        QFETCH(Trasformazione, t);
        QFETCH(QList<QList<int>>, dopo);
        AreaCopiata c = daBlocco({{9, 2, 3, 1}, {5, 6, 7, 141}});
        trasforma(c, t);
        QCOMPARE(blocco(c), dopo);
    }

    // Sequences that give back the start, for a small block and the whole map.
    void andataERitorno_data() {
        QTest::addColumn<QList<Trasformazione>>("sequenza");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        const QList<QList<Trasformazione>> sequenze = {{T::Antiorario, T::Antiorario, T::Antiorario, T::Antiorario},
                                                       {T::Orario, T::Orario, T::Orario, T::Orario},
                                                       {T::Antiorario, T::Orario},
                                                       {T::Orario, T::Antiorario},
                                                       {T::Verticale, T::Verticale},
                                                       {T::Orizzontale, T::Orizzontale}};
        const char* nomi[] = {"quattro Antiorario", "quattro Orario", "Antiorario e Orario",
                              "Orario e Antiorario", "due Verticale", "due Orizzontale"};
        for (int i = 0; i < int(sequenze.size()); ++i) {
            QTest::addRow("%s 60x24", nomi[i]) << sequenze[i] << 60 << 24;
            QTest::addRow("%s 7x3", nomi[i]) << sequenze[i] << 7 << 3;
        }
    }
    void andataERitorno() {
        QFETCH(QList<Trasformazione>, sequenza);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        const QList<int> valori = valoriDiAndataERitorno();
        QList<QList<int>> righe;
        for (int r = 0; r < altezza; ++r) {
            QList<int> riga;
            for (int k = 0; k < larghezza; ++k) riga << valori[(r * larghezza + k * 7) % valori.size()];
            righe << riga;
        }
        AreaCopiata c = daBlocco(righe);
        int quarti = 0;
        for (const Trasformazione t : sequenza) {
            trasforma(c, t);
            quarti += quartoDiGiro(t);
            const bool girato = quarti % 2 == 1;  // 24 x 60 after one turn of the whole map
            QCOMPARE(c.LarghezzaCopia, girato ? altezza : larghezza);
            QCOMPARE(c.AltezzaCopia, girato ? larghezza : altezza);
        }
        QCOMPARE(blocco(c), righe);
    }

    // After a quarter turn the preview keeps its corner, moved onto the map where it lay left of
    // or above it, and may reach past the right or bottom edge.
    void areaDopoUnQuartoDiGiro_data() {
        QTest::addColumn<QPoint>("angolo");
        QTest::addColumn<QList<int>>("dopo");  // x1, x2, y1, y2
        QTest::newRow("angolo negativo") << QPoint(-3, -2) << QList<int>{0, 23, 0, 59};
        QTest::newRow("colonna negativa") << QPoint(-5, 4) << QList<int>{0, 23, 4, 63};
        QTest::newRow("dentro la mappa") << QPoint(50, 10) << QList<int>{50, 73, 10, 69};
    }
    void areaDopoUnQuartoDiGiro() {
        QFETCH(QPoint, angolo);
        QFETCH(QList<int>, dopo);
        AreaCopiata c;
        c.LarghezzaCopia = 60, c.AltezzaCopia = 24;
        trasforma(c, T::Antiorario);
        Area a;
        a.AreaX1 = angolo.x(), a.AreaY1 = angolo.y(), a.AreaX2 = a.AreaY2 = 100;
        areaAnteprima(a, c);
        QCOMPARE(QList<int>({a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2}), dopo);
        // Before any turn the rotate command only extends the area from its corner, off the map too.
        a.AreaX1 = angolo.x(), a.AreaY1 = angolo.y();
        estendiAllaCopia(a, c);
        QCOMPARE(QList<int>({a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2}),
                 QList<int>({angolo.x(), angolo.x() + 23, angolo.y(), angolo.y() + 59}));
    }
};

QTEST_GUILESS_MAIN(TestArea)
#include "tst_area.moc"
