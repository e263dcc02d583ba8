/*
 * Lets the user build a new level order by moving entries between two lists. Form_Activate
 * rebuilds both lists from the collection in stato at each opening, so nothing of an earlier
 * session survives. Double clicks and toolbar buttons end in sposta, which copies the widgets'
 * selection into elenchi, applies one move and draws both lists again; elenchi is the model and
 * the widgets only show it. OK turns the new list into an order and leaves it in scelto. The
 * collection itself is not touched here: the caller applies the order once the dialog is hidden.
 */
#include "levels/dialogs/frmRiordina.h"

#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "platform/Controlli.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace vornel {

namespace {

// chiave is also the value that tlbSposta_ButtonClick compares, so a key changed here must be
// changed there too.
struct PulsanteSposta {
    const char* chiave;
    int immagine;
    const char* suggerimento;
};

// In two rows of two: the toolbar is too narrow for the wide gap after "ES", so it wraps there.
const PulsanteSposta tabellaSposta[] = {
    {"AS", 1, "Aggiunge al Nuovo Ordinamento i Livelli Selezionati"},
    {"ES", 2, "Elimina dal Nuovo Ordinamento i Livelli Selezionati"},
    {"AT", 3, "Aggiunge al Nuovo Ordinamento Tutti i Livelli"},
    {"ET", 4, "Elimina dal Nuovo Ordinamento Tutti i Livelli"},
};
constexpr int LatoPulsanteSposta = 22;
constexpr int SpazioPulsanti = twips(60);

QListWidget* elenco(QWidget* genitore, const char* nome, int x, int larghezza) {
    auto* l = controllo<QListWidget>(genitore, nome, x, 480, larghezza, 4680);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setFont(carattere(QStringLiteral("Courier New"), 8.25));
    return l;
}

// Row i of the widget must stand for voci[i], and the widget needs at least as many rows as voci
// has entries, since item(i) is dereferenced unchecked. mostra sets this up by writing one row per
// entry in the same order.
void leggiSelezione(const QListWidget* lista, ElencoOrdine& voci) {
    for (int i = 0; i < voci.size(); ++i) voci[i].selezionata = lista->item(i)->isSelected();
}

// clear() drops the rows with their selection and scroll position, so the position is read first
// and the selection is set again from the entries. If the list has become shorter, the scroll bar
// limits the old value to its new range.
void mostra(QListWidget* lista, const ElencoOrdine& voci) {
    const int scorrimento = lista->verticalScrollBar()->value();
    lista->clear();
    for (const VoceOrdine& v : voci) {
        lista->addItem(v.testo);
        // The row is selected only after it has been added, because an item has no selection state
        // outside a list.
        lista->item(lista->count() - 1)->setSelected(v.selezionata);
    }
    lista->verticalScrollBar()->setValue(scorrimento);
}

}  // namespace

frmRiordina::frmRiordina(Stato& s, Platform& p, QWidget* genitore)
    : Dialogo(genitore, QStringLiteral("frmRiordina"),
              QStringLiteral("Vornel - Modifica l'Ordinamento dei Livelli"), 11640, 5475),
      stato(s), piattaforma(p) {
    QGroupBox* fraRiordina = controllo<QGroupBox>(this, "fraRiordina", 120, 60, 9000, 5355, QString());
    etichetta(fraRiordina, "lblOrdineVecchio", QStringLiteral("Ordinamento Corrente:"), 240, 240);
    lstOrdineVecchio = elenco(fraRiordina, "lstOrdineVecchio", 240, 3150);
    etichetta(fraRiordina, "lblOrdineNuovo", QStringLiteral("Nuovo Ordinamento:"), 4560, 240);
    lstOrdineNuovo = elenco(fraRiordina, "lstOrdineNuovo", 4560, 4200);
    connect(lstOrdineVecchio, &QListWidget::itemDoubleClicked, this, [this] { lstOrdineVecchio_DblClick(); });
    connect(lstOrdineNuovo, &QListWidget::itemDoubleClicked, this, [this] { lstOrdineNuovo_DblClick(); });

    auto* tlbSposta = controllo<QWidget>(fraRiordina, "tlbSposta", 3600, 1065, 735, 660);
    int n = 0;
    // n counts the buttons from 0: n % 2 is the column and n / 2 the row, so "ET" with n = 3 lands
    // in column 1, row 1.
    for (const PulsanteSposta& p : tabellaSposta) {
        const QString chiave = QString::fromLatin1(p.chiave);
        auto* b = new PulsanteChiave(chiave, tlbSposta,
                                     QRect((n % 2) * (LatoPulsanteSposta + SpazioPulsanti),
                                           (n / 2) * LatoPulsanteSposta, LatoPulsanteSposta, LatoPulsanteSposta),
                                     risorse::immagineRiordina(p.immagine), QString::fromLatin1(p.suggerimento));
        // chiave is captured by value: the local string ends with each pass of the loop, while the
        // click comes much later.
        connect(b, &QToolButton::clicked, this, [this, chiave] { tlbSposta_ButtonClick(chiave); });
        ++n;
    }

    QGroupBox* fraComandi = controllo<QGroupBox>(this, "fraComandi", 9345, 3960, 2175, 1455, QString());
    cmdOK = controllo<QPushButton>(fraComandi, "cmdOK", 480, 360, 1215, 375, QStringLiteral("OK"));
    cmdAnnulla = controllo<QPushButton>(fraComandi, "cmdAnnulla", 480, 840, 1215, 375, QStringLiteral("Annulla"));
    // Enter and the initial focus both go to Annulla, so a stray key press on opening does not
    // accept an order.
    cmdAnnulla->setDefault(true);
    impostaAnnulla(cmdAnnulla);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

void frmRiordina::Form_Activate() {
    // Cleared on opening, so that a dialog closed without either button cannot hand back the order
    // of an earlier session.
    scelto.reset();
    elenchi = inizioRiordino(stato.raccolta.Livelli);
    mostra(lstOrdineVecchio, elenchi.vecchio);
    mostra(lstOrdineNuovo, elenchi.nuovo);
    cmdAnnulla->setFocus();
}

// The order of steps matters: the user's selection exists only in the widgets until leggiSelezione
// copies it, and mostra then replaces all rows. With ultimoCorrente, which the adding moves pass,
// the end of the new list is brought into view.
void frmRiordina::sposta(void (*mossa)(Riordino&), bool ultimoCorrente) {
    leggiSelezione(lstOrdineVecchio, elenchi.vecchio);
    leggiSelezione(lstOrdineNuovo, elenchi.nuovo);
    mossa(elenchi);
    mostra(lstOrdineVecchio, elenchi.vecchio);
    mostra(lstOrdineNuovo, elenchi.nuovo);
    if (ultimoCorrente && lstOrdineNuovo->count() > 0) {
        // NoUpdate makes the last row current without changing the selection that mostra has just
        // restored.
        lstOrdineNuovo->setCurrentRow(lstOrdineNuovo->count() - 1, QItemSelectionModel::NoUpdate);
        lstOrdineNuovo->scrollToBottom();
    }
}

void frmRiordina::lstOrdineVecchio_DblClick() { sposta(aggiungiSelezionati, true); }
void frmRiordina::lstOrdineNuovo_DblClick() { sposta(eliminaSelezionati, false); }

void frmRiordina::tlbSposta_ButtonClick(const QString& chiave) {
    if (chiave == QStringLiteral("AS")) lstOrdineVecchio_DblClick();
    else if (chiave == QStringLiteral("ES")) lstOrdineNuovo_DblClick();
    else if (chiave == QStringLiteral("AT")) sposta(aggiungiTutti, true);
    else if (chiave == QStringLiteral("ET")) sposta(eliminaTutti, false);
}

// A new list shorter than NumeroLivelli is completed first, if the user agrees. Any other answer
// returns before hide(), so the dialog stays open with both lists as they were.
void frmRiordina::cmdOK_Click() {
    if (elenchi.nuovo.size() < NumeroLivelli) {
        if (piattaforma.messageBox(
                QStringLiteral("L'Elenco dei Livelli nel Nuovo Ordinamento È Incompleto.\r\r"
                               "Si Desidera Aggiungere i Livelli Rimanenti in Coda all'Elenco "
                               "Nuovo Ordinamento?"),
                QStringLiteral("Attenzione!"), Platform::Buttons::OkCancel, Platform::Icon::Question,
                Platform::Answer::Cancel) != Platform::Answer::Ok)
            return;
        sposta(aggiungiTutti, true);
    }
    const OrdineLivelli ordine = ordineDi(elenchi.nuovo);
    // An order that changes nothing leaves scelto empty, as after Annulla, so the caller does not
    // mark the collection as modified.
    if (!identita(ordine)) scelto = ordine;
    hide();
}

void frmRiordina::cmdAnnulla_Click() {
    scelto.reset();
    hide();
}

}  // namespace vornel
