/*
 * Turns shapes described by functions into smooth images: campiona() asks a colour function for
 * several points in each pixel and averages them, while sopra(), misto() and poligono() help to
 * write such functions.
 */
#include "Campionatore.h"

#include <vector>

namespace vornel::artwork {

namespace {

// Halves go up, for negative values too: 2.5 gives 3 and -2.5 gives -2.
int arrotonda(double v) { return int(std::floor(v + 0.5)); }

int taglia(int v) { return std::clamp(v, 0, 255); }

}  // namespace

// Lays `s` over `t` in integers, weighting each colour by its alpha. Red 255 with alpha 128 over
// opaque black gives a = 65025, red 128 and alpha 255. Two fully transparent colours return early,
// as there would be nothing to divide by.
Colore sopra(const Colore& s, const Colore& t) {
    const int a = s.a * 255 + t.a * (255 - s.a);  // alpha of the result, times 255
    if (a == 0) return {};
    auto canale = [&](int cs, int ct) {
        return (cs * s.a * 255 + ct * t.a * (255 - s.a) + a / 2) / a;
    };
    return {canale(s.r, t.r), canale(s.g, t.g), canale(s.b, t.b), (a + 127) / 255};
}

Colore misto(const Colore& a, const Colore& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto canale = [t](int x, int y) { return taglia(arrotonda(x + (y - x) * t)); };
    return {canale(a.r, b.r), canale(a.g, b.g), canale(a.b, b.b), canale(a.a, b.a)};
}

QImage campiona(int larghezza, int altezza, int campioni,
                const std::function<Colore(double x, double y)>& colore) {
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32);
    const int n = campioni * campioni;
    for (int py = 0; py < altezza; ++py)
        for (int px = 0; px < larghezza; ++px) {
            long long r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < campioni; ++j)
                for (int i = 0; i < campioni; ++i) {
                    // Samples sit at the centres of a grid inside the pixel: with campioni = 2, at
                    // 0.25 and 0.75.
                    const Colore c = colore(px + (i + 0.5) / campioni, py + (j + 0.5) / campioni);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            if (a == 0) {
                immagine.setPixel(px, py, qRgba(0, 0, 0, 0));
                continue;
            }
            // Colour is divided by the summed alpha, so transparent samples do not darken edges.
            // Two opaque red samples out of four give red 255 with alpha (510 + 2) / 4 = 128.
            immagine.setPixel(px, py,
                              qRgba(int((r + a / 2) / a), int((g + a / 2) / a),
                                    int((b + a / 2) / a), int((a + n / 2) / n)));
        }
    return immagine;
}

namespace forma {

// Signed distance to a convex polygon: negative inside, positive outside, the largest over its
// edge lines. For a square from (0, 0) to (4, 4), (5, 2) gives 1 and the centre -2.
double poligono(double x, double y, std::initializer_list<Punto> vertici) {
    const std::vector<Punto> v(vertici);
    Punto centro{0, 0};
    for (const Punto& p : v) {
        centro.x += p.x / double(v.size());
        centro.y += p.y / double(v.size());
    }
    double d = -1e9;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Punto& a = v[i];
        const Punto& b = v[(i + 1) % v.size()];
        const double lunghezza = distanza(b.x - a.x, b.y - a.y);
        double nx = (b.y - a.y) / lunghezza, ny = (a.x - b.x) / lunghezza;
        // The normal must point away from the centre, so vertices may be listed in either
        // direction.
        if ((centro.x - a.x) * nx + (centro.y - a.y) * ny > 0) {
            nx = -nx;
            ny = -ny;
        }
        d = std::max(d, (x - a.x) * nx + (y - a.y) * ny);
    }
    return d;
}

}  // namespace forma

}  // namespace vornel::artwork
