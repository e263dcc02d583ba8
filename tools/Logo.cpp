#include "Artwork.h"
#include "Campionatore.h"
#include "Trasforma.h"

#include "editor/Risorse.h"

// The logo (Murphy on a black disc), the window icon and the rotate dialog's emblem.
namespace vornel::artwork {

using namespace risorse;
using namespace forma;

namespace {

constexpr int Campioni = 4;

// Light from the top left, towards the viewer.
struct Luce {
    double x, y, z;
};
Luce normalizzata(double x, double y, double z) {
    const double l = std::sqrt(x * x + y * y + z * z);
    return {x / l, y / l, z / l};
}

// A shaded ball of colour `base`; alpha 0 outside it.
Colore palla(double x, double y, double cx, double cy, double r, Colore base) {
    const double dx = (x - cx) / r, dy = (y - cy) / r;
    const double q = dx * dx + dy * dy;
    if (q >= 1) return {};
    const double dz = std::sqrt(1 - q);
    static const Luce luce = normalizzata(-0.45, -0.6, 0.66);
    static const Luce mezzo = normalizzata(luce.x, luce.y, luce.z + 1);
    const double diffusa = std::max(0.0, dx * luce.x + dy * luce.y + dz * luce.z);
    double lucido = std::max(0.0, dx * mezzo.x + dy * mezzo.y + dz * mezzo.z);
    for (int i = 0; i < 5; ++i) lucido *= lucido;  // to the 32nd power
    const double k = 0.2 + 0.8 * diffusa;
    auto canale = [&](int c) { return std::clamp(int(c * k + 230 * lucido + 0.5), 0, 255); };
    return {canale(base.r), canale(base.g), canale(base.b), 255};
}

// Murphy on his black disc, in the logo's own 53 x 53 units. `bocca` 0 is a closed smile,
// 3 the mouth wide open.
Colore murphy(double x, double y, int bocca) {
    Colore c{};
    const double disco = cerchio(x, y, 26.5, 26.5, 26);
    if (disco < 0) c = disco > -1.2 ? Colore{60, 60, 60, 255} : Colore{0, 0, 0, 255};
    const Colore corpo = palla(x, y, 26.5, 27.5, 20.5, {215, 25, 20, 255});
    if (corpo.a == 0) return c;
    c = corpo;
    for (const double ex : {19.0, 34.0}) {
        if (ellisse(x, y, ex, 21, 4.4, 5.8) < 0) c = Colore{250, 250, 250, 255};
        if (ellisse(x, y, ex, 21, 4.4, 5.8) < 0 && ellisse(x, y, ex, 21, 4.4, 5.8) > -0.7)
            c = Colore{90, 10, 10, 255};
        if (cerchio(x, y, ex + 1.4, 22.5, 2.4) < 0) c = Colore{0, 0, 0, 255};
        if (cerchio(x, y, ex + 0.6, 21.6, 0.8) < 0) c = Colore{255, 255, 255, 255};
    }
    const double apertura = 1.4 + 3.2 * bocca;
    if (y >= 33.5 && ellisse(x, y, 26.5, 33.5, 9 + 0.4 * bocca, apertura) < 0) {
        c = Colore{60, 0, 0, 255};
        if (bocca > 0 && ellisse(x, y, 26.5, 33.5 + apertura, 5.5, apertura * 0.55) < 0)
            c = Colore{235, 95, 95, 255};
    }
    return c;
}

QImage fotogrammaLogo(int lato, int bocca) {
    const double scala = double(LatoLogo) / lato;
    return campiona(lato, lato, Campioni,
                    [=](double x, double y) { return murphy(x * scala, y * scala, bocca); });
}

// The emblem, upright: a steel plate with a serif V, thick stroke on the left, and a red
// ball by its thin stroke, so that each of its five orientations looks different.
Colore emblemaDritto(double x, double y) {
    Colore c{};
    const double lastra = arrotondato(x, y, 1.5, 1.5, 51.5, 51.5, 8);
    if (lastra < 0) {
        const Colore alto{95, 110, 140, 255}, basso{35, 40, 60, 255};
        c = misto(alto, basso, (y - 1.5) / 50);
        if (lastra > -2.2) c = x + y < 53 ? Colore{175, 185, 210, 255} : Colore{20, 22, 35, 255};
    }
    const double v = unione(
        unione(poligono(x, y, {{9, 10}, {21, 10}, {30, 44}, {24, 44}}),
               poligono(x, y, {{37, 10}, {42, 10}, {29.5, 44}, {26.5, 44}})),
        unione(rettangolo(x, y, 6, 8.5, 24, 12), rettangolo(x, y, 34, 8.5, 45, 11.5)));
    if (v < 1.6) c = Colore{25, 15, 0, 255};
    if (v < 0) c = misto({255, 235, 140, 255}, {205, 120, 15, 255}, (y - 8.5) / 36);
    const Colore rossa = palla(x, y, 41, 38.5, 6, {215, 25, 20, 255});
    if (cerchio(x, y, 41, 38.5, 7.3) < 0) c = Colore{25, 15, 0, 255};
    if (rossa.a) c = rossa;
    return c;
}

}  // namespace

QImage logo() {
    std::vector<QImage> fotogrammi;
    for (int bocca = 0; bocca < NumeroFotogrammiLogo; ++bocca)
        fotogrammi.push_back(fotogrammaLogo(LatoLogo, bocca));
    return affiancate(fotogrammi);
}

QImage iconaFinestra() { return fotogrammaLogo(LatoIconaFinestra, 1); }

QImage emblemi() {
    const QImage dritto = campiona(LatoEmblema, LatoEmblema, Campioni, emblemaDritto);
    std::vector<QImage> orientamenti;
    for (const Orientamento o : {Orientamento::Dritta, Orientamento::Antioraria,
                                 Orientamento::Oraria, Orientamento::Capovolta,
                                 Orientamento::Specchiata})
        orientamenti.push_back(orientata(dritto, o));
    return affiancate(orientamenti);
}

}  // namespace vornel::artwork
