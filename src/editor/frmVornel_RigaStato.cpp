// The status line and the map pointer.
#include "editor/DescrizioneOggetto.h"
#include "editor/Mappa.h"
#include "editor/Puntatori.h"
#include "editor/TabellaOggetti.h"
#include "editor/frmVornel.h"

#include <QLabel>

namespace vornel {

// Sets the cursor without comparing, so a caller can make a changed iconaPuntatore appear;
// puntatoreMostrato lets callers skip needless changes.
void frmVornel::mostraPuntatore(int puntatore) {
    if (puntatore == PuntatoreIcona) mappa->setCursor(iconaPuntatore);
    else mappa->setCursor(formaPuntatore(puntatore));
    puntatoreMostrato = puntatore;
}

// luci is a bit mask: Mangiabile | Pesante enables those two labels and disables the others, and 0
// disables all four. A label already in the right state is left alone.
void frmVornel::impostaLuci(int luci) {
    const std::pair<QLabel*, int> luciRiga[] = {{lblDistruttibile, Distruttibile},
                                                 {lblMangiabile, Mangiabile},
                                                 {lblPesante, Pesante},
                                                 {lblSpostabile, Spostabile}};
    for (const auto& [etichetta, bit] : luciRiga) {
        const bool accesa = (luci & bit) != 0;
        if (etichetta->isEnabled() != accesa) etichetta->setEnabled(accesa);
    }
}

void frmVornel::pulisciRigaStato() {
    lblXY->setText(QString());
    lblOggetto->setText(QString());
    impostaLuci(0);
    // stato.Puntatore is not touched, so DescriviOggetto can restore the tool's pointer once the
    // mouse is over the map again.
    if (puntatoreMostrato != PuntatoreFreccia) mostraPuntatore(PuntatoreFreccia);
}

void frmVornel::DescriviOggetto() {
    const RaccoltaLivelli& r = stato.raccolta;
    const Descrizione d = descriviCella(r.LivelloCorrente >= 0 ? &r.corrente() : nullptr, stato.porte,
                                        stato.CursoreX, stato.CursoreY, stato.MurphyX, stato.MurphyY);
    if (d.fuoriMappa) {
        pulisciRigaStato();
        return;
    }
    if (puntatoreMostrato != stato.Puntatore) mostraPuntatore(stato.Puntatore);
    if (d.beep) piattaforma.beep();
    lblOggetto->setText(d.nome);
    impostaLuci(d.luci);
}

}  // namespace vornel
