#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>

namespace vornel {

// The middle value of nine or any odd number of measures.
template <typename T, std::size_t N> T mediana(std::array<T, N> valori) {
    std::sort(valori.begin(), valori.end());
    return valori[N / 2];
}

// The medians over nine rounds of one call of `a` and of `b`, in microseconds. Each round times
// `volte` calls of each, one after the other, so that both see the machine in the same state;
// `pausa`, untimed, runs before each timing.
template <typename A, typename B, typename P = void (*)()>
std::pair<double, double> medianeAffiancate(int volte, A a, B b, P pausa = [] {}) {
    constexpr int Giri = 9;
    std::array<double, Giri> tempiA{}, tempiB{};
    const auto misura = [volte, &pausa](auto& f) {
        pausa();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < volte; ++i) f();
        return static_cast<double>(t.nsecsElapsed()) / 1000.0 / volte;
    };
    for (int g = 0; g < Giri; ++g) {
        tempiA[g] = misura(a);
        tempiB[g] = misura(b);
    }
    return {mediana(tempiA), mediana(tempiB)};
}

// One goal line: the two times, their ratio and whether it is within the goal, said plainly.
inline void esito(const char* misure, double a, double b, int cifre, double obiettivo) {
    const double rapporto = a / b;
    const bool raggiunto = rapporto <= obiettivo;
    const QByteArray riga = QStringLiteral("%1: %2 us contro %3 us, rapporto %4 (obiettivo al piu' %5): %6")
                                .arg(QLatin1String(misure))
                                .arg(a, 0, 'f', 1)
                                .arg(b, 0, 'f', 1)
                                .arg(rapporto, 0, 'f', cifre)
                                .arg(obiettivo)
                                .arg(raggiunto ? QStringLiteral("obiettivo raggiunto")
                                               : QStringLiteral("OBIETTIVO MANCATO"))
                                .toUtf8();
    if (raggiunto) qInfo("%s", riga.constData());
    else qWarning("%s", riga.constData());
}

}  // namespace vornel
