#pragma once

#include "editor/Risorse.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

// The program's artwork, drawn by code. Every picture of assets/ is one function here;
// the framed tiles, the palette images and the pointer icons are made from the base tiles.
namespace vornel::artwork {

using risorse::TesseraMurphyAttivo;
constexpr int PrimaPortaAntigravita = 49;     // tiles 49 to 52: the ports 13 to 16, gravity off
constexpr QRgb ColorePorta = qRgb(181, 0, 0);            // tiles 9 to 12
constexpr QRgb ColorePortaGravita = qRgb(0, 0, 181);     // tiles 13 to 16
constexpr QRgb ColorePortaAntigravita = qRgb(0, 181, 0); // tiles 49 to 52
constexpr QRgb ColoreSelezione = qRgb(255, 255, 255);    // the ring of tiles 54 to 107
constexpr QRgb ColoreAnteprima = qRgb(255, 255, 0);      // the ring of tiles 108 to 161
constexpr QPoint OrigineTesseraPalette{1, 0};   // where a tile sits in its palette image
constexpr QPoint OrigineTesseraPuntatore{10, 8};  // where a tile sits in its pointer icon

QImage tessera(int t);  // base tile 0..53, 13 x 16, opaque
QImage striscia();      // the 162 tiles side by side
QImage tesseraSconosciuta();
QImage immaginiPalette();
QImage puntatori();
QImage iconeComando();
QImage immaginiRiordina();
QImage emblemi();
QImage logo();
QImage splash();
QImage iconaFinestra();

// The tile shown by palette image or pointer icon n (1..44; palette image 0 is the empty cell).
int tesseraDiImmagine(int n);

struct FileArtwork {
    QString nome;  // file name in assets/
    QImage (*disegna)();
};
const std::vector<FileArtwork>& fileArtwork();

}  // namespace vornel::artwork
