#pragma once

#include <QImage>

#include <initializer_list>

// Pixel art written as text: one character per pixel, each character a colour of one shared
// palette, a blank a transparent pixel.
namespace vornel::artwork {

using Griglia = std::initializer_list<const char*>;

// The picture of `righe`. `sostituzioni` holds pairs of characters "ab...": each a is drawn
// as the colour of its b, so one drawing serves several colourings.
QImage daGriglia(Griglia righe, const char* sostituzioni = "");

// Draws the non-blank pixels of `righe` over `immagine`, top-left at (x, y).
void sovrapponi(QImage& immagine, Griglia righe, int x = 0, int y = 0,
                const char* sostituzioni = "");

// The palette colour of a character (the generator stops on a character it does not know).
QRgb colore(char c);

}  // namespace vornel::artwork
