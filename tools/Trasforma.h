#pragma once

#include <QImage>

#include <vector>

// Pixel-exact moves of pictures: no blending, no resampling.
namespace vornel::artwork {

enum class Orientamento {
    Dritta,
    Antioraria,  // a quarter turn counter-clockwise
    Oraria,      // a quarter turn clockwise
    Capovolta,   // mirrored top to bottom
    Specchiata,  // mirrored left to right
};

QImage orientata(const QImage& immagine, Orientamento orientamento);

// Copies every pixel of `immagine` into `destinazione` with its top-left at (x, y).
void copia(QImage& destinazione, const QImage& immagine, int x, int y);

// The pictures side by side, left to right, in Format_ARGB32.
QImage affiancate(const std::vector<QImage>& immagini);

}  // namespace vornel::artwork
