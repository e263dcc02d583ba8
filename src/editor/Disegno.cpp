// Drawing the map: the whole level, the cells an area change touches, and the Murphys.
#include "editor/Mappa.h"
#include "editor/RegolaTessera.h"
#include "editor/frmVornel.h"

#include <algorithm>

namespace vornel {

// Redraws the whole map and chooses the active Murphy on the way: the first in reading order,
// whose position goes into stato for DisegnaArea to use. Without a Murphy the stored position
// stays as it was.
void frmVornel::Disegna() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const VistaMappa vista{r.corrente(), stato.porte, stato.area, stato.copia};
    const Area& area = stato.area;
    bool trovato = false;
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            const int a = passiBase(vista, x, y);
            const bool attivo = a == 3 && !trovato;
            if (attivo) {
                trovato = true;
                stato.MurphyX = x;
                stato.MurphyY = y;
            }
            const bool dentro = dentroArea(x, y, area.AreaX1, area.AreaX2, area.AreaY1, area.AreaY2);
            mappa->disegnaTessera(x, y, tesseraFinale(a, attivo, area.ModoArea, dentro));
        }
    mappa->aggiorna();
}

// Redraws only what differs between the old and the new rectangle. The Vecchia fields must still
// hold the area as last drawn, or its old frame stays on the map.
void frmVornel::DisegnaArea() {
    const RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const VistaMappa vista{r.corrente(), stato.porte, stato.area, stato.copia};
    const Area& a = stato.area;
    // The box around both rectangles, cut to the map. Taking all four values allows corners in
    // either order: new columns 10 to 12 and old ones 5 to 8 give 5 to 12.
    const int x1 = std::max(0, std::min({a.AreaX1, a.AreaX2, a.VecchiaX1, a.VecchiaX2}));
    const int x2 = std::min(LarghezzaMappa - 1, std::max({a.AreaX1, a.AreaX2, a.VecchiaX1, a.VecchiaX2}));
    const int y1 = std::max(0, std::min({a.AreaY1, a.AreaY2, a.VecchiaY1, a.VecchiaY2}));
    const int y2 = std::min(AltezzaMappa - 1, std::max({a.AreaY1, a.AreaY2, a.VecchiaY1, a.VecchiaY2}));
    const bool anteprima = a.ModoArea == ModoAnteprima;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const bool nuovo = dentroArea(x, y, a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2);
            const bool vecchio = dentroArea(x, y, a.VecchiaX1, a.VecchiaX2, a.VecchiaY1, a.VecchiaY2);
            // In the preview, cells inside both rectangles are redrawn too, since moving the block
            // changes what they show. Otherwise only cells that entered or left the area need it.
            if (anteprima ? !(nuovo || vecchio) : nuovo == vecchio) continue;
            const int base = passiBase(vista, x, y);
            // Compared with the stored position, because this partial pass may not meet the first
            // Murphy of the map.
            const bool attivo = base == 3 && x == stato.MurphyX && y == stato.MurphyY;
            mappa->disegnaTessera(x, y, tesseraFinale(base, attivo, a.ModoArea, nuovo));
        }
    mappa->aggiorna();
}

// Chooses the active Murphy again by the same reading order and draws only Murphy cells. It needs
// a current level and does not call aggiorna itself.
void frmVornel::DisegnaMurphy() {
    const Livello& l = stato.raccolta.corrente();
    bool trovato = false;
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            if (l.cella(x, y) != 3) continue;
            if (!trovato) {
                trovato = true;
                stato.MurphyX = x;
                stato.MurphyY = y;
                mappa->disegnaTessera(x, y, 53);
            } else {
                mappa->disegnaTessera(x, y, 3);
            }
        }
}

}  // namespace vornel
