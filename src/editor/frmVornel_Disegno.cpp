// Drawing the map: the whole level, the cells an area change touches, and the Murphys.
#include "editor/Mappa.h"
#include "editor/RegolaTessera.h"
#include "levels/CodiciOggetto.h"
#include "editor/frmVornel.h"

#include <algorithm>

namespace vornel {

// tessereMappa fills the whole tile grid and, if it finds a Murphy, returns its cell; that cell is
// kept in stato because DisegnaArea and DescriviOggetto use it later without searching again.
void frmVornel::Disegna() {
    const RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    TessereMappa tessere;
    const auto murphy = tessereMappa(VistaMappa{r.corrente(), stato.porte, stato.area, stato.copia}, tessere);
    if (murphy) {
        stato.MurphyX = murphy->x();
        stato.MurphyY = murphy->y();
    }
    {
        Mappa::Disegno disegno(*mappa);
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x)
                disegno.tessera(x, y, tessere[static_cast<std::size_t>(indiceCella(x, y))]);
    }
    mappa->aggiorna();
}

void frmVornel::DisegnaArea() {
    const RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const VistaMappa vista{r.corrente(), stato.porte, stato.area, stato.copia};
    const Area& a = stato.area;
    // Corners can be reversed while a selection is dragged, so min and max run over all four
    // values to span the old and new rectangles, then clamp to the map. AreaX 6 to 4 with VecchiaX
    // 6 to 3 visits columns 3 to 6.
    const int x1 = std::max(0, std::min({a.AreaX1, a.AreaX2, a.VecchiaX1, a.VecchiaX2}));
    const int x2 = std::min(LarghezzaMappa - 1, std::max({a.AreaX1, a.AreaX2, a.VecchiaX1, a.VecchiaX2}));
    const int y1 = std::max(0, std::min({a.AreaY1, a.AreaY2, a.VecchiaY1, a.VecchiaY2}));
    const int y2 = std::min(AltezzaMappa - 1, std::max({a.AreaY1, a.AreaY2, a.VecchiaY1, a.VecchiaY2}));
    const bool anteprima = a.ModoArea == ModoAnteprima;
    {
        Mappa::Disegno disegno(*mappa);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const bool nuovo = dentroArea(a, x, y);
                const bool vecchio = dentroArea(x, y, a.VecchiaX1, a.VecchiaX2, a.VecchiaY1, a.VecchiaY2);
                // A moved preview can change every cell it covers or leaves. Otherwise only cells
                // that entered or left the area need redrawing: going from columns 2-5 to 3-6 on
                // the same rows redraws just columns 2 and 6.
                if (anteprima ? !(nuovo || vecchio) : nuovo == vecchio) continue;
                disegno.tessera(x, y, tesseraCella(vista, x, y, stato.MurphyX, stato.MurphyY));
            }
    }
    mappa->aggiorna();
}

// Needs a selected level, as it does not check, and leaves mappa->aggiorna() to the caller. The
// first Murphy in row order becomes the active one: with Murphys at (5,2) and (3,4), row 2 is
// scanned first, so (5,2) is stored.
void frmVornel::DisegnaMurphy() {
    const Livello& l = stato.raccolta.corrente();
    Mappa::Disegno disegno(*mappa);
    bool trovato = false;
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            if (l.cella(x, y) != Murphy) continue;
            if (!trovato) {
                trovato = true;
                stato.MurphyX = x;
                stato.MurphyY = y;
                disegno.tessera(x, y, risorse::TesseraMurphyAttivo);
            } else {
                disegno.tessera(x, y, Murphy);
            }
        }
}

}  // namespace vornel
