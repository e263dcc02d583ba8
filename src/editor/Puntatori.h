#pragma once

#include <QtCore/qnamespace.h>

// The pointers wanted over the map (`Puntatore`) and the shape each shows.
namespace vornel {

constexpr int PuntatoreFreccia = 0;
constexpr int PuntatoreCroce = 2;                // select tool, outside the area
constexpr int PuntatoreSposta = 5;               // on the area
constexpr int PuntatoreDiagonaleSalita = 6;      // rubber band up-right or down-left
constexpr int PuntatoreVerticale = 7;            // rubber band in the anchor's column
constexpr int PuntatoreDiagonaleDiscesa = 8;     // rubber band down-right or up-left
constexpr int PuntatoreOrizzontale = 9;          // rubber band in the anchor's row
constexpr int PuntatoreClessidra = 11;           // start-up
constexpr int PuntatoreDivieto = 12;             // paste tool, outside the preview
constexpr int PuntatoreFrecciaClessidra = 13;    // loading a levels file
constexpr int PuntatoreIcona = 99;               // the chosen palette object's icon

// The standard shape of a pointer code; the arrow for the icon and any other code.
constexpr Qt::CursorShape formaPuntatore(int codice) {
    switch (codice) {
    case PuntatoreCroce: return Qt::CrossCursor;
    case PuntatoreSposta: return Qt::SizeAllCursor;
    case PuntatoreDiagonaleSalita: return Qt::SizeBDiagCursor;
    case PuntatoreVerticale: return Qt::SizeVerCursor;
    case PuntatoreDiagonaleDiscesa: return Qt::SizeFDiagCursor;
    case PuntatoreOrizzontale: return Qt::SizeHorCursor;
    case PuntatoreClessidra: return Qt::WaitCursor;
    case PuntatoreDivieto: return Qt::ForbiddenCursor;
    case PuntatoreFrecciaClessidra: return Qt::BusyCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace vornel
