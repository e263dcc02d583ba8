#pragma once

#include "app/Stato.h"
#include "levels/Riordino.h"
#include "platform/Dialogo.h"
#include "platform/Platform.h"

#include <optional>

class QListWidget;
class QPushButton;

namespace vornel {

// The reorder dialog: the levels are moved from the list of the current order into the list of
// the new order. Every opening starts from the current order.
class frmRiordina : public Dialogo {
    Q_OBJECT
public:
    frmRiordina(Stato& stato, Platform& piattaforma, QWidget* genitore);

    // After the dialog: the new order chosen with OK; nothing after Annulla or an unchanged order.
    const std::optional<OrdineLivelli>& nuovoOrdine() const { return scelto; }

    QListWidget* lstOrdineVecchio = nullptr;
    QListWidget* lstOrdineNuovo = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnulla = nullptr;

protected:
    void Form_Activate() override;

private:
    void lstOrdineVecchio_DblClick();  // AS: adds the selected levels
    void lstOrdineNuovo_DblClick();    // ES: takes the selected levels back
    void tlbSposta_ButtonClick(const QString& chiave);
    void cmdOK_Click();
    void cmdAnnulla_Click();
    // A move on the lists as the user selected them; the lists shown again after it.
    void sposta(void (*mossa)(Riordino&), bool ultimoCorrente);

    Stato& stato;
    Platform& piattaforma;
    Riordino elenchi;
    std::optional<OrdineLivelli> scelto;
};

}  // namespace vornel
