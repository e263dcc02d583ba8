/*
 * Copies level records to and from raw bytes, cuts out the title and list text by fixed offsets,
 * and builds the blank level. Contents are copied as they are, without any check.
 */
#include "levels/Livello.h"

#include <algorithm>
#include <cstring>

namespace vornel {

QByteArray Livello::comeBytes() const {
    return QByteArray(reinterpret_cast<const char*>(byte.data()), DimensioneLivello);
}

Livello Livello::daBytes(const char* dati) {
    Livello l;
    std::memcpy(l.byte.data(), dati, DimensioneLivello);
    return l;
}

QByteArray Livello::Titolo() const {
    return QByteArray(reinterpret_cast<const char*>(byte.data()) + offset::Titolo, offset::LunghezzaTitolo);
}

void Livello::scriviTitolo(const QByteArray& titolo) {
    // Copies at most 23 bytes; a shorter title leaves the remaining bytes of the field as they
    // were.
    std::copy_n(titolo.constData(), std::min<qsizetype>(titolo.size(), offset::LunghezzaTitolo),
                byte.begin() + offset::Titolo);
}

namespace {

Livello costruisciVuoto() {
    Livello l;  // all zero
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x)
            if (x == 0 || x == LarghezzaMappa - 1 || y == 0 || y == AltezzaMappa - 1)
                l.scriviCella(indiceCella(x, y), 6);
    l.campo(offset::Separatore) = ' ';
    std::fill_n(l.byte.begin() + offset::Titolo, offset::LunghezzaTitolo, '-');
    return l;
}

}  // namespace

const Livello& LivelloVuoto() {
    // Built on the first call, then shared by reference with every later caller.
    static const Livello vuoto = costruisciVuoto();
    return vuoto;
}

QByteArray VoceLivello(const Livello& livello, int indice) {
    QByteArray testo = QByteArray::number(indice + 1).rightJustified(3, '0');
    // The separator at 1445 directly precedes the title at 1446, so one run of 24 bytes follows
    // the three digits and makes 27.
    testo.append(reinterpret_cast<const char*>(livello.byte.data()) + offset::Separatore,
                 1 + offset::LunghezzaTitolo);
    return testo;
}

}  // namespace vornel
