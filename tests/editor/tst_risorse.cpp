/*
 * Checks that the editor's pictures, cursors and icons load with the sizes and pixel formats that
 * the constants promise, so that a replaced picture or a changed constant shows up here. The
 * numbered series share one data-driven test that also probes just outside their ranges.
 */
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
        QTest::addColumn<int>("primo");
        QTest::newRow("palette") << 0 << NumeroImmaginiPalette << LatoImmaginePalette << 0;  // 0: the empty cell
        QTest::newRow("comandi") << 1 << NumeroIconeComando << LatoIconaComando << 1;
        QTest::newRow("riordina") << 2 << NumeroImmaginiRiordina << LatoImmagineRiordina << 1;
        QTest::newRow("emblema") << 3 << NumeroEmblemi << LatoEmblema << 1;
        QTest::newRow("logo") << 4 << NumeroFotogrammiLogo << LatoLogo << 1;
    }
    void serie() {
        QFETCH(int, serie);
        QFETCH(int, numero);
        QFETCH(int, lato);
        QFETCH(int, primo);
        // Indexed by the serie column, so the order here has to match the rows of serie_data.
        QPixmap (*const immagine[])(int) = {immaginePalette, iconaComando, immagineRiordina,
                                            emblema, logo};
        // numero is the last valid number, not always the count: the palette starts at 0 and so
        // has numero + 1 pictures. The numbers just outside the range, -1 and numero + 1 for the
        // palette, must give a null pixmap.
        for (int n = primo; n <= numero; ++n) QCOMPARE(immagine[serie](n).size(), QSize(lato, lato));
        QVERIFY(immagine[serie](primo - 1).isNull());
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
        // A number past the last one falls back to the ordinary arrow.
        QCOMPARE(puntatore(NumeroPuntatori + 1).shape(), Qt::ArrowCursor);
    }

    void splashEIcona() {
        QCOMPARE(splash().size(), QSize(LarghezzaSplash, AltezzaSplash));
        const QSize lato(LatoIconaFinestra, LatoIconaFinestra);
        QVERIFY(iconaFinestra().availableSizes().contains(lato));
    }
};

// Pixmaps and cursors need a GUI application object, which the guiless main would not create.
QTEST_MAIN(TestRisorse)
#include "tst_risorse.moc"
