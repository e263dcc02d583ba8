/*
 * Checks the drawn artwork pixel by pixel. One test compares every picture the generator lists
 * with its saved file in assets/; the others check rules within the drawings, such as port
 * colours, framed copies, border bands and the layout of the palette, pointer, emblem and logo
 * sheets. Single tiles are cut from one strip that is drawn once and then shared, and no test
 * changes it, so the tests do not depend on their order.
 */
#include "Artwork.h"

#include "editor/Risorse.h"

#include <QTest>
#include <QTransform>

using namespace vornel;
using namespace vornel::artwork;
using namespace vornel::risorse;

namespace {

// QImage's == calls images of different formats unequal, and the pictures come as RGB32, ARGB32 or
// whatever the PNG loads as. One common format makes both == and raw pixel values comparable.
QImage argb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

// Drawn at the first call and kept, since the tests cut many hundreds of tiles from it.
const QImage& strisciaGenerata() {
    static const QImage s = argb(artwork::striscia());
    return s;
}

// Tile t starts at column 13 * t, so tile 5 covers columns 65 to 77.
QImage tesseraStriscia(int t) {
    return strisciaGenerata().copy(t * LarghezzaTessera, 0, LarghezzaTessera, AltezzaTessera);
}

// Scans row by row and gives the first differing pixel with both values in hex, or an empty string
// when there is none. It walks the size of `a`, so `b` must be at least as large; the caller
// compares sizes first.
QString primaDifferenza(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 != %4")
                    .arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
    return {};
}

// A port tile has two colours, its own and opaque black; blended edge pixels would fail here.
bool ePortaDi(QRgb pixel, QRgb colorePorta) {
    return pixel == colorePorta || pixel == qRgb(0, 0, 0);
}

}  // namespace

// Qt Test runs a slot once for each row that its `_data` partner adds, or once when it has no
// partner.
class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void fileUgualiAlGeneratore_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QSize>("dimensioni");
        // Same order as the list in fileArtwork(), because rows are matched by index. The widths
        // follow from the pictures side by side: 2106 is 162 tiles of 13, 736 is 46 palette images
        // of 16, 1408 is 44 pointers of 32.
        const QSize attese[] = {{2106, 16}, {13, 16},  {736, 16}, {1408, 32}, {240, 16},
                                {64, 16},   {265, 53}, {212, 53}, {320, 200}, {32, 32}};
        // Must come before the loop: a longer list would read past the end of `attese`.
        QCOMPARE(fileArtwork().size(), std::size(attese));
        for (int i = 0; i < int(fileArtwork().size()); ++i)
            QTest::newRow(qPrintable(fileArtwork()[i].nome)) << i << attese[i];
    }
    void fileUgualiAlGeneratore() {
        QFETCH(int, indice);
        QFETCH(QSize, dimensioni);
        const FileArtwork& file = fileArtwork()[std::size_t(indice)];
        const QImage generata = argb(file.disegna());
        QCOMPARE(generata.size(), dimensioni);
        const QImage salvata(QStringLiteral(VORNEL_SOURCE_DIR "/assets/") + file.nome);
        QVERIFY2(!salvata.isNull(), qPrintable(file.nome));
        QCOMPARE(salvata.size(), dimensioni);
        // Any change to the drawing code fails here until the picture in assets/ is saved again.
        // The sizes are known to be equal by now, as primaDifferenza needs.
        QVERIFY2(argb(salvata) == generata, qPrintable(primaDifferenza(argb(salvata), generata)));
    }

    void tesseraVuotaNera() {
        QImage nera(LarghezzaTessera, AltezzaTessera, QImage::Format_ARGB32);
        nera.fill(Qt::black);
        QCOMPARE(tesseraStriscia(0), nera);
    }

    // Each direction: the plain port in red, the gravity port and the antigravity port the
    // same shape in blue and green.
    void colorePorte_data() {
        QTest::addColumn<int>("direzione");
        const char* const nomi[] = {"destra", "basso", "sinistra", "alto"};
        for (int d = 0; d < 4; ++d) QTest::newRow(nomi[d]) << d;
    }
    void colorePorte() {
        QFETCH(int, direzione);
        // The three families keep the same order of directions, so one offset finds all three:
        // direction 2, left, gives tiles 11, 15 and 51.
        const QImage rossa = tesseraStriscia(9 + direzione);
        const QImage blu = tesseraStriscia(13 + direzione);
        const QImage verde = tesseraStriscia(PrimaPortaAntigravita + direzione);
        int colorati = 0;
        for (int y = 0; y < AltezzaTessera; ++y)
            for (int x = 0; x < LarghezzaTessera; ++x) {
                // The red tile decides the shape; blue and green must have their colour on exactly
                // those pixels and black elsewhere.
                const bool forma = rossa.pixel(x, y) == ColorePorta;
                QVERIFY(ePortaDi(rossa.pixel(x, y), ColorePorta));
                QCOMPARE(blu.pixel(x, y), forma ? ColorePortaGravita : qRgb(0, 0, 0));
                QCOMPARE(verde.pixel(x, y), forma ? ColorePortaAntigravita : qRgb(0, 0, 0));
                colorati += forma;
            }
        // Three fully black tiles would pass the loop above, so a fair part of the 208 pixels must
        // be coloured.
        QVERIFY(colorati > 40);
    }

    void cornici_data() {
        // `scarto` is the distance from a base tile to its framed copy: tile 5 has its selection
        // copy at 59 and its preview copy at 113.
        QTest::addColumn<int>("scarto");
        QTest::addColumn<QRgb>("anello");
        QTest::newRow("selezione") << NumeroTessereBase << ColoreSelezione;
        QTest::newRow("anteprima") << 2 * NumeroTessereBase << ColoreAnteprima;
    }
    void cornici() {
        QFETCH(int, scarto);
        QFETCH(QRgb, anello);
        for (int t = 0; t < NumeroTessereBase; ++t) {
            const QImage base = tesseraStriscia(t);
            const QImage cornice = tesseraStriscia(t + scarto);
            for (int y = 0; y < AltezzaTessera; ++y)
                for (int x = 0; x < LarghezzaTessera; ++x) {
                    // The ring is one pixel wide and replaces the tile's own edge; the 11 x 14
                    // pixels inside must stay those of the base tile.
                    const bool bordo = x == 0 || y == 0 || x == LarghezzaTessera - 1 ||
                                       y == AltezzaTessera - 1;
                    QCOMPARE(cornice.pixel(x, y), bordo ? anello : base.pixel(x, y));
                }
        }
    }

    // The grey band of each border piece covers exactly the part that faces the map.
    void pezziDelBordo_data() {
        // A QRect made from two points includes both corners, so piece 41, from (6, 8) to (12,
        // 15), is 7 pixels wide and 8 high. The map lies below and to the right of that corner,
        // hence the lower right part.
        QTest::addColumn<int>("tessera");
        QTest::addColumn<QRect>("fascia");
        QTest::newRow("41 alto a sinistra") << 41 << QRect(QPoint(6, 8), QPoint(12, 15));
        QTest::newRow("42 alto") << 42 << QRect(QPoint(0, 8), QPoint(12, 15));
        QTest::newRow("43 alto a destra") << 43 << QRect(QPoint(0, 8), QPoint(5, 15));
        QTest::newRow("44 destra") << 44 << QRect(QPoint(0, 0), QPoint(5, 15));
        QTest::newRow("45 basso a destra") << 45 << QRect(QPoint(0, 0), QPoint(5, 7));
        QTest::newRow("46 basso") << 46 << QRect(QPoint(0, 0), QPoint(12, 7));
        QTest::newRow("47 basso a sinistra") << 47 << QRect(QPoint(6, 0), QPoint(12, 7));
        QTest::newRow("48 sinistra") << 48 << QRect(QPoint(6, 0), QPoint(12, 15));
    }
    void pezziDelBordo() {
        QFETCH(int, tessera);
        QFETCH(QRect, fascia);
        const QImage pezzo = tesseraStriscia(tessera);
        for (int y = 0; y < AltezzaTessera; ++y)
            for (int x = 0; x < LarghezzaTessera; ++x) {
                const QRgb p = pezzo.pixel(x, y);
                // Grey means equal red, green and blue above zero. Black is excluded, so a gap in
                // the band fails just as a grey pixel outside it does.
                if (fascia.contains(x, y))
                    QVERIFY2(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0,
                             qPrintable(QStringLiteral("(%1, %2) not grey").arg(x).arg(y)));
                else
                    QCOMPARE(p, qRgb(0, 0, 0));
            }
    }

    void tessereTutteDiverse() {
        QVERIFY(tesseraStriscia(TesseraMurphyAttivo) != tesseraStriscia(3));
        // Two equal tiles could not be told apart on the map. The pairs start at tile 1; tile 0
        // has its own test.
        for (int a = 1; a < NumeroTessereBase; ++a)
            for (int b = a + 1; b < NumeroTessereBase; ++b)
                QVERIFY2(tesseraStriscia(a) != tesseraStriscia(b),
                         qPrintable(QStringLiteral("tiles %1 and %2").arg(a).arg(b)));
        // The picture for an unknown tile must not be mistaken for a known one, framed copies
        // included.
        const QImage sconosciuta = argb(artwork::tesseraSconosciuta());
        for (int t = 0; t < NumeroTessere; ++t) QVERIFY(sconosciuta != tesseraStriscia(t));
    }

    void immaginiPalette() {
        const QImage palette = argb(artwork::immaginiPalette());
        for (int n = 0; n < NumeroImmaginiPalette; ++n) {  // 0: the empty cell, tile 0
            const QImage tessera = tesseraStriscia(tesseraDiImmagine(n));
            for (int y = 0; y < LatoImmaginePalette; ++y)
                for (int x = 0; x < LatoImmaginePalette; ++x) {
                    // Position inside the tile, which starts one column in. For x = 0 it is -1 and
                    // for x = 14 it is 13, both outside the tile, so columns 0, 14 and 15 must
                    // show the mask colour.
                    const QPoint q = QPoint(x, y) - OrigineTesseraPalette;
                    const QRgb atteso =
                        tessera.rect().contains(q) ? tessera.pixel(q) : ColoreMaschera;
                    QCOMPARE(palette.pixel(n * LatoImmaginePalette + x, y), atteso);
                }
        }
        // The mask colour is nowhere in a tile, or the palette would show holes.
        for (int t = 0; t < NumeroTessereBase; ++t) {
            const QImage tessera = tesseraStriscia(t);
            for (int y = 0; y < AltezzaTessera; ++y)
                for (int x = 0; x < LarghezzaTessera; ++x)
                    QVERIFY(tessera.pixel(x, y) != ColoreMaschera);
        }
        // One more picture follows the numbered ones: the arrow alone. It starts at column 4, so
        // (0, 0) and the usual tile origin are still mask, while (8, 6) lies in its white body.
        const QImage freccia = palette.copy(NumeroImmaginiPalette * LatoImmaginePalette, 0,
                                            LatoImmaginePalette, LatoImmaginePalette);
        QCOMPARE(freccia.pixel(0, 0), ColoreMaschera);
        QCOMPARE(freccia.pixel(OrigineTesseraPalette), ColoreMaschera);
        QVERIFY(freccia.pixelColor(8, 6) == Qt::white);
    }

    void tessereDelleImmagini() {
        // Covers both sides of each change in the numbering: 3 is the one exception among the low
        // numbers, 40 is the last that maps to itself, and 41 to 44 jump to the antigravity ports
        // 49 to 52.
        QCOMPARE(tesseraDiImmagine(1), 1);
        QCOMPARE(tesseraDiImmagine(3), TesseraMurphyAttivo);
        QCOMPARE(tesseraDiImmagine(13), 13);
        QCOMPARE(tesseraDiImmagine(40), 40);
        QCOMPARE(tesseraDiImmagine(41), 49);
        QCOMPARE(tesseraDiImmagine(44), 52);
    }

    // Icon k: the tile at (10, 8), the arrow's tip at the hot spot, transparent around.
    void puntatori() {
        const QImage icone = argb(artwork::puntatori());
        const QRect rettangolo(OrigineTesseraPuntatore, QSize(LarghezzaTessera, AltezzaTessera));
        for (int k = 1; k <= NumeroPuntatori; ++k) {
            // Icons count from 1 but their places in the sheet from 0, so icon 1 starts at column
            // 0.
            const QImage icona =
                icone.copy((k - 1) * LatoPuntatore, 0, LatoPuntatore, LatoPuntatore);
            const QImage tessera = tesseraStriscia(tesseraDiImmagine(k));
            // The tip is the arrow's black outline; one column right and two rows down is its
            // first white pixel.
            QCOMPARE(qAlpha(icona.pixel(PuntoCaldo)), 255);
            QCOMPARE(icona.pixel(PuntoCaldo), qRgb(0, 0, 0));
            QCOMPARE(icona.pixel(PuntoCaldo + QPoint(1, 2)), qRgb(255, 255, 255));
            for (const QPoint angolo : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
                QCOMPARE(qAlpha(icona.pixel(angolo)), 0);
            for (int y = 0; y < LatoPuntatore; ++y)
                for (int x = 0; x < LatoPuntatore; ++x) {
                    const QRgb p = icona.pixel(x, y);
                    const bool freccia = p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
                    // Black or white right of and below the hot spot may belong to the arrow and
                    // is not compared, even where it is really the tile's. A transparent pixel
                    // does not count as black, because qRgb sets alpha to 255.
                    if (x >= PuntoCaldo.x() && y >= PuntoCaldo.y() && freccia) continue;
                    if (rettangolo.contains(x, y))
                        QCOMPARE(p, tessera.pixel(QPoint(x, y) - OrigineTesseraPuntatore));
                    else
                        QCOMPARE(qAlpha(p), 0);
                }
        }
    }

    void orientamentiDellEmblema() {
        const QImage emblemi = argb(artwork::emblemi());
        auto emblema = [&](int n) {
            return emblemi.copy((n - 1) * LatoEmblema, 0, LatoEmblema, LatoEmblema);
        };
        const QImage dritto = emblema(1);
        // Positive angles turn clockwise on screen, so emblem 2 is the upright one turned a
        // quarter to the left and 3 to the right. Emblem 4 is flipped top to bottom, 5 left to
        // right.
        QCOMPARE(emblema(2), dritto.transformed(QTransform().rotate(-90)));
        QCOMPARE(emblema(3), dritto.transformed(QTransform().rotate(90)));
        QCOMPARE(emblema(4), dritto.mirrored(false, true));
        QCOMPARE(emblema(5), dritto.mirrored(true, false));
        // A symmetric drawing would meet the checks above with identical pictures, so all five
        // must also differ.
        for (int a = 1; a <= NumeroEmblemi; ++a)
            for (int b = a + 1; b <= NumeroEmblemi; ++b) QVERIFY(emblema(a) != emblema(b));
    }

    void fotogrammiDelLogo() {
        const QImage logo = argb(artwork::logo());
        for (int a = 0; a < NumeroFotogrammiLogo; ++a) {
            const QImage fa = logo.copy(a * LatoLogo, 0, LatoLogo, LatoLogo);
            // The corner must be clear and the middle solid, so each frame has a see-through
            // surround. The loop below then makes sure that no two frames are the same.
            QCOMPARE(qAlpha(fa.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(fa.pixel(LatoLogo / 2, LatoLogo / 2)), 255);
            for (int b = a + 1; b < NumeroFotogrammiLogo; ++b)
                QVERIFY(fa != logo.copy(b * LatoLogo, 0, LatoLogo, LatoLogo));
        }
    }
};

// Starts a QCoreApplication without a GUI, so the drawing code must manage with QImage; QPixmap or
// fonts would need a QGuiApplication.
QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
