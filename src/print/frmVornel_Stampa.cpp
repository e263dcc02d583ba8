// The print command of the main window: the current level on the default printer.
#include "editor/frmVornel.h"
#include "levels/Illegale.h"
#include "print/frmStampa.h"

#include <QCheckBox>
#include <QLineEdit>

namespace vornel {

namespace {
const QString AvvisoStampante = QStringLiteral(
    "Assicurarsi che la Stampante Predefinita Sia Correttamente Configurata\r"
    "nelle Impostazioni di Stampa del Sistema e che Sia Pronta per la Stampa.");
const QString MessaggioStampaFallita = QStringLiteral("Impossibile Stampare il Livello Corrente.");
}  // namespace

// Each early return comes before the sheet is created and before the Murphy position is stored, so
// a refused command changes neither.
void frmVornel::mnuStampaItem_Click() {
    const RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    if (!chiediLivello(DomandaStampaLivello)) return;
    if (piattaforma.messageBox(AvvisoStampante, QStringLiteral("Attenzione!"),
                               Platform::Buttons::OkCancel, Platform::Icon::Exclamation,
                               Platform::Answer::Cancel) != Platform::Answer::Ok)
        return;
    // The sheet is made at the first print and reused later, so map and texts are both drawn again
    // on each run.
    if (!foglio) foglio = new frmStampa(this);
    // An empty result leaves MurphyX and MurphyY at their earlier values.
    if (const auto murphy = foglio->disegnaMappa(r.corrente(), stato.porte)) {
        stato.MurphyX = murphy->x();
        stato.MurphyY = murphy->y();
    }
    // Gravity and the infotron count are taken from the window's controls as they stand now.
    foglio->riempi(testiFoglio(r, stato.porte, chkGravita->isChecked(), txtInfotroniNec->text()));
    if (!piattaforma.print(foglio->immagine(), titoloStampa(r)))
        attenzione(MessaggioStampaFallita);
}

}  // namespace vornel
