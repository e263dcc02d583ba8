// The About command of the main window.
#include "about/frmInfo.h"
#include "editor/PulsanteChiave.h"
#include "editor/frmVornel.h"

namespace vornel {

void frmVornel::mnuInfoItem_Click() {
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Info")));
    info->posiziona(*this, 6735, 2510);
    piattaforma.showModal(*info);
}

}  // namespace vornel
