/*
 * Builds new images by reading source pixels one at a time; the side-by-side strip goes through
 * the same pixel copy, after a conversion that gives both sides one format.
 */
#include "Trasforma.h"

#include <algorithm>

namespace vornel::artwork {

QImage orientata(const QImage& immagine, Orientamento orientamento) {
    const int w = immagine.width(), h = immagine.height();
    const bool girata =
        orientamento == Orientamento::Antioraria || orientamento == Orientamento::Oraria;
    QImage o(girata ? h : w, girata ? w : h, immagine.format());
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            // Works backwards from each target pixel to its source, so no target pixel is left
            // unset. With w = 3, a counter-clockwise turn fills (0, 0) from (2, 0), the source's
            // top right corner.
            int sx = x, sy = y;
            switch (orientamento) {
            case Orientamento::Antioraria: sx = w - 1 - y; sy = x; break;
            case Orientamento::Oraria: sx = y; sy = h - 1 - x; break;
            case Orientamento::Capovolta: sy = h - 1 - y; break;
            case Orientamento::Specchiata: sx = w - 1 - x; break;
            case Orientamento::Dritta: break;
            }
            o.setPixel(x, y, immagine.pixel(sx, sy));
        }
    return o;
}

void copia(QImage& destinazione, const QImage& immagine, int x, int y) {
    for (int j = 0; j < immagine.height(); ++j)
        for (int i = 0; i < immagine.width(); ++i)
            destinazione.setPixel(x + i, y + j, immagine.pixel(i, j));
}

QImage affiancate(const std::vector<QImage>& immagini) {
    int larghezza = 0, altezza = 0;
    for (const QImage& i : immagini) {
        larghezza += i.width();
        altezza = std::max(altezza, i.height());
    }
    QImage f(larghezza, altezza, QImage::Format_ARGB32);
    // A new QImage starts with uninitialised pixels, and a picture shorter than the tallest leaves
    // a gap beneath it that no copy covers.
    f.fill(Qt::transparent);
    int x = 0;
    for (const QImage& i : immagini) {
        copia(f, i.convertToFormat(QImage::Format_ARGB32), x, 0);
        x += i.width();
    }
    return f;
}

}  // namespace vornel::artwork
