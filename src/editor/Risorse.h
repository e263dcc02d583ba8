#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPoint>

#include <cstring>

// The program's pictures, embedded under ":/assets/" and loaded once on first use.
namespace vornel::risorse {

constexpr int LarghezzaTessera = 13;
constexpr int AltezzaTessera = 16;
constexpr int NumeroTessere = 162;  // tiles 0 to 161 of the symbol strip
constexpr int NumeroTessereBase = 54;  // tiles 0 to 53; then 54 framed white, 54 framed yellow
constexpr int TesseraMurphyAttivo = 53;

constexpr int NumeroImmaginiPalette = 45;
constexpr int LatoImmaginePalette = 16;
constexpr QRgb ColoreMaschera = qRgb(192, 192, 192);  // transparent in the palette images

constexpr int NumeroPuntatori = 44;
constexpr int LatoPuntatore = 32;
constexpr QPoint PuntoCaldo{16, 16};

constexpr int NumeroIconeComando = 15;
constexpr int LatoIconaComando = 16;
constexpr int NumeroImmaginiRiordina = 4;
constexpr int LatoImmagineRiordina = 16;
constexpr int NumeroEmblemi = 5;
constexpr int LatoEmblema = 53;
constexpr int NumeroFotogrammiLogo = 4;
constexpr int LatoLogo = 53;
constexpr int LarghezzaSplash = 320;
constexpr int AltezzaSplash = 200;
constexpr int LatoIconaFinestra = 32;

const QImage& striscia();            // 2106 x 16, Format_ARGB32_Premultiplied
const QImage& tesseraSconosciuta();  // 13 x 16, drawn for a tile number above 161
// Copies tiles of the symbol strip into an image of Format_ARGB32_Premultiplied. The first rows
// and strides of the image and of the pictures are taken once, when the copier is made: the
// image is detached at most once.
class CopiaTessere {
public:
    explicit CopiaTessere(QImage& destinazione);
    // Copies the leftmost `Colonne` columns of tile t, or of the unknown-object picture for a
    // tile the strip does not have, with its top-left pixel at (x, y). The caller keeps the tile
    // inside the image. With the row length known when compiling, each row is a few moves rather
    // than a call of a general copy.
    template <int Colonne = LarghezzaTessera>
    void copia(int x, int y, int tessera) {
        static_assert(Colonne > 0 && Colonne <= LarghezzaTessera);
        constexpr qsizetype Pixel = sizeof(quint32);
        const bool nota = tessera >= 0 && tessera < NumeroTessere;
        const uchar* da = nota ? striscia + tessera * LarghezzaTessera * Pixel : sconosciuta;
        const qsizetype passoDa = nota ? passoStriscia : passoSconosciuta;
        const qsizetype passoA = passo;  // a local, so that the row copies need not reload it
        uchar* a = primaRiga + y * passoA + x * Pixel;
        for (int riga = 0; riga < AltezzaTessera; ++riga, a += passoA, da += passoDa)
            std::memcpy(a, da, Colonne * Pixel);
    }

private:
    uchar* primaRiga;
    qsizetype passo;
    const uchar *striscia, *sconosciuta;
    qsizetype passoStriscia, passoSconosciuta;
};
QPixmap immaginePalette(int n);      // 0 the empty cell, 1..45; the mask colour made transparent
QCursor puntatore(int n);            // 1..44, hot spot PuntoCaldo
QPixmap iconaComando(int n);         // 1..15
QPixmap immagineRiordina(int n);     // 1..4
QPixmap emblema(int n);              // 1..5
QPixmap logo(int n);                 // 1..4
QPixmap splash();
QIcon iconaFinestra();

}  // namespace vornel::risorse
