/*
 * Turns text drawings into images through one shared colour table. daGriglia checks the shape,
 * makes a transparent picture and lets sovrapponi paint it; sovrapponi substitutes each character,
 * skips blanks and asks colore for the rest. A mistake in a drawing ends the program through
 * qFatal, so it cannot pass unnoticed into a picture.
 */
#include "Griglia.h"

#include <QtGlobal>

#include <cstring>

namespace vornel::artwork {

namespace {

struct Voce {
    char carattere;
    QRgb rgb;
};

// Keep the characters unique, as the first match wins. X has no entry, so a drawing that uses it
// needs a substitution.
constexpr Voce Tavolozza[] = {
    {'.', qRgb(0, 0, 0)},
    // greys, dark to light
    {'a', qRgb(24, 24, 24)},    {'b', qRgb(48, 48, 48)},    {'c', qRgb(72, 72, 72)},
    {'d', qRgb(96, 96, 96)},    {'e', qRgb(124, 124, 124)}, {'f', qRgb(152, 152, 152)},
    {'g', qRgb(180, 180, 180)}, {'h', qRgb(208, 208, 208)}, {'i', qRgb(232, 232, 232)},
    {'W', qRgb(255, 255, 255)},
    // reds
    {'q', qRgb(90, 0, 0)},      {'r', qRgb(150, 0, 0)},     {'s', qRgb(210, 20, 20)},
    {'t', qRgb(245, 70, 60)},   {'u', qRgb(255, 155, 140)}, {'P', qRgb(181, 0, 0)},
    // greens
    {'j', qRgb(0, 50, 10)},     {'k', qRgb(0, 90, 25)},     {'l', qRgb(15, 130, 40)},
    {'m', qRgb(70, 180, 70)},   {'n', qRgb(80, 255, 80)},   {'p', qRgb(190, 255, 170)},
    {'A', qRgb(0, 181, 0)},
    // blues
    {'v', qRgb(0, 10, 70)},     {'w', qRgb(10, 40, 150)},   {'x', qRgb(50, 100, 230)},
    {'y', qRgb(140, 170, 255)}, {'z', qRgb(210, 225, 255)}, {'Q', qRgb(0, 0, 181)},
    // yellows and oranges
    {'o', qRgb(150, 115, 0)},   {'Y', qRgb(255, 220, 0)},   {'T', qRgb(255, 245, 160)},
    {'N', qRgb(160, 70, 0)},    {'O', qRgb(255, 140, 0)},   {'L', qRgb(255, 200, 120)},
    {'F', qRgb(255, 255, 0)},
    // cyan, magenta, purple, browns
    {'C', qRgb(0, 220, 255)},   {'D', qRgb(0, 120, 170)},   {'M', qRgb(255, 60, 255)},
    {'G', qRgb(150, 20, 150)},  {'V', qRgb(140, 60, 200)},  {'K', qRgb(200, 160, 100)},
    {'H', qRgb(140, 100, 50)},  {'U', qRgb(210, 120, 50)},  {'E', qRgb(255, 0, 255)},
};

char sostituito(char c, const char* sostituzioni) {
    // Testing s[1] too ignores an odd character left at the end. The first match returns, so pairs
    // do not chain: in "OYOs" an O gives Y.
    for (const char* s = sostituzioni; s[0] && s[1]; s += 2)
        if (s[0] == c) return s[1];
    return c;
}

}  // namespace

QRgb colore(char c) {
    for (const Voce& v : Tavolozza)
        if (v.carattere == c) return v.rgb;
    qFatal("pixel art: unknown colour '%c'", c);
}

void sovrapponi(QImage& immagine, Griglia righe, int x, int y, const char* sostituzioni) {
    int riga = y;
    for (const char* testo : righe) {
        const int lunghezza = int(std::strlen(testo));
        for (int i = 0; i < lunghezza; ++i) {
            const char c = sostituito(testo[i], sostituzioni);
            // Tested after the substitution and before the bounds, so blank margins may hang over
            // the picture's edge.
            if (c == ' ') continue;
            if (!immagine.rect().contains(x + i, riga))
                qFatal("pixel art: pixel (%d, %d) outside the picture", x + i, riga);
            immagine.setPixel(x + i, riga, colore(c));
        }
        ++riga;
    }
}

QImage daGriglia(Griglia righe, const char* sostituzioni) {
    // With no rows the width is 0 and no first row is read.
    const int larghezza = righe.size() ? int(std::strlen(*righe.begin())) : 0;
    for (const char* testo : righe)
        if (int(std::strlen(testo)) != larghezza) qFatal("pixel art: ragged rows in \"%s\"", testo);
    QImage immagine(larghezza, int(righe.size()), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and sovrapponi leaves those under blanks untouched.
    immagine.fill(Qt::transparent);
    sovrapponi(immagine, righe, 0, 0, sostituzioni);
    return immagine;
}

}  // namespace vornel::artwork
