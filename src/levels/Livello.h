#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// The level record in the game's own layout, and the collection of a levels file.
namespace vornel {

constexpr int LarghezzaMappa = 60;
constexpr int AltezzaMappa = 24;
constexpr int NumeroCelle = LarghezzaMappa * AltezzaMappa;  // 1440
constexpr int DimensioneLivello = 1536;
constexpr int NumeroLivelli = 111;
constexpr int DimensioneFileLivelli = NumeroLivelli * DimensioneLivello;  // 170496
constexpr int MassimoPorte = 10;
constexpr int LunghezzaVoceLivello = 27;

// Byte offsets of the record's fields.
namespace offset {
constexpr int Celle = 0;
constexpr int GravitaIniziale = 1444;
constexpr int Separatore = 1445;
constexpr int Titolo = 1446;
constexpr int LunghezzaTitolo = 23;
constexpr int InfotroniNecessari = 1470;
constexpr int ContaPorte = 1471;
constexpr int TabellaPorte = 1472;
constexpr int DimensioneVocePorta = 6;
}  // namespace offset

inline int indiceCella(int x, int y) { return LarghezzaMappa * y + x; }
inline bool sullaMappa(int x, int y) {
    return x >= 0 && x < LarghezzaMappa && y >= 0 && y < AltezzaMappa;
}

// One level: 1536 bytes, never more or fewer. Loaded records are taken unchecked.
struct Livello {
    std::array<std::uint8_t, DimensioneLivello> byte{};

    std::uint8_t cella(int indice) const { return byte[static_cast<std::size_t>(indice)]; }
    std::uint8_t cella(int x, int y) const { return cella(indiceCella(x, y)); }
    void scriviCella(int indice, std::uint8_t codice) { byte[static_cast<std::size_t>(indice)] = codice; }

    std::uint8_t& campo(int posizione) { return byte[static_cast<std::size_t>(posizione)]; }
    std::uint8_t campo(int posizione) const { return byte[static_cast<std::size_t>(posizione)]; }

    std::uint8_t GravitaIniziale() const { return campo(offset::GravitaIniziale); }
    std::uint8_t InfotroniNecessari() const { return campo(offset::InfotroniNecessari); }
    std::uint8_t ContaPorte() const { return campo(offset::ContaPorte); }
    QByteArray Titolo() const;
    void scriviTitolo(const QByteArray& titolo);  // its first 23 bytes

    // Byte `b` (0..5) of gravity-port entry `k` (0..9): the VocePorta layout.
    std::uint8_t& vocePorta(int k, int b) {
        return campo(offset::TabellaPorte + offset::DimensioneVocePorta * k + b);
    }
    std::uint8_t vocePorta(int k, int b) const {
        return campo(offset::TabellaPorte + offset::DimensioneVocePorta * k + b);
    }

    QByteArray comeBytes() const;
    static Livello daBytes(const char* dati);  // reads exactly DimensioneLivello bytes

    bool operator==(const Livello&) const = default;
};

// The blank level: walls around an empty field, gravity off, a title of 23 "-", no ports.
const Livello& LivelloVuoto();

// The 27-character list text of the level at `indice`: "001" and bytes 1445..1468.
QByteArray VoceLivello(const Livello& livello, int indice);

}  // namespace vornel
