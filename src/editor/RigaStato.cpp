// The status line and the map pointer.
#include "editor/DescrizioneOggetto.h"
#include "editor/Mappa.h"
#include "editor/TabellaOggetti.h"
#include "editor/frmVornel.h"

#include <QLabel>

namespace vornel {

// Records the code in puntatoreMostrato, which the callers compare first so as not to set the same
// pointer again. A code without a shape gives the arrow.
void frmVornel::mostraPuntatore(int puntatore) {
    static const QMap<int, Qt::CursorShape> forme = {
        {0, Qt::ArrowCursor},     {2, Qt::CrossCursor},   {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor}, {8, Qt::SizeFDiagCursor},
        {9, Qt::SizeHorCursor},   {11, Qt::WaitCursor},   {12, Qt::ForbiddenCursor},
        {13, Qt::BusyCursor},
    };
    if (puntatore == 99) mappa->setCursor(iconaPuntatore);
    else mappa->setCursor(forme.value(puntatore, Qt::ArrowCursor));
    puntatoreMostrato = puntatore;
}

void frmVornel::impostaLuci(int luci) {
    const std::pair<QLabel*, int> luciRiga[] = {{lblDistruttibile, Distruttibile},
                                                 {lblMangiabile, Mangiabile},
                                                 {lblPesante, Pesante},
                                                 {lblSpostabile, Spostabile}};
    for (const auto& [etichetta, bit] : luciRiga) {
        const bool accesa = (luci & bit) != 0;
        // A light is lit by enabling its label; one already in the right state is left alone.
        if (etichetta->isEnabled() != accesa) etichetta->setEnabled(accesa);
    }
}

void frmVornel::pulisciRigaStato() {
    lblXY->setText(QString());
    lblOggetto->setText(QString());
    impostaLuci(0);
    // Code 0 is the arrow. Only the shown pointer is reset: stato.Puntatore keeps the wanted one,
    // which DescriviOggetto applies once the cursor is back on the map.
    if (puntatoreMostrato != 0) mostraPuntatore(0);
}

void frmVornel::DescriviOggetto() {
    const RaccoltaLivelli& r = stato.raccolta;
    // A negative LivelloCorrente means that there is no current record, and a null level is passed
    // in its place.
    const Descrizione d = descriviCella(r.LivelloCorrente >= 0 ? &r.corrente() : nullptr, stato.porte,
                                        stato.CursoreX, stato.CursoreY, stato.MurphyX, stato.MurphyY);
    // Leaves before the pointer, beep and name steps, so none of them happens off the map.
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
