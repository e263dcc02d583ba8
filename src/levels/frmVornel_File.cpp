// The file commands of the main window: loading, saving, export, the new and original
// collections, the recent files, and the save-changes question.
#include "editor/PulsanteChiave.h"
#include "editor/Puntatori.h"
#include "editor/frmVornel.h"
#include "levels/FileLivelli.h"
#include "levels/Illegale.h"
#include "levels/NomeLecito.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

namespace vornel {

// Puts the file dialogs' filter back to its defaults. mnuApriItem_Click calls it once its dialog
// closes, so a filter index remembered by esporta lasts only until the next open.
void frmVornel::ripristinaFiltro() {
    filtroCorrente = FiltroLivelli;
    indiceFiltro = IndiceFiltroLivelli;
}

// Clearing SenzaNome sends later saves straight to FileLivelli instead of through esporta, so call
// this only once FileLivelli holds the path of a file really loaded or written.
void frmVornel::mostraFileCorrente() {
    stato.raccolta.SenzaNome = false;
    setWindowTitle(QStringLiteral("Vornel - ") + stato.raccolta.FileLivelli);
}

// FileLivelli is left alone and may still name the file open before; SenzaNome is what keeps a
// save from going to that file.
void frmVornel::mostraSenzaNome() {
    stato.raccolta.SenzaNome = true;
    setWindowTitle(QStringLiteral("Vornel - Senza Nome"));
}

void frmVornel::riempiLista() {
    // Clearing and refilling the box changes its current index, which would otherwise signal a
    // level change while the list is half built.
    const QSignalBlocker blocco(cboLevel);
    cboLevel->clear();
    for (int i = 0; i < NumeroLivelli; ++i)
        cboLevel->addItem(QString::fromLatin1(VoceLivello(stato.raccolta.Livelli[i], i)));
    // A combo box selects the first item added to it when empty; -1 undoes that, and the callers
    // then pick the level with selezionaLivello.
    cboLevel->setCurrentIndex(-1);
}

void frmVornel::mostraRecenti() {
    const char* nomi[] = {"mnuUltimoItem", "mnuPenultimoItem", "mnuTerzultimoItem"};
    for (int v = 1; v <= 3; ++v) {
        QAction* voce = voceMenu(QString::fromLatin1(nomi[v - 1]));
        voce->setText(testoVoce(stato.recenti, v));
        voce->setVisible(voceVisibile(stato.recenti, v));
    }
    // The separator follows entry 1, so it goes away when there is no recent file to show.
    voceMenu(QStringLiteral("mnuSeparatore02"))->setVisible(voceVisibile(stato.recenti, 1));
}

// Loads the file named by FileLivelli, which the caller must set first. There is no return value:
// a failure shows up as FileLivelli equal to FileNonCaricato, and the caller has to put the former
// path back. The records, the modified flag and the undo slot are touched only after a good read,
// so a failed load leaves the open collection as it was.
void frmVornel::CaricaLivelli() {
    RaccoltaLivelli& r = stato.raccolta;
    const int ricordato = stato.Puntatore;
    stato.Puntatore = PuntatoreFrecciaClessidra;
    mostraPuntatore(PuntatoreFrecciaClessidra);
    const LetturaLivelli letti = leggiFileLivelli(r.FileLivelli);
    if (letti.esito != LetturaLivelli::Esito::Ok) {
        if (letti.esito == LetturaLivelli::Esito::LunghezzaErrata)
            messaggio(testoFileCorrotto(r.FileLivelli), QStringLiteral("Attenzione!"),
                      Platform::Icon::Exclamation);
        else
            messaggio(testoImpossibileAprire(r.FileLivelli, letti.errore), QStringLiteral("Errore!"),
                      Platform::Icon::Critical);
        r.FileLivelli = FileNonCaricato;
        stato.Puntatore = ricordato;
        return;
    }
    r.Livelli = letti.livelli;
    riempiLista();
    abilitaSalva(false);
    abilitaAnnulla(false);
    abilitaComandiRaccolta();
    r.Modificato = false;
    // The undo copy belongs to the collection just replaced; kept, it could put a level of the
    // former file into this one.
    r.LivelloAnnulla = NessunaCopiaAnnulla;
    selezionaLivello(r.LivelloCorrente);
    mostraFileCorrente();
    stato.Puntatore = ricordato;
}

// Sets the path before the load because CaricaLivelli reads it from there, and restores the former
// one on failure. Recent files change only after a successful load.
void frmVornel::caricaComeCorrente(const QString& percorso) {
    RaccoltaLivelli& r = stato.raccolta;
    const QString prima = r.FileLivelli;
    r.FileLivelli = percorso;
    CaricaLivelli();
    if (r.FileLivelli == FileNonCaricato) {
        r.FileLivelli = prima;
        return;
    }
    AggiornaRecenti(stato.recenti, r.FileLivelli);
    mostraRecenti();
}

// On failure Modificato stays set, so the changes still count as unsaved and the next command that
// would discard them asks again.
bool frmVornel::SalvaLivelli() {
    RaccoltaLivelli& r = stato.raccolta;
    const ScritturaLivelli esito = scriviFileLivelli(r.FileLivelli, r.Livelli);
    if (!esito.ok) {
        messaggio(testoErroreCreazione(esito.fileFallito, esito.errore), QStringLiteral("Errore!"),
                  Platform::Icon::Critical);
        return false;
    }
    r.Modificato = false;
    abilitaSalva(false);
    AggiornaRecenti(stato.recenti, r.FileLivelli);
    mostraRecenti();
    return true;
}

// True means the caller may go on and drop the current records: the answer was No, or Yes and the
// save succeeded. Cancel, an abandoned export, a failed write or the safety copy as target all
// give false, and the caller must stop.
bool frmVornel::ChiediSalvataggio(VarianteSalvataggio variante) {
    const auto icona = variante == VarianteSalvataggio::Informazione ? Platform::Icon::Information
                                                                     : Platform::Icon::Question;
    const auto predefinito =
        variante == VarianteSalvataggio::Gioco ? Platform::Answer::No : Platform::Answer::Yes;
    const auto risposta = piattaforma.messageBox(
        QStringLiteral("Alcuni Livelli Sono Stati Modificati.\rSalvare le Modifiche?"),
        QStringLiteral("Attenzione!"), Platform::Buttons::YesNoCancel, icona, predefinito);
    if (risposta == Platform::Answer::No) return true;
    if (risposta != Platform::Answer::Yes) return false;
    // An untitled collection needs a name first, since FileLivelli may still hold the path of the
    // file open before it.
    if (stato.raccolta.SenzaNome) return esporta();
    if (eCopiaSicurezza(stato.raccolta.FileLivelli, stato.CartellaProgramma)) {
        attenzione(MessaggioCopiaSicurezza);
        return false;
    }
    return SalvaLivelli();
}

void frmVornel::mnuApriItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Apri")));
    if (r.Modificato && !ChiediSalvataggio(VarianteSalvataggio::Informazione)) return;
    Platform::FileRequest richiesta;
    richiesta.title = QStringLiteral("Vornel - Apri un File di Livelli");
    richiesta.fileName = r.FileLivelli.isEmpty() ? stato.CartellaProgramma + QStringLiteral("LEVELS.DAT")
                                                 : r.FileLivelli;
    if (stato.impostazioni.EstensioniSPFix) {
        richiesta.filter = filtroCorrente;
        richiesta.filterIndex = indiceFiltro;
    } else {
        richiesta.filter = FiltroLivelliOriginali;
        richiesta.filterIndex = 1;
    }
    richiesta.mustExist = true;
    const Platform::FileResult scelta = piattaforma.fileDialog(richiesta);
    // Done before the test for cancel, so the filter is reset whichever way the dialog ends.
    ripristinaFiltro();
    if (scelta.cancelled) return;
    const Nome nome = NomeLecito(scelta.path);
    if (!nome.lecito) {
        attenzione(MessaggioNomeNonLecito);
        return;
    }
    caricaComeCorrente(nome.percorso);
}

void frmVornel::mnuSalvaItem_Click() {
    if (stato.raccolta.SenzaNome) esporta();
    else SalvaLivelli();
}

void frmVornel::mnuEsportaItem_Click() { esporta(); }

// True only when the file has been written; ChiediSalvataggio relies on this to let its caller
// discard the records.
bool frmVornel::esporta() {
    RaccoltaLivelli& r = stato.raccolta;
    if (!chiediLivello(DomandaEsportaLivelli)) return false;
    Platform::FileRequest richiesta;
    richiesta.save = true;
    richiesta.title = QStringLiteral("Vornel - Esporta Tutti i Livelli");
    richiesta.fileName = r.FileLivelli.isEmpty() ? stato.CartellaProgramma + NomeFileEsporta
                                                 : r.FileLivelli;
    richiesta.filter = filtroCorrente;
    richiesta.filterIndex = indiceFiltro;
    richiesta.confirmOverwrite = true;
    const Platform::FileResult scelta = piattaforma.fileDialog(richiesta);
    if (scelta.cancelled) return false;
    // Remembered before the name is checked, so a refused name does not lose the chosen filter.
    indiceFiltro = scelta.filterIndex;
    const Nome nome = NomeLecito(scelta.path);
    if (!nome.lecito || eCopiaSicurezza(scelta.path, stato.CartellaProgramma)) {
        attenzione(MessaggioNomeNonLecito);
        return false;
    }
    // The dialog confirmed only the path as typed, while NomeLecito may have changed its case.
    // With "levels.d01" typed and absent but "LEVELS.D01" present, the write would replace a file
    // the user was never asked about.
    if (sostituisceNonChiesto(scelta.path, nome.percorso) &&
        piattaforma.messageBox(testoSostituzione(nome.percorso), QStringLiteral("Attenzione!"),
                               Platform::Buttons::YesNo, Platform::Icon::Exclamation,
                               Platform::Answer::No) != Platform::Answer::Yes)
        return false;
    // SalvaLivelli writes to FileLivelli, so the new path goes in first and the old one returns if
    // the write fails.
    const QString prima = r.FileLivelli;
    r.FileLivelli = nome.percorso;
    if (!SalvaLivelli()) {
        r.FileLivelli = prima;
        return false;
    }
    mostraFileCorrente();
    return true;
}

void frmVornel::mnuNuovoTuttiItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    // With no path in FileLivelli this first question is skipped; unsaved changes are still asked
    // about below.
    if (!r.FileLivelli.isEmpty() &&
        piattaforma.messageBox(QStringLiteral("Svuotare TUTTI i Livelli?"), QStringLiteral("Attenzione!"),
                               Platform::Buttons::OkCancel, Platform::Icon::Critical,
                               Platform::Answer::Cancel) != Platform::Answer::Ok)
        return;
    if (r.Modificato && !ChiediSalvataggio(VarianteSalvataggio::Informazione)) return;
    r.LivelloAnnulla = NessunaCopiaAnnulla;
    abilitaAnnulla(false);
    abilitaSalva(false);
    abilitaComandiRaccolta();
    r.Modificato = false;
    r.Livelli.fill(LivelloVuoto());
    riempiLista();
    r.LivelloCorrente = 0;
    mostraSenzaNome();
    selezionaLivello(0);
}

void frmVornel::mnuDefaultItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.Modificato && !ChiediSalvataggio(VarianteSalvataggio::Informazione)) return;
    caricaComeCorrente(stato.CartellaProgramma + QStringLiteral("LEVELS.DAT"));
}

// Entry 1 stands for FileLivelli itself, entries 2 and 3 for voci[1] and voci[2].
void frmVornel::comandoRecente(int voce) {
    RaccoltaLivelli& r = stato.raccolta;
    // The chosen file is taken before the question: a Yes that exports turns the list, and the
    // chosen file is then found where it stands now.
    const QString scelto = voce == 1 ? r.FileLivelli : stato.recenti.voci[voce - 1];
    const auto vociPrima = stato.recenti.voci;
    if (r.Modificato && !ChiediSalvataggio(VarianteSalvataggio::Informazione)) return;
    // If saving left the list as it was, the clicked entry still marks the place; otherwise the
    // file is looked up again.
    const int posizione = stato.recenti.voci == vociPrima ? voce : posizioneRecente(stato.recenti, scelto);
    const QString prima = r.FileLivelli;
    r.FileLivelli = scelto;
    CaricaLivelli();
    if (r.FileLivelli == FileNonCaricato) {
        r.FileLivelli = prima;
        // Past 3 the file is no longer one of the menu's entries, so its failure leaves the list
        // alone.
        if (posizione <= 3) recenteFallito(stato.recenti, posizione);
    } else if (posizione <= 3) {
        recenteCaricato(stato.recenti, posizione, r.FileLivelli);
    } else {
        // A file that has dropped out of the three entries is recorded like any newly opened one.
        AggiornaRecenti(stato.recenti, r.FileLivelli);
    }
    mostraRecenti();
}

}  // namespace vornel
