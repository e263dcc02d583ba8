// The area commands with a clipboard or a dialog: copy, rotate and flip, replace.
#include "editor/PulsanteChiave.h"
#include "editor/Sostituzione.h"
#include "editor/TabellaOggetti.h"
#include "editor/dialogs/frmCambia.h"
#include "editor/dialogs/frmRuota.h"
#include "editor/frmVornel.h"

#include <QAction>

namespace vornel {

// The dialog is made on first use and kept for later calls. The connection sits inside the test so
// that it is made once; outside it, a second opening would redraw the map twice for one signal.
frmRuota& frmVornel::dialogoRuota() {
    if (!ruota) {
        ruota = new frmRuota(stato, this);
        connect(ruota, &frmRuota::ridisegna, this, &frmVornel::Disegna);
    }
    return *ruota;
}

void frmVornel::mnuCopiaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    // Paste and rotate need a copied block, so their buttons and menu entries are enabled once
    // copiaArea reports success. The redraw comes either way.
    if (copiaArea(stato.area, r.corrente(), stato.porte, stato.copia)) {
        for (const char* chiave : {"Incolla", "Ruota"}) pulsanteComando(QString::fromLatin1(chiave))->setEnabled(true);
        for (const char* voce : {"mnuIncollaItem", "mnuRuotaItem"}) voceMenu(QString::fromLatin1(voce))->setEnabled(true);
    }
    Disegna();
}

void frmVornel::mnuRuotaItem_Click() {
    // Rotation works on the copied block, not on the selection, so a copy at least one column wide
    // must exist.
    if (stato.raccolta.LivelloCorrente < 0 || stato.copia.LarghezzaCopia < 1) return;
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Ruota")));
    frmRuota& d = dialogoRuota();
    d.posiziona(*this, 6735, 6480);
    Area& a = stato.area;
    a.ModoArea = ModoAnteprima;
    estendiAllaCopia(a, stato.copia);
    if (stato.Strumento != ChiaveIncolla) rilasciaStrumento();
    stato.StrumentoPrecedente = stato.Strumento;
    Disegna();
    piattaforma.showModal(d);
    // The paste tool is chosen however the dialog was closed. The area mode is set again after
    // showModal and premiStrumento, so the preview holds whatever mode those calls left.
    stato.Strumento = ChiaveIncolla;
    premiStrumento();
    stato.Puntatore = PuntatoreSposta;
    a.ModoArea = ModoAnteprima;
    Disegna();
}

void frmVornel::mnuCambiaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    if (r.LivelloCorrente < 0) return;
    const PulsantePremuto premuto(pulsanteComando(QStringLiteral("Cambia")));
    frmCambia& d = dialogo(cambia);
    d.posiziona(*this, 30, 6480);
    Area& a = stato.area;
    a.ModoArea = ModoSelezione;
    Disegna();
    piattaforma.showModal(d);
    // An empty key means nothing was chosen, so the level stays as it is and no undo step is
    // spent. The undo point must come before sostituisci changes the level.
    if (const QString chiave = d.chiaveScelta(); !chiave.isEmpty()) {
        PuntoAnnulla();
        if (sostituisci(r.corrente(), stato.porte, a, stato.OggettiDaCambiare, chiave,
                        stato.impostazioni.BordoModificabile))
            piattaforma.beep();
    }
    if (stato.Strumento == ChiaveIncolla) cambiaStrumento(ChiaveSeleziona);
    // Strumento is read here after the possible switch from paste to select, so this order decides
    // whether the area stays visible.
    a.ModoArea = stato.Strumento == ChiaveSeleziona ? ModoSelezione : ModoNascosta;
    AggiornaPannello();
    Disegna();
}

}  // namespace vornel
