// The level panel: initial gravity, infotrons needed, port entries, infotron total.
#include "levels/Numeri.h"
#include "editor/RegolePannello.h"
#include "editor/TabellaPorte.h"
#include "editor/frmVornel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vornel {

namespace {
const QString MessaggioPorteCorrotte = QStringLiteral(
    "La Struttura delle Informazioni sulle Porte Gravitazionali e ANTIgravitazionali del Livello "
    "Corrente È Corrotta. Ciò Può Avere Conseguenze Impreviste E Indesiderate.");
}

void frmVornel::AggiornaPannello() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const Livello& l = r.corrente();
    // leggiPorte must run before the labels are set, as NumeroPorte and DescriviOggetto read
    // stato.porte. Each entry it returns brings up one warning.
    const std::vector<int> vociCorrotte = leggiPorte(l, stato.porte);
    for (std::size_t i = 0; i < vociCorrotte.size(); ++i)
        attenzione(MessaggioPorteCorrotte);
    {
        const QSignalBlocker blocco(chkGravita);  // showing the value is no edit
        chkGravita->setChecked(l.GravitaIniziale() != 0);
    }
    txtInfotroniNec->setText(testoInfotroniNecessari(l));
    lblGPorte->setText(testoNumero(stato.porte.NumeroPorte));
    lblInfotroniTOT->setText(testoInfotroniTotali(l));
    DescriviOggetto();
}

void frmVornel::chkGravita_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    // The undo point has to come before the write, or it would be taken with the new gravity
    // already in the level.
    PuntoAnnulla();
    r.corrente().campo(offset::GravitaIniziale) = chkGravita->isChecked() ? 1 : 0;
    cboLevel->setFocus();
}

void frmVornel::txtInfotroniNec_LostFocus() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const EsitoInfotroni esito = valutaInfotroniNecessari(txtInfotroniNec->text());
    // Refused text leaves the level unchanged: AggiornaPannello puts the stored value back in the
    // box.
    if (esito.rifiutato) {
        piattaforma.beep();
        AggiornaPannello();
        return;
    }
    if (esito.mostraTutti) txtInfotroniNec->setText(TestoTutti);
    // Leaving the box with the same number adds no undo point; the write below then just stores
    // the value already there.
    if (esito.valore != r.corrente().InfotroniNecessari()) PuntoAnnulla();
    r.corrente().campo(offset::InfotroniNecessari) = static_cast<std::uint8_t>(esito.valore);
}

}  // namespace vornel
