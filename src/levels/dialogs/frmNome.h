#pragma once

#include "app/Stato.h"
#include "platform/Dialogo.h"
#include "platform/Platform.h"

#include <QByteArray>

class QPushButton;

namespace vornel {

class CasellaSelezionata;

// The rename dialog: shows the name of the current level's title and takes a new one.
class frmNome : public Dialogo {
    Q_OBJECT
public:
    frmNome(Stato& stato, Platform& piattaforma, QWidget* genitore);

    // After the dialog: the new name in upper case; empty after Annulla or an empty name.
    const QByteArray& nomeScelto() const { return scelto; }

    CasellaSelezionata* txtNome = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnulla = nullptr;

protected:
    void Form_Activate() override;

private:
    void cmdOK_Click();
    void cmdAnnulla_Click();

    Stato& stato;
    Platform& piattaforma;
    QByteArray scelto;
};

}  // namespace vornel
