#include "editor/Area.h"

#include <QTest>

using namespace vornel;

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
};

QTEST_GUILESS_MAIN(TestArea)
#include "tst_area.moc"
