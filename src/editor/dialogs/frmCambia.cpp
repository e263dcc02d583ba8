/*
 * Builds two toolbars from the same list of kinds and turns their clicks into a FROM set and one
 * TO key. The FROM set lives in stato, so it outlasts the dialog, and each change is written there
 * and shown on the button in the same step. The TO key is kept in scelta, which is emptied on
 * activation and by "Annulla", so an empty key means that nothing is to be replaced.
 */
#include "editor/dialogs/frmCambia.h"

#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "editor/Sostituzione.h"
#include "platform/Controlli.h"

#include <QPushButton>

#include <numeric>

namespace vornel {

namespace {

const QString SelezionaTutto = QStringLiteral("Seleziona Tutto");
const QString DeselezionaTutto = QStringLiteral("DEseleziona Tutto");
constexpr int PulsantiPerRiga = 15;
constexpr int LarghezzaPulsante = 23, AltezzaPulsante = 22;

}  // namespace

frmCambia::frmCambia(Stato& s, Platform& p, QWidget* genitore)
    : Dialogo(genitore, QStringLiteral("frmCambia"),
              QStringLiteral("Vornel - Cambia gli Oggetti nell'Area Selezionata"), 11775, 1050),
      stato(s), piattaforma(p) {
    tlbDA = pulsantiera("tlbDA", 0, QStringLiteral("Cambia DA: "), &frmCambia::tlbDA_ButtonClick);
    // Shows the set left by earlier use. tlbDA must be filled before this, as pulsanteDA looks the
    // buttons up in it and gives nullptr while it is empty.
    for (int i = 1; i <= NumeroTipi; ++i) pulsanteDA(i)->premi(stato.OggettiDaCambiare[std::size_t(i)] == 1);

    cmdTutto = controllo<PulsanteACapo>(this, "cmdTutto", 5280, 45, 1215, 495, SelezionaTutto);
    connect(cmdTutto, &QPushButton::clicked, this, [this] { cmdTutto_Click(); });

    cmdAnnulla = controllo<QPushButton>(this, "cmdAnnulla", 5280, 660, 1215, 375, QStringLiteral("Annulla"));
    // Enter therefore cancels unless another button takes it, and replaces nothing.
    cmdAnnulla->setDefault(true);
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    impostaAnnulla(cmdAnnulla);

    tlbIN = pulsantiera("tlbIN", 6600, QStringLiteral("Cambia IN: "), &frmCambia::tlbIN_ButtonClick);
}

// The member pointer `clic` is the only link to a particular toolbar, so one builder serves both.
QList<PulsanteChiave*> frmCambia::pulsantiera(const char* nome, int x, const QString& prefisso,
                                              void (frmCambia::*clic)(int)) {
    auto* barra = controllo<QWidget>(this, nome, x, 15, 5175, 1050);
    QList<PulsanteChiave*> pulsanti;
    for (const TastoPalette& t : tipiCambia()) {
        const int n = int(pulsanti.size());
        // Position n counts from 0 and fills rows of 15: n = 17 falls in column 2 of row 1, at x =
        // 46, y = 22.
        auto* b = new PulsanteChiave(t.chiave, barra,
                                     QRect((n % PulsantiPerRiga) * LarghezzaPulsante,
                                           (n / PulsantiPerRiga) * AltezzaPulsante, LarghezzaPulsante,
                                           AltezzaPulsante),
                                     risorse::immaginePalette(t.immagine), prefisso + t.tooltip);
        // The handlers count from 1, like the FROM set, whose element 0 is unused.
        connect(b, &QToolButton::clicked, this, [this, clic, n] { (this->*clic)(n + 1); });
        pulsanti << b;
    }
    return pulsanti;
}

void frmCambia::Form_Activate() {
    scelta.clear();
    cmdAnnulla->setFocus();
}

void frmCambia::tlbDA_ButtonClick(int indice) {
    int& scelto = stato.OggettiDaCambiare[std::size_t(indice)];
    // Flips between 0 and 1, which relies on the set holding no other value.
    scelto = 1 - scelto;
    pulsanteDA(indice)->premi(scelto == 1);
}

void frmCambia::cmdTutto_Click() {
    // The caption is the only record of what the next click does. Clicks on single FROM buttons
    // leave it alone, so it may offer to select all when all are already chosen.
    const bool tutti = cmdTutto->text() == SelezionaTutto;
    cmdTutto->setText(tutti ? DeselezionaTutto : SelezionaTutto);
    for (int i = 1; i <= NumeroTipi; ++i) {
        stato.OggettiDaCambiare[std::size_t(i)] = tutti ? 1 : 0;
        pulsanteDA(i)->premi(tutti);
    }
}

void frmCambia::tlbIN_ButtonClick(int indice) {
    const auto& da = stato.OggettiDaCambiare;
    // The elements are 0 or 1, so a sum of 0 means that no kind is chosen; the dialog then stays
    // open and scelta is unchanged.
    if (std::accumulate(da.begin() + 1, da.end(), 0) == 0) {
        piattaforma.messageBox(
            QStringLiteral("Selezionare Almeno un Elemento dalla Pulsantiera di Sinistra (Cambia DA:)."),
            QStringLiteral("Attenzione!"), Platform::Buttons::Ok, Platform::Icon::Exclamation,
            Platform::Answer::Ok);
        return;
    }
    // Stored before hiding, so that the key is ready once the dialog has closed.
    scelta = pulsanteIN(indice)->chiave();
    hide();
}

void frmCambia::cmdAnnulla_Click() {
    scelta.clear();
    hide();
}

}  // namespace vornel
