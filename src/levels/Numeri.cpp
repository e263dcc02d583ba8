/*
 * Reads numbers from the start of free text, rounds them and formats whole numbers. valoreTesto
 * first measures the numeric prefix by hand and passes only that part to Qt's conversion, which
 * would reject a text with other characters after the number.
 */
#include "levels/Numeri.h"

#include <cmath>

namespace vornel {

namespace {

// Length of the numeric prefix starting at `inizio`, 0 when there is none.
int lunghezzaNumero(const QString& t, int inizio) {
    int i = inizio;
    const int n = t.size();
    auto cifra = [&](int k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    int cifreIntere = 0;
    while (cifra(i)) { ++i; ++cifreIntere; }
    int cifreDecimali = 0;
    if (i < n && t[i] == u'.') {
        int j = i + 1;
        while (cifra(j)) { ++j; ++cifreDecimali; }
        // The point is taken only when a digit stands on either side: "5." and ".5" count, a lone
        // "." does not.
        if (cifreIntere + cifreDecimali > 0) i = j;
    }
    if (cifreIntere + cifreDecimali == 0) return 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        int j = i + 1;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) ++j;
        // An exponent needs at least one digit; "12e+" stops after "12" and still gives 12.
        if (cifra(j)) {
            while (cifra(j)) ++j;
            i = j;
        }
    }
    return i - inizio;
}

int primoNonBlank(const QString& t) {
    int i = 0;
    while (i < t.size() && (t[i] == u' ' || t[i] == u'\t')) ++i;
    return i;
}

}  // namespace

double valoreTesto(const QString& testo) {
    const int inizio = primoNonBlank(testo);
    const int lunghezza = lunghezzaNumero(testo, inizio);
    if (lunghezza == 0) return 0.0;
    bool ok = false;
    const double v = testo.mid(inizio, lunghezza).toDouble(&ok);
    // A value too large for a double, such as "1e999", gives 0 instead of infinity.
    return ok && std::isfinite(v) ? v : 0.0;
}

long long arrotondaPari(double valore) {
    if (!std::isfinite(valore)) return 0;
    // Clamped before the cast, because converting a double outside the range of long long is
    // undefined.
    if (valore > 9.0e18) return 9000000000000000000LL;
    if (valore < -9.0e18) return -9000000000000000000LL;
    return static_cast<long long>(std::nearbyint(valore));  // default rounding: halves to even
}

QString testoNumero(long long valore) {
    return valore >= 0 ? QStringLiteral(" ") + QString::number(valore) : QString::number(valore);
}

QString cifre(long long valore, int larghezza) {
    return QStringLiteral("%1").arg(valore, larghezza, 10, QLatin1Char('0'));
}

}  // namespace vornel
