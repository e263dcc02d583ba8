/*
 * Scans the current level's cells once for Murphy, an exit and an altered border, then weighs the
 * infotron count against the number typed. Each finding appends a line to the report, and a report
 * still equal to its heading means there was none.
 */
#include "levels/Illegale.h"

#include "levels/Numeri.h"
#include "levels/Infotroni.h"

namespace vornel {

bool Illegale(const RaccoltaLivelli& r, const QString& testoInfotroniNec, bool bordoModificabile,
              QString& a) {
    a.clear();
    if (r.LivelloCorrente < 0 || r.LivelloCorrente >= NumeroLivelli) return false;
    const Livello& livello = r.corrente();
    // The untouched blank level passes, although it has neither Murphy nor an exit.
    if (livello == LivelloVuoto()) return false;

    bool murphy = false, uscita = false, bordoIntatto = true;
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            const int c = livello.cella(x, y);
            // The product is 0 exactly when x is 0 or 59, or y is 0 or 23: (59, 5) gives 0 * 5 =
            // 0, while (58, 22) gives 58 * 22.
            const bool bordo = (x % (LarghezzaMappa - 1)) * (y % (AltezzaMappa - 1)) == 0;
            if (c == Murphy) murphy = true;
            if (!bordoModificabile && bordo && c != Muro) bordoIntatto = false;
            if (c == Uscita) uscita = true;
        }

    const Infotroni conto = contaInfotroni(livello);
    const QString intestazione =
        QStringLiteral("Irregolarità Riscontrate nel Livello Corrente:\r");
    QString rapporto = intestazione;
    const double necessari = valoreTesto(testoInfotroniNec);
    if (!murphy) rapporto += QStringLiteral("\rNESSUN Murphy Presente.");
    if (!uscita) rapporto += QStringLiteral("\rNESSUNA Uscita Presente.");
    // With 300 infotrons the text names 300 % 256 = 44; electrons count only in the next test,
    // through totale().
    if (necessari == 0 && conto.infotroni > 255)
        rapporto += QStringLiteral("\rSolo") + testoNumero(conto.infotroni % 256) +
                    QStringLiteral(" Infotroni Saranno Necessari per Completare il Livello.");
    if (necessari > 0 && necessari > conto.totale())
        rapporto += QStringLiteral("\rGli Infotroni Necessari Richiesti Potrebbero Essere Troppi.");
    if (!bordoIntatto) rapporto += QStringLiteral("\rI Bordi Sono Stati Modificati.");

    if (rapporto == intestazione) return false;
    a = rapporto;
    return true;
}

QString domandaLivello(const QString& a, const QString& riga) {
    return a + QStringLiteral("\r\r\r") + riga;
}

}  // namespace vornel
