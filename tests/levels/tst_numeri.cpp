/*
 * Checks the number helpers: reading a number from the start of a text, rounding halves to the
 * even neighbour, and writing integers with a sign place or leading zeros. The first two are
 * driven by tables, the writers by direct comparisons.
 */
#include "levels/Numeri.h"

#include <QTest>

using namespace vornel;

class TestNumeri : public QObject {
    Q_OBJECT
private slots:
    void valoreTesto_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<double>("valore");
        QTest::newRow("intero") << "12" << 12.0;
        QTest::newRow("coda di lettere") << "12abc" << 12.0;
        QTest::newRow("blank iniziali") << "  7" << 7.0;
        QTest::newRow("segno e decimali") << "-2.5x" << -2.5;
        QTest::newRow("esponente") << "1e2" << 100.0;
        // An exponent without digits is dropped and the 3 before it still counts.
        QTest::newRow("esponente incompleto") << "3e" << 3.0;
        QTest::newRow("solo punto") << ".5" << 0.5;
        QTest::newRow("Tutti") << "Tutti" << 0.0;
        QTest::newRow("vuoto") << "" << 0.0;
        QTest::newRow("segno solo") << "-" << 0.0;
        QTest::newRow("punto solo") << "." << 0.0;
        // A value too large for a double gives 0, not infinity.
        QTest::newRow("enorme") << "1e999" << 0.0;
    }
    void valoreTesto() {
        QFETCH(QString, testo);
        QFETCH(double, valore);
        // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is matched by
        // nothing except 0.
        QCOMPARE(vornel::valoreTesto(testo), valore);
    }

    void arrotondaPari_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<long long>("intero");
        // The LL suffix matters: a row value must have exactly the type of its column. Ties go to
        // the even side, so 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("3.5") << 3.5 << 4LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
        QTest::newRow("2.4") << 2.4 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
    }
    void arrotondaPari() {
        QFETCH(double, valore);
        QFETCH(long long, intero);
        QCOMPARE(vornel::arrotondaPari(valore), intero);
    }

    void testi() {
        // The place of the minus sign is held by a blank when the number is not negative.
        QCOMPARE(testoNumero(3), QStringLiteral(" 3"));
        QCOMPARE(testoNumero(0), QStringLiteral(" 0"));
        QCOMPARE(testoNumero(-2), QStringLiteral("-2"));
        QCOMPARE(cifre(5, 3), QStringLiteral("005"));
        QCOMPARE(cifre(111, 3), QStringLiteral("111"));
        QCOMPARE(cifre(7, 2), QStringLiteral("07"));
    }
};

QTEST_GUILESS_MAIN(TestNumeri)
#include "tst_numeri.moc"
