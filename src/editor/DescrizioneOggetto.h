#pragma once

#include "editor/ListaPorte.h"
#include "levels/Livello.h"

#include <QString>

// What the status line shows for the cell under the mouse.
namespace vornel {

struct Descrizione {
    bool fuoriMappa;  // no level shown or no map cell: the line is cleared
    QString nome;
    int luci;         // Luce bits
    bool beep;        // a gravity port without an entry in the port list
};

// `livello` is nullptr while no level is shown. (murphyX, murphyY) is the active Murphy.
Descrizione descriviCella(const Livello* livello, const ListaPorte& porte, int cursoreX, int cursoreY,
                          int murphyX, int murphyY);

}  // namespace vornel
