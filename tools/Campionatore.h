#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

// Smooth pictures drawn as shapes sampled on a fine grid. Shapes are signed distances
// (negative inside); only +, -, *, / and sqrt are used, so every machine draws the same pixels.
namespace vornel::artwork {

struct Colore {
    int r = 0, g = 0, b = 0, a = 0;  // 0..255, alpha not premultiplied
};

inline Colore opaco(QRgb c) { return {qRed(c), qGreen(c), qBlue(c), 255}; }

// `sopra` over `sotto`, both straight alpha.
Colore sopra(const Colore& sopra, const Colore& sotto);

// Between a (t = 0) and b (t = 1), alpha included.
Colore misto(const Colore& a, const Colore& b, double t);

// Each pixel is the average of campioni x campioni samples of `colore`, taken at the centres
// of the sub-cells; x and y are in pixels from the top-left corner of the picture.
QImage campiona(int larghezza, int altezza, int campioni,
                const std::function<Colore(double x, double y)>& colore);

namespace forma {

inline double distanza(double x, double y) { return std::sqrt(x * x + y * y); }

inline double cerchio(double x, double y, double cx, double cy, double r) {
    return distanza(x - cx, y - cy) - r;
}

inline double anello(double x, double y, double cx, double cy, double interno, double esterno) {
    const double d = distanza(x - cx, y - cy);
    return std::max(interno - d, d - esterno);
}

// An axis-aligned ellipse; the distance is exact only on the axes, enough for filling.
inline double ellisse(double x, double y, double cx, double cy, double rx, double ry) {
    const double r = std::min(rx, ry);
    return (distanza((x - cx) / rx, (y - cy) / ry) - 1) * r;
}

inline double rettangolo(double x, double y, double x0, double y0, double x1, double y1) {
    return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
}

inline double arrotondato(double x, double y, double x0, double y0, double x1, double y1,
                          double raggio) {
    const double qx = std::max(std::max(x0 + raggio - x, x - (x1 - raggio)), 0.0);
    const double qy = std::max(std::max(y0 + raggio - y, y - (y1 - raggio)), 0.0);
    const double dentro = std::min(std::max(std::max(x0 + raggio - x, x - (x1 - raggio)),
                                            std::max(y0 + raggio - y, y - (y1 - raggio))),
                                   0.0);
    return distanza(qx, qy) + dentro - raggio;
}

struct Punto {
    double x, y;
};

// A convex polygon, its corners in either order.
double poligono(double x, double y, std::initializer_list<Punto> vertici);

inline double unione(double a, double b) { return std::min(a, b); }
inline double intersezione(double a, double b) { return std::max(a, b); }
inline double meno(double a, double b) { return std::max(a, -b); }

}  // namespace forma

}  // namespace vornel::artwork
