#include "editor/Risorse.h"

#include <QTest>

using namespace vornel::risorse;

class TestRisorse : public QObject {
    Q_OBJECT
private slots:
    void strisciaETesseraSconosciuta() {
        QCOMPARE(striscia().size(), QSize(NumeroTessere * LarghezzaTessera, AltezzaTessera));
        QCOMPARE(striscia().format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(tesseraSconosciuta().size(), QSize(LarghezzaTessera, AltezzaTessera));
        QCOMPARE(tesseraSconosciuta().format(), QImage::Format_ARGB32_Premultiplied);
    }

    void serie_data() {
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("lato");
        QTest::newRow("palette") << 0 << NumeroImmaginiPalette << LatoImmaginePalette;
        QTest::newRow("comandi") << 1 << NumeroIconeComando << LatoIconaComando;
        QTest::newRow("riordina") << 2 << NumeroImmaginiRiordina << LatoImmagineRiordina;
        QTest::newRow("emblema") << 3 << NumeroEmblemi << LatoEmblema;
        QTest::newRow("logo") << 4 << NumeroFotogrammiLogo << LatoLogo;
    }
    void serie() {
        QFETCH(int, serie);
        QFETCH(int, numero);
        QFETCH(int, lato);
        QPixmap (*const immagine[])(int) = {immaginePalette, iconaComando, immagineRiordina,
                                            emblema, logo};
        for (int n = 1; n <= numero; ++n) QCOMPARE(immagine[serie](n).size(), QSize(lato, lato));
        QVERIFY(immagine[serie](0).isNull());
        QVERIFY(immagine[serie](numero + 1).isNull());
    }

    void mascheraDellaPaletteTrasparente() {
        const QImage pietra = immaginePalette(1).toImage();
        QCOMPARE(qAlpha(pietra.pixel(0, 0)), 0);   // the mask column left of the tile
        QCOMPARE(qAlpha(pietra.pixel(1, 0)), 255); // the tile's black corner stays
    }

    void puntatori() {
        for (int n = 1; n <= NumeroPuntatori; ++n) {
            const QCursor c = puntatore(n);
            QCOMPARE(c.hotSpot(), PuntoCaldo);
            QCOMPARE(c.pixmap().size(), QSize(LatoPuntatore, LatoPuntatore));
        }
        QCOMPARE(puntatore(NumeroPuntatori + 1).shape(), Qt::ArrowCursor);
    }

    void splashEIcona() {
        QCOMPARE(splash().size(), QSize(LarghezzaSplash, AltezzaSplash));
        const QSize lato(LatoIconaFinestra, LatoIconaFinestra);
        QVERIFY(iconaFinestra().availableSizes().contains(lato));
    }
};

QTEST_MAIN(TestRisorse)
#include "tst_risorse.moc"
