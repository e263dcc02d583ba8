#pragma once

#include "app/Stato.h"
#include "platform/Dialogo.h"
#include "platform/Platform.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace vornel {

class CasellaSelezionata;

// The find dialog: a level by its number or by a text in its record. It keeps its text,
// direction and case option for the whole run.
class frmTrova : public Dialogo {
    Q_OBJECT
public:
    frmTrova(Stato& stato, Platform& piattaforma, QWidget* genitore);

    // After the dialog: the index of the level found; -1 after Annulla.
    int livelloScelto() const { return scelto; }

    CasellaSelezionata* txtTrova = nullptr;
    QComboBox* cboDirezione = nullptr;
    QCheckBox* chkDifferenze = nullptr;
    QPushButton* cmdTrova = nullptr;
    QPushButton* cmdAnnulla = nullptr;

protected:
    void Form_Activate() override;

private:
    void cmdTrova_Click();
    void cmdAnnulla_Click();

    Stato& stato;
    Platform& piattaforma;
    int scelto = -1;
};

}  // namespace vornel
