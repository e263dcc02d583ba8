/*
 * Finds a level by number or by text. trovaLivello tries the text as a level number first; failing
 * that, it visits all 111 records in the order livelloVisitato gives and stops at the first whose
 * bytes contain the text.
 */
#include "levels/Trova.h"

#include "levels/Numeri.h"

#include <algorithm>

namespace vornel {

namespace {

// The % operator keeps the sign of a negative number, so 111 is added: -1 becomes 110.
int modulo(int n) { return (n % NumeroLivelli + NumeroLivelli) % NumeroLivelli; }

std::uint8_t minuscola(std::uint8_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

}  // namespace

int livelloVisitato(int direzione, int corrente, int passo) {
    switch (direzione) {
    // Step 111 comes back to the level shown, which is therefore tried last.
    case DaSuccessivo: return modulo(corrente + passo);
    case DaPrecedente: return modulo(corrente - passo);
    case DalPrimo: return passo - 1;
    default: return NumeroLivelli - passo;
    }
}

int livelloDelNumero(const QString& testo) {
    const double numero = valoreTesto(testo);
    // Checking the range before rounding keeps the index within 0 to 110; "2.5" gives 1.5, which
    // rounds to index 2.
    if (numero < 1 || numero > NumeroLivelli) return -1;
    return static_cast<int>(arrotondaPari(numero - 1));
}

bool contieneTesto(const Livello& livello, const QString& testo, bool esatto) {
    QByteArray cercato;
    cercato.reserve(testo.size());
    for (const QChar c : testo) {
        // Each character must fit in one byte to be compared with the record.
        if (c.unicode() > 255) return false;
        cercato += static_cast<char>(c.unicode());
    }
    const auto uguali = [esatto](std::uint8_t a, char b) {
        const auto c = static_cast<std::uint8_t>(b);
        return esatto ? a == c : minuscola(a) == minuscola(c);
    };
    // An empty text is found at once.
    return std::search(livello.byte.begin(), livello.byte.end(), cercato.begin(), cercato.end(),
                       uguali) != livello.byte.end();
}

int trovaLivello(const RaccoltaLivelli& r, const QString& testo, int direzione, bool esatto) {
    const int numero = livelloDelNumero(testo);
    // A text such as "12abc" selects index 11 without any text search.
    if (numero >= 0) return numero;
    for (int passo = 1; passo <= NumeroLivelli; ++passo) {
        const int n = livelloVisitato(direzione, r.LivelloCorrente, passo);
        if (contieneTesto(r.Livelli[static_cast<std::size_t>(n)], testo, esatto)) return n;
    }
    return -1;
}

}  // namespace vornel
