// The close sequence of the main window.
#include "app/Configurazione.h"
#include "editor/frmVornel.h"
#include "levels/Illegale.h"

namespace vornel {

void frmVornel::mnuEsciItem_Click() { sequenzaChiusura(); }

// Asks its questions in a fixed order. Each refusal returns false and leaves the program running;
// only the full path sets terminato and calls fineProgramma.
bool frmVornel::sequenzaChiusura() {
    RaccoltaLivelli& r = stato.raccolta;
    bool segnalato = false;
    if (!chiediLivello(DomandaUscire, &segnalato)) return false;

    QString errore;
    // Written before the save question, so a later refusal does not undo it. The factor 15
    // reverses the division at start-up: pixel 243 is passed as 3645.
    const bool scritto = scriviConfigurazione(
        stato.CartellaProgramma, configurazioneDi(stato, x() * 15, y() * 15), r.LivelloCorrente, errore);
    if (!scritto &&
        piattaforma.messageBox(testoImpossibileCreareConfigurazione(errore) +
                                   QStringLiteral("\r\r\rUscire Ugualmente da Vornel?"),
                               QStringLiteral("Errore!"), Platform::Buttons::YesNo,
                               Platform::Icon::Critical, Platform::Answer::Yes) != Platform::Answer::Yes)
        return false;

    // The plain quit question comes only when nothing is modified, segnalato is still false and
    // the write succeeded, so one already answered above is not followed by another.
    if (r.Modificato) {
        if (!ChiediSalvataggio(VarianteSalvataggio::Chiusura)) return false;
    } else if (!segnalato && scritto &&
               piattaforma.messageBox(QStringLiteral("Uscire da Vornel?"), QStringLiteral("Attenzione!"),
                                      Platform::Buttons::OkCancel, Platform::Icon::Question,
                                      Platform::Answer::Cancel) != Platform::Answer::Ok) {
        return false;
    }
    terminato = true;
    fineProgramma();
    return true;
}

}  // namespace vornel
