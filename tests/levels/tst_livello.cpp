/*
 * Checks the fixed layout of a level record: the blank level byte by byte, the 27-byte list entry,
 * the lossless trip from bytes and back, and which path counts as the safety copy.
 */
#include "levels/Livello.h"
#include "levels/RaccoltaLivelli.h"

#include <QTest>

using namespace vornel;

class TestLivello : public QObject {
    Q_OBJECT
private slots:
    void livelloVuoto() {
        const Livello& v = LivelloVuoto();
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x) {
                const bool bordo = x == 0 || x == 59 || y == 0 || y == 23;
                QCOMPARE(int(v.cella(x, y)), bordo ? 6 : 0);
            }
        QByteArray coda(reinterpret_cast<const char*>(v.byte.data()) + 1440, 96);
        QCOMPARE(coda.left(5), QByteArray(5, '\0'));
        // The separator, a space, at 1445 and the 23 title dashes from 1446 to 1468.
        QCOMPARE(coda.mid(5, 24), QByteArray(" -----------------------"));
        QCOMPARE(coda.mid(29), QByteArray(67, '\0'));
    }
    void voceLivello() {
        QCOMPARE(VoceLivello(LivelloVuoto(), 0), QByteArray("001 -----------------------"));
        Livello l = LivelloVuoto();
        l.campo(offset::Separatore) = 200;
        l.campo(offset::Titolo) = 'A';
        const QByteArray voce = VoceLivello(l, 110);
        QCOMPARE(voce.size(), LunghezzaVoceLivello);
        // The literal is split because "\xC8A" would be read as one longer hex escape.
        QCOMPARE(voce.left(5), QByteArray("111\xC8" "A"));
    }
    void bloccoEsattoDiBytes() {
        QByteArray dati(DimensioneLivello, '\0');
        for (int i = 0; i < DimensioneLivello; ++i) dati[i] = char(i * 7);
        const Livello l = Livello::daBytes(dati.constData());
        QCOMPARE(l.comeBytes(), dati);
        QCOMPARE(int(l.ContaPorte()), int(quint8(dati[1471])));
        // Entry 9, byte 5 is the end of the port table: 9 * 6 + 5 = 59.
        QCOMPARE(int(l.vocePorta(9, 5)), int(quint8(dati[1472 + 59])));
    }
    void copiaDiSicurezza() {
        // Both folder and name must match, in any case; LEVELS.D00 in the same folder doesn't
        // count.
        QVERIFY(eCopiaSicurezza("/opt/v/levels.dat", "/opt/v/"));
        QVERIFY(eCopiaSicurezza("/OPT/V/LEVELS.DAT", "/opt/v/"));
        QVERIFY(!eCopiaSicurezza("/opt/v/LEVELS.D00", "/opt/v/"));
        QVERIFY(!eCopiaSicurezza("/opt/w/LEVELS.DAT", "/opt/v/"));
    }
};

QTEST_GUILESS_MAIN(TestLivello)
#include "tst_livello.moc"
