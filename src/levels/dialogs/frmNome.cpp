/*
 * Lets the user edit the current level's name without its centring. Activation fills the box from
 * the record, OK leaves the upper-case name in scelto, and Annulla leaves scelto empty; both then
 * hide the dialog. The record itself is not changed here.
 */
#include "levels/dialogs/frmNome.h"

#include "levels/Nome.h"
#include "platform/Controlli.h"

#include <QPushButton>

namespace vornel {

frmNome::frmNome(Stato& s, Platform& p, QWidget* genitore)
    : Dialogo(genitore, QStringLiteral("frmNome"), QStringLiteral("Vornel - Rinomina il Livello Corrente"),
              5985, 1050),
      stato(s), piattaforma(p) {
    etichetta(this, "lblNome", QStringLiteral("Nuovo Nome:"), 120, 225);
    txtNome = controllo<CasellaSelezionata>(this, "txtNome", 120, 465, 4185, 285, 23);
    cmdOK = controllo<QPushButton>(this, "cmdOK", 4635, 105, 1215, 375, QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdAnnulla = controllo<QPushButton>(this, "cmdAnnulla", 4635, 585, 1215, 375, QStringLiteral("Annulla"));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
}

void frmNome::Form_Activate() {
    // Drops the result of an earlier use before the box is refilled.
    scelto.clear();
    // corrente() indexes the array directly, so a level must be selected by now.
    txtNome->setText(QString::fromLatin1(togliCentratura(stato.raccolta.corrente().Titolo())));
    txtNome->riprendiFuoco();
}

void frmNome::cmdOK_Click() {
    const auto nome = nomeMaiuscolo(txtNome->text());
    if (!nome) {
        // A refused character keeps the dialog open with the typed text intact.
        piattaforma.beep();
        txtNome->riprendiFuoco();
        return;
    }
    // An empty box passes the check and leaves scelto empty, just as Annulla does.
    scelto = *nome;
    hide();
}

void frmNome::cmdAnnulla_Click() {
    scelto.clear();
    hide();
}

}  // namespace vornel
