#include "editor/RegolePannello.h"

#include "app/Numeri.h"
#include "levels/CodiciOggetto.h"

namespace vornel {

namespace {

constexpr int ValoreElettrone = 9;
constexpr int MassimoInfotroni = 255;

const QString Tutti = QStringLiteral("Tutti");

}  // namespace

QString testoInfotroniTotali(const Livello& l) {
    int infotroni = 0, elettroni = 0;
    for (int c = 0; c < NumeroCelle; ++c) {
        infotroni += l.cella(c) == Infotrone;
        elettroni += l.cella(c) == Elettrone;
    }
    const QString testo = testoNumero(infotroni) + QStringLiteral(" +") + testoNumero(elettroni) +
                          QStringLiteral("x9  = ") +
                          testoNumero(infotroni + ValoreElettrone * elettroni);
    return testo.mid(1);
}

EsitoInfotroni valutaInfotroniNecessari(const QString& testo) {
    const long long n = arrotondaPari(valoreTesto(testo));
    const bool zeroLecito =
        testo == QLatin1String("0") || testo.compare(Tutti, Qt::CaseInsensitive) == 0;
    if ((n == 0 && !zeroLecito) || n < 0 || n > MassimoInfotroni) return {true, 0, false};
    return {false, static_cast<int>(n), n == 0};
}

QString testoInfotroniNecessari(const Livello& l) {
    const int n = l.InfotroniNecessari();
    return n == 0 ? Tutti : QString::number(n);
}

}  // namespace vornel
