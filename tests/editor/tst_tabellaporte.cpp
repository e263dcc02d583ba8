/*
 * Checks the port table held in a level's bytes together with ListaPorte, the list in memory that
 * mirrors it. An addition writes both at once, count included; a removal changes the entries and
 * the list, and the level's own count follows only when chiudiTabella is called. The tests keep a
 * copy of the level from before the change and compare the remaining bytes with it, so that a
 * stray write shows up. Reading is tested apart, with sound tables and with damaged ones.
 */
#include "PorteDiProva.h"

#include "editor/TabellaPorte.h"

#include <QTest>

using namespace vornel;
using namespace prova;

// Lets a Livello travel in a QVariant, which the "livello" column of lettura_data needs. The macro
// has to stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(vornel::Livello)

namespace {

// Every byte but the cells' port entries (bytes 0..2 of each slot) and ContaPorte.
bool restoUguale(const Livello& a, const Livello& b) {
    for (int i = 0; i < DimensioneLivello; ++i) {
        const int inTabella = i - offset::TabellaPorte;
        // The table has ten slots of six bytes. Offset 7 gives 7 % 6 = 1, a port entry, and is
        // passed over; offset 10 gives 4 and is compared. The test for >= 0 is needed because %
        // keeps the sign in C++: bytes ahead of the table would give remainders below 3 and be
        // passed over too.
        const bool voce = inTabella >= 0 && inTabella < 60 && inTabella % 6 < 3;
        if (!voce && i != offset::ContaPorte && a.byte[i] != b.byte[i]) return false;
    }
    return true;
}

// Takes the cells from the level's bytes and not from ListaPorte, so the two sides are checked
// independently.
QList<int> cellePorte(const Livello& l, int quante) {
    QList<int> celle;
    for (int k = 0; k < quante; ++k) celle << cellaVoce(l, k);
    return celle;
}

}  // namespace

class TestTabellaPorte : public QObject {
    Q_OBJECT
private slots:
    // The expected bytes are twice the cell number, high byte first. Cell 127 gives 254, which
    // still fits the low byte; cell 128 gives 256, so 1 and 0; cell 1439 gives 2878 = 11 * 256 +
    // 62. Gravity isn't part of these two bytes: it goes into the third.
    void aggiunta_data() {
        QTest::addColumn<int>("cella");
        QTest::addColumn<int>("gravita");
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("byte1");
        QTest::newRow("cella 0") << 0 << 1 << 0 << 0;
        QTest::newRow("(5,2)") << 125 << 0 << 0 << 250;
        QTest::newRow("127: ultimo sotto 256") << 127 << 1 << 0 << 254;
        QTest::newRow("128: primo con byte alto") << 128 << 0 << 1 << 0;
        QTest::newRow("(59,23)") << 1439 << 1 << 11 << 62;
    }
    void aggiunta() {
        QFETCH(int, cella);
        QFETCH(int, gravita);
        QFETCH(int, byte0);
        QFETCH(int, byte1);
        // With three entries already present, the new one must land in slot 3 and leave slots 0 to
        // 2 as they were.
        const Livello prima = conPorte({61, 62, 63});
        Livello l = prima;
        ListaPorte p = listaDi(l);
        aggiungiVoce(l, p, cella, gravita);

        QCOMPARE(int(l.ContaPorte()), 4);
        QCOMPARE(p.NumeroPorte, 4);
        // In the list, cell and gravity share one number, gravity in bit 0: cell 125 with gravity
        // 0 is 250, cell 127 with gravity 1 is 255.
        QCOMPARE(p.Porte[3], 2 * cella + gravita);
        QCOMPARE(int(l.vocePorta(3, 0)), byte0);
        QCOMPARE(int(l.vocePorta(3, 1)), byte1);
        QCOMPARE(int(l.vocePorta(3, 2)), gravita);
        QCOMPARE(cellePorte(l, 3), QList<int>({61, 62, 63}));
        QVERIFY(restoUguale(l, prima));
        QCOMPARE(riservatiToccati(l), QString());
    }

    // Adding to a full table must change nothing, neither the level's bytes nor the list, and must
    // not fail in any other way.
    void aggiuntaATabellaPiena() {
        const Livello prima = conPorte({61, 62, 63, 64, 65, 66, 67, 68, 69, 70});
        Livello l = prima;
        ListaPorte p = listaDi(l);
        QVERIFY(tabellaPiena(p));
        const ListaPorte primaLista = p;
        aggiungiVoce(l, p, 200, 1);
        QCOMPARE(l.byte, prima.byte);
        QCOMPARE(p.NumeroPorte, 10);
        QCOMPARE(p.Porte, primaLista.Porte);
    }

    void capacita_data() {
        QTest::addColumn<int>("inUso");
        QTest::addColumn<bool>("piena");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("9") << 9 << false;
        QTest::newRow("10") << 10 << true;
    }
    void capacita() {
        QFETCH(int, inUso);
        QFETCH(bool, piena);
        // Only the count is filled in, so the answer has to come from NumeroPorte alone: nine
        // entries leave room, ten don't.
        ListaPorte p;
        p.NumeroPorte = inUso;
        QCOMPARE(tabellaPiena(p), piena);
    }

    // Removal, then table close, for one cell.
    void rimozione_data() {
        // "tabella" lists the cells in slot order and "restano" those left, also in slot order.
        // The order matters because a freed slot is filled with the last entry and the rest is not
        // shifted down.
        QTest::addColumn<QList<int>>("tabella");
        QTest::addColumn<int>("cella");
        QTest::addColumn<QList<int>>("restano");
        const QList<int> tre{61, 62, 63};
        QTest::newRow("prima: l'ultima prende il suo posto") << tre << 61 << QList<int>{63, 62};
        QTest::newRow("in mezzo") << tre << 62 << QList<int>{61, 63};
        QTest::newRow("ultima") << tre << 63 << QList<int>{61, 62};
        QTest::newRow("cella senza voce") << tre << 64 << tre;
        // Several entries of one cell, in any order: every one goes, also one moved into a freed slot.
        QTest::newRow("due voci, una di seguito all'altra") << QList<int>{61, 61, 62} << 61 << QList<int>{62};
        QTest::newRow("due voci, l'ultima spostata nello slot della prima")
            << QList<int>{61, 62, 61} << 61 << QList<int>{62};
        QTest::newRow("due voci sole") << QList<int>{61, 61} << 61 << QList<int>{};
        QTest::newRow("tre voci intrecciate a due altre")
            << QList<int>{61, 62, 61, 63, 61} << 61 << QList<int>{63, 62};
        QTest::newRow("due voci in mezzo e in fondo") << QList<int>{62, 61, 63, 61} << 61 << QList<int>{62, 63};
        QTest::newRow("voci azzerate: tutte nominano la cella 0") << QList<int>{0, 61, 0, 0} << 0 << QList<int>{61};
        // Round brackets make ten copies of 61; braces would make a list of the two numbers 10 and
        // 61.
        QTest::newRow("piena di una sola cella") << QList<int>(10, 61) << 61 << QList<int>{};
        // A slot just refilled must be looked at again. 66 goes to slot 0. Slot 2 first receives
        // another 61, then 65. Slot 4 likewise receives 61, then 64. That leaves 66, 62, 65, 63,
        // 64.
        QTest::newRow("piena, cinque alternate")
            << QList<int>{61, 62, 61, 63, 61, 64, 61, 65, 61, 66} << 61 << QList<int>{66, 62, 65, 63, 64};
        QTest::newRow("cella 0: uno slot liberato non la nomina") << QList<int>{0, 61, 62} << 0 << QList<int>{62, 61};
        QTest::newRow("unica") << QList<int>{1439} << 1439 << QList<int>{};
        QTest::newRow("piena, una tolta")
            << QList<int>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 65
            << QList<int>{61, 62, 63, 64, 70, 66, 67, 68, 69};
        QTest::newRow("piena, cella senza voce")
            << QList<int>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70} << 71
            << QList<int>{61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
    }
    void rimozione() {
        QFETCH(QList<int>, tabella);
        QFETCH(int, cella);
        QFETCH(QList<int>, restano);
        const Livello prima = conPorte(tabella);
        Livello l = prima;
        ListaPorte p = listaDi(l);
        const int n = int(restano.size());

        rimuoviVoce(l, p, cella);
        QCOMPARE(int(l.ContaPorte()), int(tabella.size()));  // not written by the removal
        QCOMPARE(p.NumeroPorte, n);
        QCOMPARE(cellePorte(l, n), restano);
        // Halving drops the gravity bit and leaves the cell.
        for (int k = 0; k < n; ++k) QCOMPARE(p.Porte[k] / 2, restano[k]);
        // List places that were in use and are now free hold -1, which no cell and gravity can
        // produce.
        for (int k = n; k < tabella.size(); ++k) QCOMPARE(p.Porte[k], -1);
        QVERIFY(restoUguale(l, prima));
        QCOMPARE(riservatiToccati(l), QString());

        chiudiTabella(l, p);
        QCOMPARE(int(l.ContaPorte()), n);
        // Closing also clears the three port bytes of the first slot after the last entry. A full
        // table has no such slot, hence the condition.
        if (n < MassimoPorte)
            for (int b = 0; b < 3; ++b) QCOMPARE(int(l.vocePorta(n, b)), 0);
        QCOMPARE(cellePorte(l, n), restano);
        QCOMPARE(fuoriPasso(l, p), QString());
        QVERIFY(restoUguale(l, prima));
        QCOMPARE(riservatiToccati(l), QString());
    }

    void rimozioneConContaPorteOltreDieci() {
        Livello l = conPorte({61, 62, 63, 64, 65, 66, 67, 68, 69, 70});
        // A count above the ten slots: reading must stop at ten entries and report index 10.
        // Closing after one removal then writes the true count, 9, over the 200.
        l.campo(offset::ContaPorte) = 200;
        const Livello prima = l;
        ListaPorte p;
        QCOMPARE(leggiPorte(l, p), std::vector<int>{10});
        rimuoviVoce(l, p, 70);
        chiudiTabella(l, p);
        QCOMPARE(int(l.ContaPorte()), 9);
        for (int b = 0; b < 3; ++b) QCOMPARE(int(l.vocePorta(9, b)), 0);
        QCOMPARE(fuoriPasso(l, p), QString());
        QVERIFY(restoUguale(l, prima));
    }

    // "guaste" holds the slots whose entry is unsound, with 10 added when the count exceeds the
    // table. Unsound entries are reported but still loaded, so "valori" lists them too.
    void lettura_data() {
        QTest::addColumn<Livello>("livello");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QList<int>>("valori");
        QTest::addColumn<QList<int>>("guaste");

        QTest::newRow("nessuna voce") << conPorte({}) << 0 << QList<int>{} << QList<int>{};

        Livello gravita = conPorte({61, 1439}, 1);
        scriviVoce(gravita, 1, 1439, 0);
        // Puts codes 14 to 16 on cells 75 to 77 and their entries in slots 2 to 4, giving the
        // values 151, 153 and 155.
        for (int codice = 14; codice <= 16; ++codice) {
            gravita.scriviCella(61 + codice, std::uint8_t(codice));
            scriviVoce(gravita, codice - 12, 61 + codice, 1);
        }
        gravita.campo(offset::ContaPorte) = 5;
        QTest::newRow("sane, porte 13..16, gravita' nel bit 0")
            << gravita << 5 << QList<int>{123, 2878, 151, 153, 155} << QList<int>{};

        // Codes 12 and 17 lie just outside the accepted range 13 to 16, so the entries in slots 1
        // and 2 are reported.
        Livello senzaPorta = conPorte({61, 62, 63});
        senzaPorta.scriviCella(62, 12);
        senzaPorta.scriviCella(63, 17);
        QTest::newRow("celle 12 e 17") << senzaPorta << 3 << QList<int>{123, 125, 127} << QList<int>{1, 2};

        Livello fuori = conPorte({61});
        // 11 * 256 + 64 = 2880, which is cell 1440; with gravity 1 the value is 2881. The byte at
        // 1440 is given a valid port code, so the entry can be refused only because its cell is
        // out of range.
        fuori.vocePorta(0, 0) = 11;
        fuori.vocePorta(0, 1) = 64;  // cell 1440, the first reserved byte
        fuori.campo(1440) = 13;
        QTest::newRow("cella 1440") << fuori << 1 << QList<int>{2881} << QList<int>{0};

        Livello enorme = conPorte({61, 62});
        // 65535 from the first two bytes plus 255 from the third gives 65790: the sum must not be
        // cut to 16 bits.
        for (int b = 0; b < 3; ++b) enorme.vocePorta(1, b) = 255;
        QTest::newRow("valore oltre 16 bit") << enorme << 2 << QList<int>{123, 65790} << QList<int>{1};

        const QList<int> dieci{61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
        QList<int> valoriDieci;
        for (int c : dieci) valoriDieci << 2 * c + 1;
        Livello troppe = conPorte(dieci);
        troppe.campo(offset::ContaPorte) = 200;
        QTest::newRow("ContaPorte 200") << troppe << 10 << valoriDieci << QList<int>{10};

        Livello undici = conPorte(dieci);
        undici.campo(offset::ContaPorte) = 11;
        undici.scriviCella(65, 0);
        QTest::newRow("ContaPorte 11 e una voce guasta") << undici << 10 << valoriDieci << QList<int>{4, 10};
    }
    void lettura() {
        QFETCH(Livello, livello);
        QFETCH(int, numero);
        QFETCH(QList<int>, valori);
        QFETCH(QList<int>, guaste);
        ListaPorte p;
        // A marker no row expects, so that places beyond the entries read can be shown to keep
        // their old content.
        p.Porte.fill(777);
        const std::vector<int> trovate = leggiPorte(livello, p);
        QCOMPARE(QList<int>(trovate.begin(), trovate.end()), guaste);
        QCOMPARE(p.NumeroPorte, numero);
        for (int k = 0; k < numero; ++k) QCOMPARE(p.Porte[k], valori[k]);
        for (int k = numero; k < MassimoPorte; ++k) QCOMPARE(p.Porte[k], 777);  // not rewritten
    }
};

QTEST_GUILESS_MAIN(TestTabellaPorte)
#include "tst_tabellaporte.moc"
