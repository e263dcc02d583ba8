/*
 * Reads the texts of the options dialog by fixed rules, giving a brush size, a verdict on profile
 * and executable name, or a guess at the SPFix switch.
 */
#include "game/Opzioni.h"

#include "app/CaratteriControllo.h"
#include "levels/Numeri.h"

#include <algorithm>

namespace vornel {

int misuraPennello(const QString& testo, int massimo) {
    // Rounding comes before the limits, so "0.4" becomes 0 and then 1.
    return int(std::clamp(arrotondaPari(valoreTesto(testo)), 1LL, (long long)massimo));
}

bool profiloAccettato(const QString& testo) {
    const double profilo = valoreTesto(testo);
    return profilo >= 1 && profilo <= 20;
}

bool eseguibileLecito(const QString& nome) {
    return nome.right(4).toUpper() == QStringLiteral(".EXE") && !contieneControlli(nome);
}

std::optional<bool> indovinaSPFix(const QString& nome) {
    const QString n = nome.toUpper();
    if (n.endsWith(QStringLiteral("SUPAPLEX.EXE"))) return false;
    if (n.endsWith(QStringLiteral("SUPA.EXE"))) return true;
    // Eleven characters are the length of "SPFIX63.EXE", which gives 63 and so true; "SPFIX00.EXE"
    // gives no guess.
    const QString coda = n.right(11);
    if (coda.startsWith(QStringLiteral("SPFIX")) && valoreTesto(coda.mid(5, 2)) > 0) return true;
    return std::nullopt;
}

}  // namespace vornel
