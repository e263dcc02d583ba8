/*
 * Checks the text helpers for the infotron numbers: the sum line counted from a level's cells, the
 * parsing of a typed requirement, and the text for a stored one. Qt Test pairs each test with its
 * _data slot by name, so the two have to be renamed together. The tests that need a level build a
 * fresh one for each row.
 */
#include "editor/RegolePannello.h"

#include <QTest>

using namespace vornel;

class TestRegolePannello : public QObject {
    Q_OBJECT
private slots:
    void infotroniTotali_data() {
        QTest::addColumn<int>("infotroni");
        QTest::addColumn<int>("elettroni");
        QTest::addColumn<QString>("testo");
        // An electron weighs nine infotrons, so 50 and 2 give 50 + 18 = 68. Both counts are
        // printed even when they are zero.
        QTest::newRow("campo vuoto") << 0 << 0 << "0 + 0x9  =  0";
        QTest::newRow("50 e 2") << 50 << 2 << "50 + 2x9  =  68";
        QTest::newRow("12 e 3") << 12 << 3 << "12 + 3x9  =  39";
        // 1000 + 440 is exactly the 60 x 24 cells, so the two fills meet without overwriting each
        // other.
        QTest::newRow("ogni cella") << 1000 << 440 << "1000 + 440x9  =  4960";
    }
    void infotroniTotali() {
        QFETCH(int, infotroni);
        QFETCH(int, elettroni);
        QFETCH(QString, testo);
        Livello l = LivelloVuoto();
        // Infotrons from the first cell on, electrons from the last one back: the corners count.
        for (int i = 0; i < infotroni; ++i) l.scriviCella(i, 4);
        for (int i = 0; i < elettroni; ++i) l.scriviCella(NumeroCelle - 1 - i, 24);
        // Bytes past the cells never count, whatever they hold.
        for (int i = NumeroCelle; i < DimensioneLivello; ++i) l.byte[i] = i % 2 ? 4 : 24;
        QCOMPARE(testoInfotroniTotali(l), testo);
    }

    void valutazione_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("rifiutato");
        QTest::addColumn<int>("valore");
        QTest::addColumn<bool>("tutti");
        QTest::newRow("Tutti") << "Tutti" << false << 0 << true;
        QTest::newRow("tutti") << "tutti" << false << 0 << true;
        QTest::newRow("TUTTI") << "TUTTI" << false << 0 << true;
        QTest::newRow("tUtTi") << "tUtTi" << false << 0 << true;
        // Of the numeric texts only the bare digit 0 means everything; 00, -0 and 0.4 also come to
        // zero but are refused.
        QTest::newRow("0") << "0" << false << 0 << true;
        QTest::newRow("00") << "00" << true << 0 << false;
        QTest::newRow("-0") << "-0" << true << 0 << false;
        QTest::newRow("0.4") << "0.4" << true << 0 << false;
        QTest::newRow("vuoto") << "" << true << 0 << false;
        QTest::newRow("spazio e 0") << " 0" << true << 0 << false;
        QTest::newRow("Tutti e spazio") << "Tutti " << true << 0 << false;
        QTest::newRow("abc") << "abc" << true << 0 << false;
        QTest::newRow("1") << "1" << false << 1 << false;
        QTest::newRow("255") << "255" << false << 255 << false;
        QTest::newRow("256") << "256" << true << 0 << false;
        QTest::newRow("-1") << "-1" << true << 0 << false;
        QTest::newRow("99999") << "99999" << true << 0 << false;
        // These rows pin rounding before the range check, with halves going to the even neighbour:
        // 255.5 becomes 256 and is refused, 12.5 gives 12 and 13.5 gives 14.
        QTest::newRow("255.5") << "255.5" << true << 0 << false;
        QTest::newRow("12.5") << "12.5" << false << 12 << false;
        QTest::newRow("13.5") << "13.5" << false << 14 << false;
        QTest::newRow("0.6") << "0.6" << false << 1 << false;
        // A leading number is enough: text after it is ignored, a space before it is skipped, and
        // an exponent counts.
        QTest::newRow("50abc") << "50abc" << false << 50 << false;
        QTest::newRow("spazio e 7") << " 7" << false << 7 << false;
        QTest::newRow("2e2") << "2e2" << false << 200 << false;
    }
    void valutazione() {
        QFETCH(QString, testo);
        QFETCH(bool, rifiutato);
        QFETCH(int, valore);
        QFETCH(bool, tutti);
        const EsitoInfotroni esito = valutaInfotroniNecessari(testo);
        QCOMPARE(esito.rifiutato, rifiutato);
        // The 0 in the refused rows is a filler and is not compared, but mostraTutti must still be
        // false there.
        if (!rifiutato) QCOMPARE(esito.valore, valore);
        QCOMPARE(esito.mostraTutti, tutti);
    }

    void testoNecessari_data() {
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("testo");
        QTest::newRow("0") << 0 << "Tutti";
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("50") << 50 << "50";
        QTest::newRow("255") << 255 << "255";
    }
    void testoNecessari() {
        QFETCH(int, valore);
        QFETCH(QString, testo);
        Livello l = LivelloVuoto();
        l.campo(offset::InfotroniNecessari) = std::uint8_t(valore);
        QCOMPARE(testoInfotroniNecessari(l), testo);
    }
};

QTEST_GUILESS_MAIN(TestRegolePannello)
#include "tst_regolepannello.moc"
