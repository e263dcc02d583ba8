// The level switch, the undo point and undo of the main window.
#include "editor/PulsanteChiave.h"
#include "editor/frmVornel.h"
#include "levels/Illegale.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace vornel {

bool frmVornel::Illegale(QString& a) const {
    // The qualification is needed: inside the class the plain name finds this one-parameter member
    // and hides the free function.
    return vornel::Illegale(stato.raccolta, txtInfotroniNec->text(),
                            stato.impostazioni.BordoModificabile, a);
}

// True means that the caller may go on, either because nothing is irregular or because the user
// agreed; the default answer is No. segnalato is set before the question, so the caller can tell
// the two cases apart.
bool frmVornel::chiediLivello(const QString& riga, bool* segnalato) {
    QString a;
    const bool irregolare = Illegale(a);
    if (segnalato) *segnalato = irregolare;
    if (!irregolare) return true;
    return piattaforma.messageBox(domandaLivello(a, riga), QStringLiteral("Attenzione!"),
                                  Platform::Buttons::YesNo, Platform::Icon::Question,
                                  Platform::Answer::No) == Platform::Answer::Yes;
}

// Does nothing if the index is already current. Otherwise the box changes with its signals blocked
// and cboLevel_Click is called by hand, so the switch is handled once.
void frmVornel::selezionaLivello(int indice) {
    if (cboLevel->currentIndex() == indice) return;
    {
        const QSignalBlocker blocco(cboLevel);
        cboLevel->setCurrentIndex(indice);
    }
    cboLevel_Click();
}

void frmVornel::cboLevel_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    const int s = cboLevel->currentIndex();
    if (s < 0) return;
    // The question is skipped for the first choice, when LivelloCorrente is negative, and for a
    // refresh of the same level.
    if (r.LivelloCorrente >= 0 && s != r.LivelloCorrente) {
        if (!chiediLivello(DomandaCambiaLivello)) {
            // The box already shows the new level, so it is set back. The nested cboLevel_Click
            // finds s equal to LivelloCorrente, asks nothing and redraws.
            selezionaLivello(r.LivelloCorrente);
            return;
        }
        // There is one undo copy, tied to one level: with LivelloAnnulla = 4, going from 4 to 7
        // disables undo and returning to 4 enables it again.
        abilitaAnnulla(s == r.LivelloAnnulla);
    }
    r.LivelloCorrente = s;
    // Runs at the first choice of a level only, since fraMenu is hidden here. isHidden() reports
    // an explicit hide, so the test does not depend on whether the window is on screen.
    if (!fraMenu->isHidden()) {
        fraMenu->hide();
        fraMenu->setEnabled(false);
        chkGravita->setEnabled(true);
        txtInfotroniNec->setEnabled(true);
        for (const char* chiave : {"Nuovo", "Seleziona", "Cambia", "Copia", "Nome", "Supa!"})
            pulsanteComando(QString::fromLatin1(chiave))->setEnabled(true);
        for (const char* voce : {"mnuNuovoSingoloItem", "mnuImportaItem", "mnuStampaItem",
                                 "mnuSelezionaItem", "mnuCambiaItem", "mnuCopiaItem",
                                 "mnuNomeItem", "mnuSupaItem"})
            voceMenu(QString::fromLatin1(voce))->setEnabled(true);
    }
    AggiornaPannello();
    Disegna();
}

void frmVornel::abilitaAnnulla(bool attivo) {
    pulsanteComando(QStringLiteral("Annulla"))->setEnabled(attivo);
    voceMenu(QStringLiteral("mnuAnnullaItem"))->setEnabled(attivo);
}

void frmVornel::abilitaSalva(bool attivo) {
    pulsanteComando(QStringLiteral("Salva"))->setEnabled(attivo);
    voceMenu(QStringLiteral("mnuSalvaItem"))->setEnabled(attivo);
}

void frmVornel::abilitaComandiRaccolta() {
    for (const char* voce : {"mnuRiordinaItem", "mnuEsportaItem", "mnuTrovaItem"})
        voceMenu(QString::fromLatin1(voce))->setEnabled(true);
}

void frmVornel::scriviVoceLista(int indice) {
    cboLevel->setItemText(indice, QString::fromLatin1(VoceLivello(stato.raccolta.Livelli[indice], indice)));
}

// Must be called before a change, with a level chosen, since it copies the level as it stands. It
// replaces any earlier copy, so one step can be undone. For a backup copy the Save command is not
// enabled, though Modificato is set.
void frmVornel::PuntoAnnulla() {
    RaccoltaLivelli& r = stato.raccolta;
    r.CopiaAnnulla = r.corrente();
    r.LivelloAnnulla = r.LivelloCorrente;
    pulsanteComando(QStringLiteral("Annulla"))->setEnabled(true);
    if (!eCopiaSicurezza(r.FileLivelli, stato.CartellaProgramma)) abilitaSalva(true);
    voceMenu(QStringLiteral("mnuAnnullaItem"))->setEnabled(true);
    r.Modificato = true;
}

void frmVornel::mnuAnnullaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    // The copy may only go back to the level it came from; on another one the swap would overwrite
    // that level.
    if (r.LivelloCorrente < 0 || r.LivelloAnnulla != r.LivelloCorrente) return;
    // Because the two are swapped, the copy now holds the undone state, and a second undo brings
    // it back.
    std::swap(r.corrente(), r.CopiaAnnulla);
    if (!eCopiaSicurezza(r.FileLivelli, stato.CartellaProgramma)) abilitaSalva(true);
    r.Modificato = true;
    scriviVoceLista(r.LivelloCorrente);
    cboLevel_Click();
}

}  // namespace vornel
