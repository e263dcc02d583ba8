#pragma once

#include "editor/ListaPorte.h"
#include "levels/Livello.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>

// Fixtures for the gravity-port tests: a blank level with ports and entries written byte by byte,
// and a check of the list against the record.
namespace prova {

using namespace vornel;

// The marker kept in bytes 3..5 of slot k: every step must leave them alone.
inline std::uint8_t riservato(int k, int b) { return std::uint8_t(0xA0 + 3 * k + b); }

inline void scriviVoce(Livello& l, int k, int cella, int gravita) {
    l.vocePorta(k, 0) = std::uint8_t(cella / 128);
    l.vocePorta(k, 1) = std::uint8_t((2 * cella) % 256);
    l.vocePorta(k, 2) = std::uint8_t(gravita);
}

// The blank level with marked bytes 3..5 in all 10 slots and, for each cell in order, port 13 and
// an entry of the given gravity.
inline Livello conPorte(const QList<int>& celle, int gravita = 1) {
    Livello l = LivelloVuoto();
    for (int k = 0; k < MassimoPorte; ++k)
        for (int b = 3; b < 6; ++b) l.vocePorta(k, b) = riservato(k, b);
    for (int k = 0; k < celle.size(); ++k) {
        l.scriviCella(celle[k], 13);
        scriviVoce(l, k, celle[k], gravita);
    }
    l.campo(offset::ContaPorte) = std::uint8_t(celle.size());
    return l;
}

// Entry k as the list holds it: 256 x byte 0 + byte 1 + byte 2.
inline int valoreVoce(const Livello& l, int k) {
    return 256 * l.vocePorta(k, 0) + l.vocePorta(k, 1) + l.vocePorta(k, 2);
}

// The list as the panel rebuilds it from a well-formed record.
inline ListaPorte listaDi(const Livello& l) {
    ListaPorte p;
    p.NumeroPorte = l.ContaPorte();
    for (int k = 0; k < p.NumeroPorte; ++k) p.Porte[k] = valoreVoce(l, k);
    return p;
}

inline int cellaVoce(const Livello& l, int k) {
    return (256 * l.vocePorta(k, 0) + l.vocePorta(k, 1)) / 2;
}

// Empty when the list agrees with the record (NumeroPorte is ContaPorte, within the 10 slots,
// and each entry in use holds its slot's value), else what disagrees.
inline QString fuoriPasso(const Livello& l, const ListaPorte& p) {
    if (p.NumeroPorte != std::min<int>(l.ContaPorte(), MassimoPorte))
        return QStringLiteral("NumeroPorte %1, ContaPorte %2").arg(p.NumeroPorte).arg(l.ContaPorte());
    for (int k = 0; k < p.NumeroPorte; ++k)
        if (p.Porte[k] != valoreVoce(l, k))
            return QStringLiteral("Porte(%1) %2, voce %3").arg(k).arg(p.Porte[k]).arg(valoreVoce(l, k));
    return {};
}

// Empty when bytes 3..5 of every slot still hold their markers.
inline QString riservatiToccati(const Livello& l) {
    for (int k = 0; k < MassimoPorte; ++k)
        for (int b = 3; b < 6; ++b)
            if (l.vocePorta(k, b) != riservato(k, b)) return QStringLiteral("slot %1 byte %2").arg(k).arg(b);
    return {};
}

}  // namespace prova
