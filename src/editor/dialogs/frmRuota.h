#pragma once

#include "app/Stato.h"
#include "platform/Dialogo.h"

#include <QMap>

namespace vornel {

class PulsanteChiave;

// The rotate dialog: each click turns or mirrors the clipboard at once; "OK" only closes it.
class frmRuota : public Dialogo {
    Q_OBJECT
public:
    frmRuota(Stato& stato, QWidget* genitore);

    void tlbRuota_ButtonClick(const QString& chiave);

    PulsanteChiave* pulsante(const QString& chiave) const { return pulsanti.value(chiave); }

signals:
    // After every click, "OK" included: the map shows the clipboard as it is now.
    void ridisegna();

private:
    Stato& stato;
    QMap<QString, PulsanteChiave*> pulsanti;
};

}  // namespace vornel
