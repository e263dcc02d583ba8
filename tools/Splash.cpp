/*
 * Paints the splash picture in two layers. fondo sets the board pixel by pixel: a dimmed tile
 * pattern, a frame over it, then three rows of tiles. splash samples the result through nome,
 * which picks letter, outline, shadow or board from the signed distance that lettere returns. The
 * letters come out smoothed while the board keeps its hard pixels.
 */
#include "Artwork.h"
#include "Campionatore.h"
#include "Trasforma.h"

#include "editor/Risorse.h"

// The splash picture: the name "Vornel" over a dim board, a row of the game's objects below.
namespace vornel::artwork {

using namespace risorse;
using namespace forma;

namespace {

constexpr int Bordo = 6;

// The letters in their own units: capitals from y = 0, small letters from 18, baseline 60.
constexpr double Alto = 0, Medio = 18, Base = 60, Centro = 39;
constexpr double Esterno = 21, Interno = 10, Tratto = 11;  // the round letters and the strokes

double lettere(double x, double y) {
    auto fusto = [&](double x0, double y0) { return rettangolo(x, y, x0, y0, x0 + Tratto, Base); };
    auto tondo = [&](double cx) { return anello(x, y, cx, Centro, Interno, Esterno); };
    // y grows downwards, so this keeps the part of a shape above the centre line, which gives r
    // and n their arches.
    auto sopraCentro = [&](double d) { return intersezione(d, y - Centro); };
    double d = unione(poligono(x, y, {{0, Alto}, {13, Alto}, {29, Base}, {17, Base}}),
                      poligono(x, y, {{33, Alto}, {46, Alto}, {29, Base}, {17, Base}}));  // V
    d = unione(d, tondo(49 + Esterno));                                                    // o
    d = unione(d, unione(fusto(95, Medio),
                         intersezione(sopraCentro(tondo(95 + Esterno)), x - (95 + 30))));  // r
    d = unione(d, unione(unione(fusto(129, Medio), sopraCentro(tondo(129 + Esterno))),
                         rettangolo(x, y, 129 + 31, Centro, 129 + 42, Base)));            // n
    const double e = 175 + Esterno;
    // The slot below the bar, y 42.5 to 50, opens the ring on the right. The bar is clipped to a
    // circle slightly smaller than the ring so that its ends do not stick out.
    d = unione(d, unione(meno(tondo(e), rettangolo(x, y, e + 2, Centro + 3.5, e + 30, Centro + 11)),
                         intersezione(rettangolo(x, y, e - 20, Centro - 3.5, e + 20, Centro + 3.5),
                                      cerchio(x, y, e, Centro, Esterno - 0.5))));          // e
    d = unione(d, fusto(221, Alto));                                                       // l
    return d;
}
// The last letter starts at 221 and its stroke is 11 wide, hence 232.
constexpr double LarghezzaNome = 232, XNome = (LarghezzaSplash - LarghezzaNome) / 2, YNome = 42;

Colore nome(double x, double y, QRgb fondo) {
    const double lx = x - XNome, ly = y - YNome;
    const double d = lettere(lx, ly);
    if (d < 0) {
        // Inside a letter ly lies between 0 and 60, so t stays within 0 and 1. Adjacent ramps
        // share their end colours, which avoids a visible step at ly 27 and 33.
        const double t = ly / Base;
        if (t < 0.45) return misto({255, 245, 190, 255}, {255, 175, 40, 255}, t / 0.45);
        if (t < 0.55) return misto({255, 175, 40, 255}, {225, 85, 10, 255}, (t - 0.45) / 0.1);
        return misto({225, 85, 10, 255}, {140, 15, 0, 255}, (t - 0.55) / 0.45);
    }
    if (d < 2) return {0, 0, 0, 255};
    const Colore sotto = opaco(fondo);
    // The shadow is the outlined shape moved 4 right and down; it is tested last so that it falls
    // behind letters and outline.
    if (lettere(lx - 4, ly - 4) < 2) return sopra({0, 0, 0, 170}, sotto);
    return sotto;
}

// The objects below the name, by tile number.
constexpr int Scena[3][22] = {
    {6, 1, 2, 2, 4, 2, 2, 1, 2, 4, 4, 2, 2, 1, 2, 2, 4, 2, 1, 2, 2, 6},
    {6, 0, 0, TesseraMurphyAttivo, 0, 0, 9, 0, 0, 0, 0, 0, 17, 0, 0, 24, 0, 0, 0, 0, 7, 6},
    {6, 26, 27, 5, 2, 2, 5, 8, 18, 20, 2, 29, 30, 31, 2, 33, 34, 35, 36, 37, 28, 6},
};

QImage fondo() {
    QImage f(LarghezzaSplash, AltezzaSplash, QImage::Format_RGB32);
    const QImage vetronite = tessera(2);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const QRgb c = vetronite.pixel(x % LarghezzaTessera, y % AltezzaTessera);
            // Whole-number arithmetic: a channel of 90 becomes 27, one of 25 becomes 7.
            f.setPixel(x, y, qRgb(qRed(c) * 3 / 10, qGreen(c) * 3 / 10, qBlue(c) * 3 / 10));
        }
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            // Distance to the nearest edge: 0 on the outermost pixels, 5 on the innermost ring of
            // the frame.
            const int dentro =
                std::min(std::min(x, y), std::min(f.width() - 1 - x, f.height() - 1 - y));
            if (dentro < Bordo)
                f.setPixel(x, y, dentro == 0 ? qRgb(96, 96, 96)
                                 : dentro == Bordo - 1 ? qRgb(208, 208, 208) : qRgb(152, 152, 152));
        }
    const int x0 = (LarghezzaSplash - 22 * LarghezzaTessera) / 2;
    const int y0 = AltezzaSplash - Bordo - 8 - 3 * AltezzaTessera;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 22; ++c)
            copia(f, tessera(Scena[r][c]), x0 + c * LarghezzaTessera, y0 + r * AltezzaTessera);
    return f;
}

}  // namespace

QImage splash() {
    const QImage f = fondo();
    // int(x) and int(y) send all 16 samples of a pixel to the same board pixel.
    return campiona(LarghezzaSplash, AltezzaSplash, 4, [&f](double x, double y) {
               return nome(x, y, f.pixel(int(x), int(y)));
           }).convertToFormat(QImage::Format_RGB32);
}

}  // namespace vornel::artwork
