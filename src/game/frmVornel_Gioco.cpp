// Playing the current level or a demo in the game.
#include "editor/frmVornel.h"
#include "game/LineaComando.h"
#include "levels/Demo.h"
#include "levels/Illegale.h"
#include "levels/Numeri.h"

#include <cmath>

namespace vornel {

void frmVornel::mnuSupaItem_Click() {
    RaccoltaLivelli& r = stato.raccolta;
    const Impostazioni& s = stato.impostazioni;
    // With no level selected or an empty one the command ends without a message.
    if (r.LivelloCorrente < 0 || r.corrente() == LivelloVuoto()) return;
    // True only if saving is automatic and there is something to save; the question about saving
    // further down covers the opposite setting, so the two exclude each other.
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
    // Without the extensions the argument list stays empty, so the game can only be started on its
    // own levels file: "LEVELS.DAT" passes, "LEVELS.D01" is refused.
    if (s.EstensioniSPFix) {
        argomenti = argomentiLivello(s, r.LivelloCorrente, r.FileLivelli);
    } else if (!fileOriginale(r.FileLivelli)) {
        attenzione(QStringLiteral("La Versione Originale di Supaplex NON Consente di Giocare Livelli Aggiuntivi."));
        return;
    }
    // Saving waits until every refusal above is past, so a command that is turned down does not
    // write the file.
    if (salvaPrima) mnuSalvaItem_Click();  // its outcome is not consulted: the game starts all the same
    if (!piattaforma.startProgram(s.PercorsoSupaplex, argomenti, stato.CartellaSupaplex))
        attenzione(MessaggioSupaplexNonTrovato);
}

void frmVornel::mnuDemoItem_Click() {
    const Impostazioni& s = stato.impostazioni;
    if (!s.EstensioniSPFix) {
        attenzione(QStringLiteral("La Versione Originale di Supaplex NON Consente di Visualizzare File Demo."));
        return;
    }
    Platform::FileRequest richiesta;
    richiesta.title = QStringLiteral("Vornel - Esegui un Demo");
    richiesta.fileName = stato.CartellaSupaplex + NomeFileDemo;
    richiesta.filter = FiltroDemo;
    richiesta.mustExist = true;
    // The click that closes the dialog over the map must paint nothing.
    stato.Attesa = true;
    stato.FineAttesa = FineAttesaAperta;
    const Platform::FileResult scelta = piattaforma.fileDialog(richiesta);
    // Ends the lock at a whole second: 100.4 gives 100.6 and so 101. Just before midnight 86399.7
    // rounds to 86400, which the remainder turns into 0. It precedes the cancel test because the
    // lock's end would otherwise stay beyond every time of day.
    stato.FineAttesa = std::fmod(double(arrotondaPari(piattaforma.secondsSinceMidnight() + 0.2)), 86400.0);
    ripristinaFiltro();
    if (scelta.cancelled) return;
    if (!nellaCartella(scelta.path, stato.CartellaSupaplex)) {
        attenzione(QStringLiteral("Il File Demo Selezionato NON Risiede nella Cartella di Supaplex."));
        return;
    }
    // The check above guarantees the prefix: with the folder "C:/SPX/", "C:/SPX/DEMO1.SP" becomes
    // "DEMO1.SP".
    const QString nomeDemo = scelta.path.mid(stato.CartellaSupaplex.size());
    std::optional<QByteArray> record = leggiRecordDemo(scelta.path);
    // DemoCorrotto normalises only this copy in memory; the demo file is not rewritten.
    if (!record || DemoCorrotto(*record)) {
        attenzione(MessaggioDemoCorrotto);
        return;
    }
    // If the folder cannot be entered, the program is not started; both failures give the same
    // message.
    if (!piattaforma.changeFolder(stato.CartellaSupaplex) ||
        !piattaforma.startProgram(s.PercorsoSupaplex, argomentiDemo(s, nomeDemo), stato.CartellaSupaplex))
        attenzione(MessaggioSupaplexNonTrovato);
}

}  // namespace vornel
