/*
 * Builds the sheets that are made from base tiles and lists every picture with its file name and
 * drawing function. The tile strip, the palette images and the pointer icons all start from
 * tessera(), so a changed base tile shows up in each of them. tesseraDiImmagine() gives palette
 * and pointers the same numbering, and the arrow grid is laid over both sheets.
 */
#include "Artwork.h"
#include "Griglia.h"
#include "Trasforma.h"

#include "editor/Risorse.h"

namespace vornel::artwork {

using namespace risorse;

namespace {

// The mouse arrow; its tip, the top-left pixel, is the pointer's hot spot.
const Griglia Freccia = {
    ".",
    "..",
    ".W.",
    ".WW.",
    ".WWW.",
    ".WWWW.",
    ".WWWWW.",
    ".WWWWWW.",
    ".WWWWWWW.",
    ".WWWWW....",
    ".WW.WW.",
    ".W. .WW.",
    "..  .WW.",
    ".    .WW.",
    "     .WW.",
    "      ..",
};

// A question mark in 16 rows of 13 characters, one character for each pixel of a tile.
const Griglia Sconosciuta = {
    ".............",
    ".............",
    "....EEEEE....",
    "...EE...EE...",
    "...EE...EE...",
    "........EE...",
    ".......EE....",
    "......EE.....",
    ".....EE......",
    ".....EE......",
    ".............",
    ".....EE......",
    ".....EE......",
    ".............",
    ".............",
    ".............",
};

// Tile t with its outermost ring of pixels in `anello`.
QImage incorniciata(const QImage& t, QRgb anello) {
    // The copy shares its pixels until the first setPixel, which detaches it; the caller's tile
    // stays as it was.
    QImage c = t;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (x == 0 || y == 0 || x == c.width() - 1 || y == c.height() - 1)
                c.setPixel(x, y, anello);
    return c;
}

}  // namespace

// Image numbers equal tile numbers up to 40, except 3. Above that they skip to the antigravity
// ports: 41 gives 49 + 41 - 41 = 49 and 44 gives 52.
int tesseraDiImmagine(int n) {
    if (n == 3) return TesseraMurphyAttivo;
    if (n > 40) return PrimaPortaAntigravita + n - 41;
    return n;
}

QImage striscia() {
    QImage s(NumeroTessere * LarghezzaTessera, AltezzaTessera, QImage::Format_RGB32);
    for (int t = 0; t < NumeroTessereBase; ++t) {
        const QImage base = tessera(t);
        // The strip is RGB32 and has no room for transparency, so a tile that is not fully opaque
        // stops the generator.
        for (int y = 0; y < AltezzaTessera; ++y)
            for (int x = 0; x < LarghezzaTessera; ++x)
                if (qAlpha(base.pixel(x, y)) != 255) qFatal("tile %d is not opaque", t);
        const QImage copie[] = {base, incorniciata(base, ColoreSelezione),
                                incorniciata(base, ColoreAnteprima)};
        // The copies lie one full set apart: tile 5 goes to places 5, 59 and 113, that is columns
        // 65, 767 and 1469.
        for (int k = 0; k < 3; ++k)
            copia(s, copie[k], (t + k * NumeroTessereBase) * LarghezzaTessera, 0);
    }
    return s;
}

QImage tesseraSconosciuta() {
    QImage t = daGriglia(Sconosciuta);
    return t.convertToFormat(QImage::Format_RGB32);
}

// Picture 0, the empty cell of the replace dialog, then the palette's 45.
QImage immaginiPalette() {
    QImage f((NumeroImmaginiPalette + 1) * LatoImmaginePalette, LatoImmaginePalette,
             QImage::Format_RGB32);
    // RGB32 has no alpha, so the mask colour marks what should be see-through. A new QImage is
    // also uninitialised until filled.
    f.fill(ColoreMaschera);
    for (int n = 0; n < NumeroImmaginiPalette; ++n)
        copia(f, tessera(tesseraDiImmagine(n)),
              n * LatoImmaginePalette + OrigineTesseraPalette.x(), OrigineTesseraPalette.y());
    // The arrow takes the extra place after the numbered images, four columns in: 45 * 16 + 4 =
    // 724.
    sovrapponi(f, Freccia, NumeroImmaginiPalette * LatoImmaginePalette + 4, 0);
    return f;
}

QImage puntatori() {
    QImage f(NumeroPuntatori * LatoPuntatore, LatoPuntatore, QImage::Format_ARGB32);
    f.fill(Qt::transparent);
    for (int k = 1; k <= NumeroPuntatori; ++k) {
        const int x = (k - 1) * LatoPuntatore;
        copia(f, tessera(tesseraDiImmagine(k)), x + OrigineTesseraPuntatore.x(),
              OrigineTesseraPuntatore.y());
        // Drawn after the tile, so the arrow stays on top where the two overlap.
        sovrapponi(f, Freccia, x + PuntoCaldo.x(), PuntoCaldo.y());
    }
    return f;
}

const std::vector<FileArtwork>& fileArtwork() {
    // Built once, at the first call. It holds functions, not images, so nothing is drawn until a
    // caller runs `disegna`. The artwork test relies on this order.
    static const std::vector<FileArtwork> elenco = {
        {QStringLiteral("simboli.png"), striscia},
        {QStringLiteral("sconosciuto.png"), tesseraSconosciuta},
        {QStringLiteral("palette.png"), immaginiPalette},
        {QStringLiteral("puntatori.png"), puntatori},
        {QStringLiteral("icone.png"), iconeComando},
        {QStringLiteral("riordina.png"), immaginiRiordina},
        {QStringLiteral("emblema.png"), emblemi},
        {QStringLiteral("logo.png"), logo},
        {QStringLiteral("splash.png"), splash},
        {QStringLiteral("icona.png"), iconaFinestra},
    };
    return elenco;
}

}  // namespace vornel::artwork
