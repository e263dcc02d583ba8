// Playing the current level in the game.
#include "editor/frmVornel.h"
#include "game/LineaComando.h"
#include "levels/Illegale.h"

namespace vornel {

void frmVornel::mnuSupaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    const Impostazioni& s = stato.impostazioni;
    if (r.LivelloCorrente < 0 || r.corrente() == LivelloVuoto()) return;
    const bool salvaPrima = s.SalvaPrimaDiAvviare && r.Modificato;
    if (salvaPrima && eCopiaSicurezza(r.FileLivelli, stato.CartellaProgramma)) {
        attenzione(MessaggioCopiaSicurezza);
        return;
    }
    if (!nellaCartella(r.FileLivelli, stato.CartellaSupaplex)) {
        attenzione(QStringLiteral("Il Livello Corrente NON Risiede nella Cartella di Supaplex."));
        return;
    }
    if (!chiediLivello(DomandaProvaLivello)) return;
    if (!s.SalvaPrimaDiAvviare && r.Modificato && !ChiediSalvataggio(VarianteSalvataggio::Gioco)) return;

    if (!piattaforma.changeFolder(stato.CartellaSupaplex)) {
        attenzione(MessaggioSupaplexNonTrovato);
        return;
    }
    QStringList argomenti;
    if (s.EstensioniSPFix) {
        argomenti = argomentiLivello(s, r.LivelloCorrente, r.FileLivelli);
    } else if (!fileOriginale(r.FileLivelli)) {
        attenzione(QStringLiteral("La Versione Originale di Supaplex NON Consente di Giocare Livelli Aggiuntivi."));
        return;
    }
    if (salvaPrima) mnuSalvaItem_Click();  // its outcome is not consulted: the game starts all the same
    if (!piattaforma.startProgram(s.PercorsoSupaplex, argomenti, stato.CartellaSupaplex))
        attenzione(MessaggioSupaplexNonTrovato);
}

}  // namespace vornel
