// The options command of the main window.
#include "editor/PulsanteChiave.h"
#include "editor/frmVornel.h"
#include "game/frmOpzioni.h"

namespace vornel {

void frmVornel::mnuOpzioniItem_Click() {
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Opzioni")));
    opzioni->posiziona(*this, 105, 615);
    piattaforma.showModal(*opzioni);
}

}  // namespace vornel
