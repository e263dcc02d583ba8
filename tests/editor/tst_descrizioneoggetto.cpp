/*
 * Checks descriviCella, which turns a cell's code, the port list and the active Murphy's position
 * into a name, a set of property flags and a beep request. The tests hand it levels and port lists
 * built in memory, so no window is involved and no state passes from one test to the next. Two
 * tests run over data rows filled in by the _data function of the same name; the others set up
 * special cases of the Murphy position and the port list by hand.
 */
#include "editor/DescrizioneOggetto.h"
#include "editor/TabellaOggetti.h"

#include <QTest>

#include <cstddef>

using namespace vornel;

namespace {
// Packs a port list entry: twice the cell index plus the gravity bit. Cell (20, 10) has index 10 x
// 60 + 20 = 620, so gravity 1 gives 1241.
int voce(int x, int y, int gravita) { return 2 * indiceCella(x, y) + gravita; }
}  // namespace

class TestDescrizioneOggetto : public QObject {
    Q_OBJECT
private slots:
    // The map spans columns 0 to 59 and rows 0 to 23, so -1, 60 and 24 are the nearest values
    // beyond its edges. The last row asks for a cell on the map but passes no level, which must
    // give the same blank answer.
    void fuoriMappa_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("conLivello");
        QTest::newRow("prima del primo movimento") << -1 << -1 << true;
        QTest::newRow("a sinistra") << -1 << 5 << true;
        QTest::newRow("a destra") << 60 << 5 << true;
        QTest::newRow("sopra") << 5 << -1 << true;
        QTest::newRow("sotto") << 5 << 24 << true;
        QTest::newRow("nessun livello") << 5 << 5 << false;
    }
    void fuoriMappa() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, conLivello);
        Livello livello;
        livello.byte.fill(13);  // a port without entry everywhere: no beep may come from it
        const Descrizione d = descriviCella(conLivello ? &livello : nullptr, ListaPorte{}, x, y, 5, 5);
        QVERIFY(d.fuoriMappa);
        QCOMPARE(d.nome, QString());
        QCOMPARE(d.luci, 0);
        QVERIFY(!d.beep);
    }

    // The cell under the mouse is (20, 10); the active Murphy is at (30, 10).
    void cella_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QList<int>>("voci");
        // Kept apart from voci so that a row can state a count that disagrees with the filled
        // slots.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("luci");
        QTest::addColumn<bool>("beep");
        const QList<int> nessuna;
        const int g0 = voce(20, 10, 0), g1 = voce(20, 10, 1), altra = voce(21, 10, 0);
        const int D = Distruttibile;
        QTest::newRow("muro") << 6 << nessuna << 0 << "Muro" << 0 << false;
        QTest::newRow("vuoto") << 0 << nessuna << 0 << "Spazio Vuoto" << 0 << false;
        QTest::newRow("pietra") << 1 << nessuna << 0 << "Pietra" << (D | Pesante | Spostabile) << false;
        QTest::newRow("dischetto esplosivo") << 8 << nessuna << 0 << "Dischetto Esplosivo" << D << false;
        QTest::newRow("Murphy disattivo") << 3 << nessuna << 0 << "Murphy Disattivo" << D << false;
        QTest::newRow("muro invisibile") << 40 << nessuna << 0 << "Muro Invisibile" << D << false;
        QTest::newRow("14 gravita 0") << 14 << QList<int>{altra, g0} << 2 << "Porta ANTIgravitazionale (Basso)" << D << false;
        QTest::newRow("13 gravita 1") << 13 << QList<int>{g1} << 1 << "Porta Gravitazionale (Destra)" << D << false;
        QTest::newRow("16 gravita 0") << 16 << QList<int>{g0} << 1 << "Porta ANTIgravitazionale (Alto)" << D << false;
        // Both entries name neighbours, the cells to the right and below, so neither may count for
        // this one.
        QTest::newRow("15 senza voce") << 15 << QList<int>{altra, voce(20, 11, 1)} << 2 << "ERRORE!" << D << true;
        QTest::newRow("15 in tabella vuota") << 15 << nessuna << 0 << "ERRORE!" << D << true;
        // The matching entry sits in slot 1, but a count of 1 covers slot 0 only.
        QTest::newRow("voce oltre NumeroPorte") << 13 << QList<int>{altra, g1} << 1 << "ERRORE!" << D << true;
        QTest::newRow("NumeroPorte negativo") << 13 << QList<int>{g1} << -3 << "ERRORE!" << D << true;
        // The entries are 1241, 1242 and 1240: the first and the last name the cell, and the last
        // one's gravity 0 wins.
        QTest::newRow("ultima voce decide: 0") << 13 << QList<int>{g1, altra, g0} << 3 << "Porta ANTIgravitazionale (Destra)" << D << false;
        QTest::newRow("ultima voce decide: 1") << 13 << QList<int>{g0, g1} << 2 << "Porta Gravitazionale (Destra)" << D << false;
        QTest::newRow("porta semplice con voce") << 9 << QList<int>{g0} << 1 << "Porta (Destra)" << D << false;
        QTest::newRow("codice 41") << 41 << nessuna << 0 << "Oggetto Sconosciuto (41)" << 0 << false;
        // 141 is 13 + 128: the high bit is not masked off, so the cell is no port and its entry is
        // ignored without a beep.
        QTest::newRow("porta con bit 7") << 141 << QList<int>{g1} << 1 << "Oggetto Sconosciuto (141)" << 0 << false;
        QTest::newRow("codice 255") << 255 << nessuna << 0 << "Oggetto Sconosciuto (255)" << 0 << false;
    }
    void cella() {
        QFETCH(int, codice);
        QFETCH(QList<int>, voci);
        QFETCH(int, numero);
        QFETCH(QString, nome);
        QFETCH(int, luci);
        QFETCH(bool, beep);
        Livello livello = LivelloVuoto();
        livello.scriviCella(indiceCella(20, 10), std::uint8_t(codice));
        ListaPorte porte;
        for (int k = 0; k < voci.size(); ++k) porte.Porte[std::size_t(k)] = voci[k];
        porte.NumeroPorte = numero;
        const Descrizione d = descriviCella(&livello, porte, 20, 10, 30, 10);
        QVERIFY(!d.fuoriMappa);
        QCOMPARE(d.nome, nome);
        QCOMPARE(d.luci, luci);
        QCOMPARE(d.beep, beep);
    }

    // Two cells hold the same code 3; only the position passed as active tells them apart, and the
    // active one shows no flag.
    void murphyAttivo() {
        Livello livello = LivelloVuoto();
        livello.scriviCella(indiceCella(30, 10), 3);
        livello.scriviCella(indiceCella(31, 10), 3);
        const Descrizione attivo = descriviCella(&livello, ListaPorte{}, 30, 10, 30, 10);
        QCOMPARE(attivo.nome, QString("Murphy Attivo"));
        QCOMPARE(attivo.luci, 0);
        const Descrizione altro = descriviCella(&livello, ListaPorte{}, 31, 10, 30, 10);
        QCOMPARE(altro.nome, QString("Murphy Disattivo"));
        QCOMPARE(altro.luci, int(Distruttibile));
        // The recorded cell names the active Murphy only where a Murphy stands.
        livello.scriviCella(indiceCella(30, 10), 0);
        QCOMPARE(descriviCella(&livello, ListaPorte{}, 30, 10, 30, 10).nome, QString("Spazio Vuoto"));
    }

    // A vacated slot holds -1, which names no cell: not even cell 0.
    void postoLiberato() {
        Livello livello = LivelloVuoto();
        livello.scriviCella(0, 13);
        ListaPorte porte;
        // In C++ -1 / 2 is 0, so halving the entry without checking its sign would take it for
        // cell 0.
        porte.Porte[0] = -1;
        porte.NumeroPorte = 1;
        const Descrizione d = descriviCella(&livello, porte, 0, 0, -1, -1);
        QCOMPARE(d.nome, QString("ERRORE!"));
        QVERIFY(d.beep);
    }

    // A count above 10 consults the 10 slots only. The word after the slots is NumeroPorte
    // itself; a read of an 11th slot would find 2 x 100 + 1 there: cell 100, gravity 1.
    void numeroPorteOltreDieci() {
        // The test relies on the count lying right behind the slots; a changed layout must stop
        // the build, or the check below would prove nothing.
        static_assert(offsetof(ListaPorte, NumeroPorte) == sizeof(int) * MassimoPorte);
        Livello livello = LivelloVuoto();
        livello.scriviCella(100, 14);
        livello.scriviCella(101, 14);
        ListaPorte porte;
        porte.Porte.fill(voce(1, 1, 1));
        // The last valid slot names cell 101 with gravity 0, to prove that limiting the count does
        // not cut off slot 9.
        porte.Porte[9] = 2 * 101;
        porte.NumeroPorte = 2 * 100 + 1;
        const Descrizione senzaVoce = descriviCella(&livello, porte, 100 % 60, 100 / 60, -1, -1);
        QCOMPARE(senzaVoce.nome, QString("ERRORE!"));
        QVERIFY(senzaVoce.beep);
        const Descrizione ultimoPosto = descriviCella(&livello, porte, 101 % 60, 101 / 60, -1, -1);
        QCOMPARE(ultimoPosto.nome, QString("Porta ANTIgravitazionale (Basso)"));
    }
};

QTEST_GUILESS_MAIN(TestDescrizioneOggetto)
#include "tst_descrizioneoggetto.moc"
