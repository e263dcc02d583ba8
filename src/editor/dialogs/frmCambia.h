#pragma once

#include "app/Stato.h"
#include "platform/Dialogo.h"
#include "platform/Platform.h"

#include <QList>

class QPushButton;

namespace vornel {

class PulsanteChiave;

// The replace dialog: the FROM toolbar chooses the kinds to replace (kept for the whole run), a
// click on the TO toolbar names the new kind and closes the dialog; the command then replaces.
class frmCambia : public Dialogo {
    Q_OBJECT
public:
    frmCambia(Stato& stato, Platform& piattaforma, QWidget* genitore);

    // The key of the TO button that closed the dialog; empty when "Annulla" closed it.
    const QString& chiaveScelta() const { return scelta; }

    void tlbDA_ButtonClick(int indice);
    void tlbIN_ButtonClick(int indice);
    void cmdTutto_Click();
    void cmdAnnulla_Click();

    // Buttons 1..45 of the two toolbars.
    PulsanteChiave* pulsanteDA(int indice) const { return tlbDA.value(indice - 1); }
    PulsanteChiave* pulsanteIN(int indice) const { return tlbIN.value(indice - 1); }

    QPushButton* cmdTutto = nullptr;
    QPushButton* cmdAnnulla = nullptr;

protected:
    void Form_Activate() override;

private:
    QList<PulsanteChiave*> pulsantiera(const char* nome, int x, const QString& prefisso,
                                       void (frmCambia::*clic)(int));

    Stato& stato;
    Platform& piattaforma;
    QList<PulsanteChiave*> tlbDA, tlbIN;
    QString scelta;
};

}  // namespace vornel
