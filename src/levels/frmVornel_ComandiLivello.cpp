// The commands on levels of the main window: clear, import from a demo, rename, find, reorder.
#include "editor/PulsanteChiave.h"
#include "editor/frmVornel.h"
#include "levels/Demo.h"
#include "levels/Nome.h"
#include "levels/dialogs/frmNome.h"
#include "levels/dialogs/frmRiordina.h"
#include "levels/dialogs/frmTrova.h"

namespace vornel {

void frmVornel::mnuNuovoSingoloItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    // The sign test must come first, since corrente() needs a chosen level. A level that is
    // already empty ends here, without a question or an undo point.
    if (r.LivelloCorrente < 0 || r.corrente() == LivelloVuoto()) return;
    if (piattaforma.messageBox(QStringLiteral("Svuotare il Livello Corrente?"), QStringLiteral("Attenzione!"),
                               Platform::Buttons::OkCancel, Platform::Icon::Question,
                               Platform::Answer::Cancel) != Platform::Answer::Ok)
        return;
    // PuntoAnnulla copies the current level, so it has to run before the level is overwritten.
    PuntoAnnulla();
    r.corrente() = LivelloVuoto();
    scriviVoceLista(r.LivelloCorrente);
    // Called directly because selezionaLivello returns at once when the index is already current.
    // The index equals LivelloCorrente, so this only refreshes the panel and the drawing and asks
    // nothing about the level.
    cboLevel_Click();
}

void frmVornel::mnuImportaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    Platform::FileRequest richiesta;
    richiesta.title = QStringLiteral("Vornel - Importa il Livello Corrente da un Demo");
    richiesta.fileName = stato.CartellaSupaplex + NomeFileDemo;
    richiesta.filter = FiltroDemo;
    richiesta.mustExist = true;
    const Platform::FileResult scelta = piattaforma.fileDialog(richiesta);
    // Runs before the cancel test, so the shared file filter goes back to the level files even
    // when no demo is chosen.
    ripristinaFiltro();
    if (scelta.cancelled) return;
    std::optional<QByteArray> record = leggiRecordDemo(scelta.path);
    // The record is read and checked before PuntoAnnulla, so a bad demo leaves the level, the undo
    // copy and the modified flag as they were.
    if (!record || DemoCorrotto(*record)) {
        attenzione(MessaggioDemoCorrotto);
        return;
    }
    PuntoAnnulla();
    r.corrente() = Livello::daBytes(record->constData());
    scriviVoceLista(r.LivelloCorrente);
    cboLevel_Click();
}

void frmVornel::mnuNomeItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Nome")));
    frmNome& d = dialogo(finestraNome);
    d.posiziona(*this, 3420, 6480);
    piattaforma.showModal(d);
    if (d.nomeScelto().isEmpty()) return;
    const QByteArray titolo = centraNome(d.nomeScelto());
    // The comparison uses the centred name, the form that is written. If it matches the stored
    // title, no undo point is set and the collection does not count as modified.
    if (titolo == r.corrente().Titolo()) return;
    PuntoAnnulla();
    r.corrente().scriviTitolo(titolo);
    scriviVoceLista(r.LivelloCorrente);
}

void frmVornel::mnuTrovaItem_Click() {
    frmTrova& d = dialogo(finestraTrova);
    d.posiziona(*this, 30, 6480);
    piattaforma.showModal(d);
    // The switch goes through cboLevel_Click, so the user may still be asked about an irregular
    // current level and can refuse to leave it.
    if (d.livelloScelto() >= 0) selezionaLivello(d.livelloScelto());
}

// A reorder does not go through PuntoAnnulla, which saves a single level, so it enables Save and
// sets Modificato itself.
void frmVornel::mnuRiordinaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    frmRiordina& d = dialogo(finestraRiordina);
    d.posiziona(*this, 105, 615);
    piattaforma.showModal(d);
    if (!d.nuovoOrdine()) return;
    applicaOrdine(r, *d.nuovoOrdine());
    riempiLista();
    if (!eCopiaSicurezza(r.FileLivelli, stato.CartellaProgramma)) abilitaSalva(true);
    r.Modificato = true;
    // riempiLista left the box at -1, so this call is not stopped as a repeat and redraws the
    // level. LivelloCorrente is read after applicaOrdine has run.
    selezionaLivello(r.LivelloCorrente);
}

}  // namespace vornel
