/*
 * Runs the start-up: the configuration is read into a local copy, the shared state is filled from
 * it, and the main window is then built on that state and shown. Problems are reported through the
 * platform's message box, and two of the read outcomes end the start-up without a window.
 */
#include "app/Main.h"

#include "app/Configurazione.h"
#include "editor/frmVornel.h"

namespace vornel {

namespace {

void errore(Platform& p, const QString& testo, Platform::Icon icona) {
    p.messageBox(testo, QStringLiteral("Errore!"), Platform::Buttons::Ok, icona, Platform::Answer::Ok);
}

}  // namespace

std::unique_ptr<frmVornel> Main(Stato& stato, Platform& piattaforma, const QString& cartellaProgramma,
                                QWidget* schermataAvvio) {
    if (schermataAvvio) schermataAvvio->show();
    stato.CartellaProgramma = cartellaProgramma;
    if (!stato.CartellaProgramma.endsWith(QLatin1Char('/'))) stato.CartellaProgramma += QLatin1Char('/');

    Configurazione c;
    // Seeds the reader's structure with the settings already in stato, because the whole set is
    // copied back below.
    c.impostazioni = stato.impostazioni;
    const LetturaConfigurazione lettura = leggiConfigurazione(stato.CartellaProgramma, c);
    // This message does not end the start-up by itself; the outcome tested next decides that.
    if (!lettura.levels1Corrotto.isEmpty())
        errore(piattaforma, lettura.levels1Corrotto, Platform::Icon::Exclamation);
    switch (lettura.esito) {
    case LetturaConfigurazione::Esito::Corrotto:
        errore(piattaforma, MessaggioConfigurazioneCorrotta, Platform::Icon::Critical);
        return nullptr;
    case LetturaConfigurazione::Esito::ErroreCreazione:
        errore(piattaforma, testoImpossibileCreareConfigurazione(lettura.errore),
               Platform::Icon::Critical);
        return nullptr;
    case LetturaConfigurazione::Esito::Letto:
    case LetturaConfigurazione::Esito::Predefinito:
        break;
    }
    // Reached only with a usable configuration. The state is filled before the window's
    // constructor receives it.
    stato.impostazioni = c.impostazioni;
    stato.CartellaSupaplex = cartellaDi(c.impostazioni.PercorsoSupaplex);
    stato.raccolta.FileLivelli = c.FileLivelli;
    stato.recenti.voci = {c.FileLivelli, c.FileLivelli2, c.FileLivelli3};
    stato.LivelloIniziale = c.LivelloIniziale;

    auto finestra = std::make_unique<frmVornel>(stato, piattaforma);
    finestra->schermataAvvio = schermataAvvio;
    // The reader has already limited the position to screen coordinates.
    finestra->move(qRound(c.FormX / 15), qRound(c.FormY / 15));
    finestra->show();
    return finestra;
}

}  // namespace vornel
