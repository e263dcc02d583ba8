/*
 * Asks for a search text, a direction and a case option, and hands the search to trovaLivello on
 * the collection in stato. Form_Activate resets the result at each opening, and a successful
 * search stores the index found and hides the dialog. A failed one shows a message and leaves the
 * dialog open for another try. The caller reads the result after closing and does the level switch
 * itself.
 */
#include "levels/dialogs/frmTrova.h"

#include "levels/Trova.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

namespace vornel {

frmTrova::frmTrova(Stato& s, Platform& p, QWidget* genitore)
    : Dialogo(genitore, QStringLiteral("frmTrova"), QStringLiteral("Vornel - Trova una Sequenza di Caratteri"),
              11775, 1050),
      stato(s), piattaforma(p) {
    QGroupBox* fraOpzioni =
        controllo<QGroupBox>(this, "fraOpzioni", 120, 0, 9255, 1020, QStringLiteral("Opzioni di Ricerca"));
    etichetta(fraOpzioni, "lblTrova", QStringLiteral("Testo da Cercare:"), 480, 390);
    txtTrova = controllo<CasellaSelezionata>(fraOpzioni, "txtTrova", 480, 630, 4110, 285, 64);
    etichetta(fraOpzioni, "lblDirezione", QStringLiteral("Direzione:"), 5160, 315);
    cboDirezione = controllo<ElencoATendina>(fraOpzioni, "cboDirezione", 5940, 255, 2835, 315);
    // The rows must stay in the order of the direction values that trovaLivello expects, because
    // cmdTrova_Click passes the row index on unchanged.
    cboDirezione->addItems({QStringLiteral("Dal Livello Successivo in Avanti"),
                            QStringLiteral("Dal Livello Precedente all'Indietro"),
                            QStringLiteral("Dal Primo Livello in Avanti"),
                            QStringLiteral("Dall'Ultimo Livello all'Indietro")});
    cboDirezione->setCurrentIndex(DaSuccessivo);
    chkDifferenze = controllo<QCheckBox>(fraOpzioni, "chkDifferenze", 5160, 660, 2415, 255,
                                         QStringLiteral("Differenzia le Capitalizzazioni."));
    chkDifferenze->setMinimumWidth(chkDifferenze->sizeHint().width());  // the whole caption in this font

    QGroupBox* fraComandi = controllo<QGroupBox>(this, "fraComandi", 9480, 0, 2175, 1020, QString());
    cmdTrova = controllo<QPushButton>(fraComandi, "cmdTrova", 480, 150, 1215, 375, QStringLiteral("Trova"));
    cmdTrova->setDefault(true);
    cmdAnnulla = controllo<QPushButton>(fraComandi, "cmdAnnulla", 480, 585, 1215, 375, QStringLiteral("Annulla"));
    impostaAnnulla(cmdAnnulla);
    connect(cmdTrova, &QPushButton::clicked, this, [this] { cmdTrova_Click(); });
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

// Only the result is reset. The three input controls are left alone, which is how they carry over
// to the next opening.
void frmTrova::Form_Activate() {
    scelto = -1;
    txtTrova->riprendiFuoco();
}

void frmTrova::cmdTrova_Click() {
    const int n = trovaLivello(stato.raccolta, txtTrova->text(), cboDirezione->currentIndex(),
                               chkDifferenze->isChecked());
    // A negative index means no match; scelto then still holds the -1 from Form_Activate, so
    // closing the dialog afterwards reports no level.
    if (n < 0) {
        piattaforma.messageBox(QStringLiteral("Il Testo Cercato NON È Stato Trovato."),
                               QStringLiteral("Attenzione!"), Platform::Buttons::Ok,
                               Platform::Icon::Exclamation, Platform::Answer::Ok);
        txtTrova->riprendiFuoco();
        return;
    }
    scelto = n;
    hide();
}

void frmTrova::cmdAnnulla_Click() {
    scelto = -1;
    hide();
}

}  // namespace vornel
