/*
 * Drives the rotate and mirror dialog by itself, on a Stato filled by hand instead of through the
 * main window. One test compares the look of the dialog with a table of expected buttons. The
 * other runs once per data row: it clicks a single button, then reads the result back from the
 * same Stato the dialog was given, so each row starts from a fresh clipboard and area.
 */
#include "app/Stato.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "editor/dialogs/frmRuota.h"

#include <QSignalSpy>
#include <QTest>

using namespace vornel;

class TestFrmRuota : public QObject {
    Q_OBJECT
private slots:
    void aspetto() {
        Stato stato;
        frmRuota d(stato, nullptr);
        QCOMPARE(d.windowTitle(), QStringLiteral("Vornel - Ruota e/o Capovolgi l'Area Copiata"));
        QCOMPARE(d.size(), QSize(341, 70));
        QCOMPARE(d.findChild<QWidget*>(QStringLiteral("tlbRuota"))->geometry(), QRect(0, 4, 343, 63));
        // At 15 twips to the pixel the gaps are 15 and 6 pixels between buttons 59 wide, which
        // puts the last one at 4 * 59 + 30 + 12 = 278.
        const struct {
            const char* chiave;
            const char* suggerimento;
            int x;  // the gaps: 225, 90, 225 and 90 twips
        } attesi[] = {{"OK", "OK", 0},
                      {"Antiorario", "Ruota di 90° (in Senso Antiorario)", 59 + 15},
                      {"Orario", "Ruota di 90° (in Senso Orario)", 2 * 59 + 15 + 6},
                      {"Verticale", "Ribalta Verticalmente", 3 * 59 + 2 * 15 + 6},
                      {"Orizzontale", "Ribalta Orizzontalmente", 4 * 59 + 2 * 15 + 2 * 6}};
        // Emblems count from 1 in row order, so the rows cannot be reordered on their own.
        int immagine = 1;
        for (const auto& a : attesi) {
            PulsanteChiave* b = d.pulsante(QString::fromLatin1(a.chiave));
            QVERIFY(b);
            QCOMPARE(b->toolTip(), QString::fromUtf8(a.suggerimento));
            QCOMPARE(b->x(), a.x);
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->icon().pixmap(risorse::LatoEmblema).toImage(), risorse::emblema(immagine++).toImage());
            QVERIFY(b->geometry().right() < d.width());
        }
    }

    // Every click redraws; a transform applies at once, a quarter turn also moves the area.
    void clic_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("primaCella");  // row 0, column 0 after the click
        QTest::addColumn<QList<int>>("area");  // x1, x2, y1, y2
        QTest::addColumn<bool>("aperto");
        QTest::newRow("OK") << "OK" << 3 << 9 << QList<int>{-2, 0, 4, 5} << false;
        // The right column 4, 7 becomes the top row. The block is now 2 x 3, so from corner (0, 4)
        // it spans columns 0 to 1 and rows 4 to 6.
        QTest::newRow("Antiorario") << "Antiorario" << 2 << 4 << QList<int>{0, 1, 4, 6} << true;
        QTest::newRow("Orario") << "Orario" << 2 << 5 << QList<int>{0, 1, 4, 6} << true;
        QTest::newRow("Verticale") << "Verticale" << 3 << 5 << QList<int>{-2, 0, 4, 5} << true;
        QTest::newRow("Orizzontale") << "Orizzontale" << 3 << 4 << QList<int>{-2, 0, 4, 5} << true;
    }
    void clic() {
        QFETCH(QString, chiave);
        QFETCH(int, larghezza);
        QFETCH(int, primaCella);
        QFETCH(QList<int>, area);
        QFETCH(bool, aperto);
        Stato stato;
        stato.copia.LarghezzaCopia = 3, stato.copia.AltezzaCopia = 2;
        // Antiorario and Orizzontale both bring 4 to the corner, Orario and Verticale both 5; the
        // width tells them apart.
        const int celle[2][3] = {{9, 1, 4}, {5, 2, 7}};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) stato.copia.Copia[r][k] = std::uint8_t(celle[r][k]);
        stato.area.AreaX1 = -2, stato.area.AreaX2 = 0, stato.area.AreaY1 = 4, stato.area.AreaY2 = 5;
        frmRuota d(stato, nullptr);
        QSignalSpy ridisegni(&d, &frmRuota::ridisegna);
        // Without this, isVisible() would be false for every button, not just for OK.
        d.show();
        QTest::mouseClick(d.pulsante(chiave), Qt::LeftButton);
        QCOMPARE(ridisegni.count(), 1);
        QCOMPARE(d.isVisible(), aperto);
        QCOMPARE(stato.copia.LarghezzaCopia, larghezza);
        QCOMPARE(int(stato.copia.Copia[0][0]), primaCella);
        const Area& a = stato.area;
        QCOMPARE(QList<int>({a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2}), area);
    }
};

QTEST_MAIN(TestFrmRuota)
#include "tst_frmruota.moc"
