/*
 * Checks how the editor turns level codes into the tile numbers it shows. The tile is found in two
 * stages: passiBase picks the code from the level or from the paste preview and adjusts it for
 * border walls and port gravity, then tesseraFinale adds the active Murphy and the offset of a
 * selection or preview. tesseraCella does this for one cell with a Murphy position given by the
 * caller, while tessereMappa fills the whole map and finds Murphy by itself. The tests feed all of
 * them from a small fixture that bundles level, port list, area and clipboard.
 */
#include "editor/RegolaTessera.h"

#include <QTest>

#include <cstddef>

using namespace vornel;

namespace {

// Starts as a blank level: walls on the border and empty cells inside. Tests that expect another
// code at a place must set it with metti first.
struct Mappa {
    Livello livello = LivelloVuoto();
    ListaPorte porte;
    Area area;
    AreaCopiata copia;

    // Tests ask for a view again after each change to the fixture instead of keeping one across
    // changes.
    VistaMappa vista() const { return {livello, porte, area, copia}; }
    void metti(int x, int y, int codice) { livello.scriviCella(indiceCella(x, y), std::uint8_t(codice)); }
    // The count is passed separately from the values so that a test can make the two disagree, for
    // example with entries beyond the count or a negative count. At most 10 values fit, and slots
    // not named keep what they held.
    void voci(const QList<int>& valori, int numero) {
        for (int k = 0; k < valori.size(); ++k) porte.Porte[std::size_t(k)] = valori[k];
        porte.NumeroPorte = numero;
    }
    // Takes both x limits first and then both y limits, unlike anteprima. The limits are stored as
    // given, so a test may pass them swapped or off the map.
    void selezione(int x1, int x2, int y1, int y2) {
        area.AreaX1 = x1, area.AreaX2 = x2, area.AreaY1 = y1, area.AreaY2 = y2;
        area.ModoArea = ModoSelezione;
    }
    // A paste preview of a w x h clipboard with its top-left corner at (x1, y1).
    void anteprima(int x1, int y1, int w, int h) {
        area.AreaX1 = x1, area.AreaX2 = x1 + w - 1, area.AreaY1 = y1, area.AreaY2 = y1 + h - 1;
        area.ModoArea = ModoAnteprima;
        copia.LarghezzaCopia = w, copia.AltezzaCopia = h;
    }
};

// An entry packs cell and gravity into one number: cell (5,3) is 60 * 3 + 5 = 185, which gives 370
// for gravity 0 and 371 for gravity 1.
int voce(int x, int y, int gravita) { return 2 * indiceCella(x, y) + gravita; }

}  // namespace

class TestRegolaTessera : public QObject {
    Q_OBJECT
private slots:
    void pezzoBordo_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("tessera");
        QTest::newRow("alto sinistra") << 0 << 0 << 41;
        QTest::newRow("alto") << 30 << 0 << 42;
        QTest::newRow("alto destra") << 59 << 0 << 43;
        QTest::newRow("destra") << 59 << 10 << 44;
        QTest::newRow("basso destra") << 59 << 23 << 45;
        QTest::newRow("basso") << 30 << 23 << 46;
        QTest::newRow("basso sinistra") << 0 << 23 << 47;
        QTest::newRow("sinistra") << 0 << 12 << 48;
        QTest::newRow("dentro") << 30 << 10 << 6;
        QTest::newRow("accanto al bordo") << 1 << 1 << 6;
    }
    void pezzoBordo() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, tessera);
        // The qualified name is required: inside the class, pezzoBordo means the test slot, which
        // hides the function.
        QCOMPARE(vornel::pezzoBordo(x, y), tessera);
        Mappa m;
        m.metti(x, y, 6);
        QCOMPARE(passiBase(m.vista(), x, y), tessera);
    }

    // Only code 6 is replaced on the ring. Other codes pass through unchanged, including 41, which
    // is also the number of a border piece.
    void altroSulBordo_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("codice");
        QTest::newRow("uscita in alto a sinistra") << 0 << 0 << 7;
        QTest::newRow("vuoto in basso") << 30 << 23 << 0;
        QTest::newRow("muro invisibile a destra") << 59 << 5 << 40;
        QTest::newRow("codice 41 a sinistra") << 0 << 5 << 41;
    }
    void altroSulBordo() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, codice);
        Mappa m;
        m.metti(x, y, codice);
        QCOMPARE(passiBase(m.vista(), x, y), codice);
    }

    void fuoriMappa_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("sinistra") << -1 << 0;
        QTest::newRow("destra") << 60 << 0;
        QTest::newRow("sopra") << 0 << -1;
        QTest::newRow("sotto") << 59 << 24;
    }
    void fuoriMappa() {
        QFETCH(int, x);
        QFETCH(int, y);
        Mappa m;
        // Filled with walls so that a read from a wrong place cannot return 0 by chance. Without a
        // range check, (60,0) would become index 60, which is cell (0,1), and give the left border
        // piece.
        m.livello.byte.fill(6);
        QCOMPARE(passiBase(m.vista(), x, y), 0);
    }

    // The port at (5, 3); entries name it by 2 x 185 + gravity.
    void porte_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QList<int>>("voci");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("tessera");
        // A port 13 to 16 is drawn 36 higher as soon as one entry in use names its cell with
        // gravity 0. Without such an entry it keeps its own code, so a port with no entry looks
        // the same as one with gravity 1.
        const int g0 = voce(5, 3, 0), g1 = voce(5, 3, 1);
        QTest::newRow("nessuna voce") << 13 << QList<int>{} << 0 << 13;
        QTest::newRow("gravita 0") << 13 << QList<int>{g0} << 1 << 49;
        QTest::newRow("gravita 1") << 13 << QList<int>{g1} << 1 << 13;
        QTest::newRow("due voci gravita 0") << 13 << QList<int>{g0, g0} << 2 << 49;
        // One gravity-0 entry is enough, whether it comes before or after a gravity-1 entry for
        // the same cell.
        QTest::newRow("gravita 1 poi 0") << 14 << QList<int>{g1, g0} << 2 << 50;
        QTest::newRow("gravita 0 poi 1") << 15 << QList<int>{g0, g1} << 2 << 51;
        QTest::newRow("16 gravita 0") << 16 << QList<int>{voce(1, 1, 1), g0} << 2 << 52;
        QTest::newRow("voce di un'altra cella") << 13 << QList<int>{voce(6, 3, 0), voce(5, 4, 0)} << 2 << 13;
        QTest::newRow("posto liberato") << 13 << QList<int>{-1} << 1 << 13;
        // The matching entry sits in slot 1 while the count is 1, so it is not looked at.
        QTest::newRow("voce oltre NumeroPorte") << 13 << QList<int>{voce(1, 1, 0), g0} << 1 << 13;
        QTest::newRow("NumeroPorte negativo") << 13 << QList<int>{g0} << -1 << 13;
        QTest::newRow("porta semplice") << 12 << QList<int>{g0} << 1 << 12;
        // Bit 7 is ignored when deciding whether the code is a port, since 141 - 128 = 13, but it
        // stays in the result: 141 + 36 = 177.
        QTest::newRow("bit 7 nel livello") << 141 << QList<int>{g0} << 1 << 177;
        QTest::newRow("bit 7 nel livello, gravita 1") << 144 << QList<int>{g1} << 1 << 144;
    }
    void porte() {
        QFETCH(int, codice);
        QFETCH(QList<int>, voci);
        QFETCH(int, numero);
        QFETCH(int, tessera);
        Mappa m;
        m.metti(5, 3, codice);
        m.voci(voci, numero);
        QCOMPARE(passiBase(m.vista(), 5, 3), tessera);
    }

    // A count above 10 consults the 10 slots only. The word after the slots is NumeroPorte
    // itself, so a read of an 11th slot would find 12 there: the entry of cell 6, gravity 0.
    void numeroPorteOltreDieci() {
        // The trap in this test works only while the count lies directly behind the slots; a
        // change of layout stops the build here instead of making the test pass for nothing.
        static_assert(offsetof(ListaPorte, NumeroPorte) == sizeof(int) * MassimoPorte);
        Mappa m;
        m.metti(6, 0, 13);
        m.porte.Porte.fill(voce(1, 0, 1));
        m.porte.NumeroPorte = 2 * indiceCella(6, 0);
        QCOMPARE(passiBase(m.vista(), 6, 0), 13);

        m.metti(7, 0, 13);
        // The counterpart to the first half: slot 9 is the last valid one and must still be
        // consulted when the count is far too large.
        m.porte.Porte[9] = voce(7, 0, 0);
        m.porte.NumeroPorte = 200;
        QCOMPARE(passiBase(m.vista(), 7, 0), 49);
        QCOMPARE(vociInUso(m.porte), 10);
    }

    // A 1 x 1 preview over a cell that holds port 13 with a gravity-0 entry: the clipboard decides.
    void anteprima_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("tessera");
        // In the clipboard the gravity comes from bit 7 and not from the port list. With the bit
        // set the tile is 13, without it 13 + 36 = 49, and the preview then adds 108, giving 121
        // and 157.
        QTest::newRow("13 con bit 7") << 10 << 10 << (13 | 0x80) << 13 << 121;
        QTest::newRow("13 senza bit 7") << 10 << 10 << 13 << 49 << 157;
        QTest::newRow("16 con bit 7") << 10 << 10 << (16 | 0x80) << 16 << 124;
        QTest::newRow("16 senza bit 7") << 10 << 10 << 16 << 52 << 160;
        QTest::newRow("vuoto") << 10 << 10 << 0 << 0 << 108;
        QTest::newRow("muro dentro") << 10 << 10 << 6 << 6 << 114;
        QTest::newRow("muro in alto a sinistra") << 0 << 0 << 6 << 41 << 149;
        QTest::newRow("muro in alto") << 30 << 0 << 6 << 42 << 150;
        QTest::newRow("muro in basso a destra") << 59 << 23 << 6 << 45 << 153;
        QTest::newRow("muro a sinistra") << 0 << 12 << 6 << 48 << 156;
        // Bit 7 is taken off ports only. On a wall it stays, so 6 + 128 = 134 is no longer
        // recognised as a wall, and the preview shows 134 + 108 = 242.
        QTest::newRow("muro con bit 7") << 10 << 10 << (6 | 0x80) << 134 << 242;
        QTest::newRow("codice 60") << 10 << 10 << 60 << 60 << 168;
    }
    void anteprima() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, byte);
        QFETCH(int, base);
        QFETCH(int, tessera);
        Mappa m;
        m.metti(x, y, 13);
        m.voci({voce(x, y, 0)}, 1);
        m.anteprima(x, y, 1, 1);
        m.copia.Copia[0][0] = std::uint8_t(byte);
        QCOMPARE(passiBase(m.vista(), x, y), base);
        QCOMPARE(tesseraCella(m.vista(), x, y, -1, -1), tessera);
    }

    void anteprimaLeggeRigaEColonna() {
        Mappa m;
        m.anteprima(20, 5, 3, 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) m.copia.Copia[std::size_t(r)][std::size_t(c)] = std::uint8_t(17 + 3 * r + c);
        for (int y = 5; y < 7; ++y)
            for (int x = 20; x < 23; ++x) QCOMPARE(passiBase(m.vista(), x, y), 17 + 3 * (y - 5) + (x - 20));
        // Cell (23,5) is the first one to the right of the three-column preview, so it shows the
        // level and gets no offset.
        m.metti(23, 5, 4);
        QCOMPARE(passiBase(m.vista(), 23, 5), 4);
        QCOMPARE(tesseraCella(m.vista(), 23, 5, -1, -1), 4);

        m.area.ModoArea = ModoSelezione;  // the selection shows the level, not the clipboard
        m.metti(21, 6, 2);
        QCOMPARE(passiBase(m.vista(), 21, 6), 2);
        QCOMPARE(tesseraCella(m.vista(), 21, 6, -1, -1), 56);
    }

    // Cells of the area that fall off the copied block show the level and read nothing else.
    void anteprimaOltreLaCopia_data() {
        QTest::addColumn<QList<int>>("limiti");  // x1, x2, y1, y2
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("colonna oltre la larghezza") << QList<int>{5, 8, 2, 2} << 7 << 2;
        QTest::newRow("riga oltre l'altezza") << QList<int>{5, 6, 2, 4} << 5 << 4;
        // With the x limits swapped, cell 6 still counts as inside 5..8, but its column relative
        // to AreaX1 is 6 - 8 = -2. Such a negative index must fall back to the level just like one
        // that is too large.
        QTest::newRow("colonne scambiate") << QList<int>{8, 5, 2, 2} << 6 << 2;
        QTest::newRow("righe scambiate") << QList<int>{5, 6, 3, 0} << 5 << 1;
    }
    void anteprimaOltreLaCopia() {
        QFETCH(QList<int>, limiti);
        QFETCH(int, x);
        QFETCH(int, y);
        Mappa m;
        m.anteprima(5, 2, 2, 1);
        m.area.AreaX1 = limiti[0], m.area.AreaX2 = limiti[1], m.area.AreaY1 = limiti[2], m.area.AreaY2 = limiti[3];
        // The whole clipboard array is filled, also beyond the 2 x 1 block, so a read outside the
        // block gives 1 instead of the level's 4.
        for (auto& riga : m.copia.Copia) riga.fill(1);
        m.metti(x, y, 4);
        QCOMPARE(passiBase(m.vista(), x, y), 4);
        // The cell still belongs to the area, so it gets the preview offset even though its code
        // comes from the level: 4 + 108 = 112.
        QCOMPARE(tesseraCella(m.vista(), x, y, -1, -1), 4 + ModoAnteprima);
    }

    void tesseraFinale_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<bool>("murphyAttivo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("dentro");
        QTest::addColumn<int>("tessera");
        // Murphy is replaced first and the offset added afterwards: 3 becomes 53, then 53 + 54 =
        // 107 when selected or 53 + 108 = 161 in a preview. The offset applies only when dentro is
        // true.
        QTest::newRow("Murphy attivo") << 3 << true << 0 << false << 53;
        QTest::newRow("Murphy disattivo") << 3 << false << 0 << false << 3;
        QTest::newRow("attivo su altro codice") << 4 << true << 0 << false << 4;
        QTest::newRow("Murphy attivo selezionato") << 3 << true << 54 << true << 107;
        QTest::newRow("Murphy attivo in anteprima") << 3 << true << 108 << true << 161;
        QTest::newRow("fuori dalla selezione") << 3 << true << 54 << false << 53;
        QTest::newRow("porta selezionata") << 13 << false << 54 << true << 67;
        QTest::newRow("antigravita selezionata") << 49 << false << 54 << true << 103;
        QTest::newRow("area nascosta") << 6 << false << 0 << true << 6;
        QTest::newRow("vuoto in anteprima") << 0 << false << 108 << true << 108;
        QTest::newRow("108 selezionato") << 108 << false << 54 << true << 162;
        QTest::newRow("200 selezionato") << 200 << false << 54 << true << 254;
        // The sum may exceed a byte, 255 + 108 = 363, so tiles have to be kept in an int.
        QTest::newRow("255 in anteprima") << 255 << false << 108 << true << 363;
    }
    void tesseraFinale() {
        QFETCH(int, a);
        QFETCH(bool, murphyAttivo);
        QFETCH(int, modo);
        QFETCH(bool, dentro);
        QFETCH(int, tessera);
        QCOMPARE(vornel::tesseraFinale(a, murphyAttivo, modo, dentro), tessera);
    }

    // 161, the active Murphy in a preview, is no upper limit: unknown level codes are passed on as
    // they are and must not be cut or wrapped, even on the border.
    void codiciOltre161() {
        Mappa m;
        m.metti(7, 7, 200);
        m.metti(8, 7, 108);
        m.metti(0, 5, 255);
        m.selezione(8, 8, 7, 7);
        TessereMappa t{};
        tessereMappa(m.vista(), t);
        QCOMPARE(t[std::size_t(indiceCella(7, 7))], 200);
        QCOMPARE(t[std::size_t(indiceCella(8, 7))], 162);
        QCOMPARE(t[std::size_t(indiceCella(0, 5))], 255);
    }

    // The active Murphy is the first in reading order, row by row. (50,2) is cell 170 and (3,5) is
    // cell 303, so the first wins although it lies further right; a scan by columns would choose
    // the other one.
    void dueMurphy() {
        Mappa m;
        m.metti(3, 5, 3);
        m.metti(50, 2, 3);
        TessereMappa t{};
        const std::optional<QPoint> murphy = tessereMappa(m.vista(), t);
        QCOMPARE(murphy, std::optional<QPoint>(QPoint(50, 2)));
        QCOMPARE(t[std::size_t(indiceCella(50, 2))], 53);
        QCOMPARE(t[std::size_t(indiceCella(3, 5))], 3);
    }

    void nessunMurphy() {
        Mappa m;
        m.metti(3, 5, 53);  // the active Murphy's tile number as a level code is no Murphy
        TessereMappa t{};
        QCOMPARE(tessereMappa(m.vista(), t), std::optional<QPoint>());
        for (int i = 0; i < NumeroCelle; ++i)
            if (i != indiceCella(3, 5)) QVERIFY(t[std::size_t(i)] != 53);
    }

    // A Murphy of the clipboard that comes first in reading order is the active one; a level
    // Murphy hidden under the preview is not looked at.
    void murphyDellAnteprima() {
        Mappa m;
        m.metti(20, 3, 3);
        // This Murphy is visible in the level but comes after the preview in reading order, so it
        // must remain the inactive tile 3.
        m.metti(5, 8, 3);
        m.anteprima(20, 3, 2, 1);
        m.copia.Copia[0][0] = 0;
        m.copia.Copia[0][1] = 3;
        TessereMappa t{};
        QCOMPARE(tessereMappa(m.vista(), t), std::optional<QPoint>(QPoint(21, 3)));
        QCOMPARE(t[std::size_t(indiceCella(20, 3))], 108);
        QCOMPARE(t[std::size_t(indiceCella(21, 3))], 161);
        QCOMPARE(t[std::size_t(indiceCella(5, 8))], 3);
    }

    // Every cell in record order, with a selection that reaches past the top-right corner.
    void mappaIntera() {
        Mappa m;
        m.metti(10, 10, 13);
        m.voci({voce(10, 10, 0)}, 1);
        // The x limits are swapped and the area reaches off the map on two sides. Of columns
        // 58..61 and rows -1..0, only the cells (58,0) and (59,0) exist; they become 42 + 54 = 96
        // and 43 + 54 = 97.
        m.selezione(61, 58, -1, 0);
        TessereMappa t{};
        // No valid tile is -1, so a cell that tessereMappa failed to write would be noticed.
        t.fill(-1);
        QCOMPARE(tessereMappa(m.vista(), t), std::optional<QPoint>());
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x) {
                int atteso = suBordo(x, y) ? vornel::pezzoBordo(x, y) : 0;
                if (x == 10 && y == 10) atteso = 49;
                if (x >= 58 && y == 0) atteso += 54;
                QCOMPARE(t[std::size_t(indiceCella(x, y))], atteso);
            }
    }

    // Without a scan the recorded cell decides which Murphy is active.
    void murphyRegistrato() {
        Mappa m;
        m.metti(5, 5, 3);
        m.metti(6, 5, 3);
        m.metti(7, 5, 4);
        QCOMPARE(tesseraCella(m.vista(), 5, 5, 6, 5), 3);
        QCOMPARE(tesseraCella(m.vista(), 6, 5, 6, 5), 53);
        // The recorded position alone does not make a Murphy; the cell must also hold code 3.
        QCOMPARE(tesseraCella(m.vista(), 7, 5, 7, 5), 4);
        m.selezione(6, 7, 5, 5);
        QCOMPARE(tesseraCella(m.vista(), 6, 5, 6, 5), 107);
        QCOMPARE(tesseraCella(m.vista(), 5, 5, 6, 5), 3);
    }
};

// The tile rules are plain arithmetic on numbers, so the tests run without a window system.
QTEST_GUILESS_MAIN(TestRegolaTessera)
#include "tst_regolatessera.moc"
