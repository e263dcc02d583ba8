/*
 * Builds the infotron texts of the level panel and checks the number typed for the infotrons
 * needed, where 0 stands for all of them.
 */
#include "editor/RegolePannello.h"

#include "levels/Numeri.h"
#include "levels/Infotroni.h"

namespace vornel {

namespace {

constexpr int MassimoInfotroni = 255;

}  // namespace

QString testoInfotroniTotali(const Livello& l) {
    const Infotroni conto = contaInfotroni(l);
    const QString testo = testoNumero(conto.infotroni) + QStringLiteral(" +") + testoNumero(conto.elettroni) +
                          QStringLiteral("x9  = ") + testoNumero(conto.totale());
    // Drops the blank that testoNumero puts before the first number.
    return testo.mid(1);
}

EsitoInfotroni valutaInfotroniNecessari(const QString& testo) {
    const long long n = arrotondaPari(valoreTesto(testo));
    const bool zeroLecito =
        testo == QLatin1String("0") || testo.compare(TestoTutti, Qt::CaseInsensitive) == 0;
    // The test follows the rounding, so "0.4" becomes 0 and is refused, as is "255.5", which
    // becomes 256.
    if ((n == 0 && !zeroLecito) || n < 0 || n > MassimoInfotroni) return {true, 0, false};
    return {false, static_cast<int>(n), n == 0};
}

QString testoInfotroniNecessari(const Livello& l) {
    const int n = l.InfotroniNecessari();
    return n == 0 ? TestoTutti : QString::number(n);
}

}  // namespace vornel
