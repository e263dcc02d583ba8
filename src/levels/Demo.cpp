/*
 * Checks and normalises the 1536-byte level record at the head of a demo file. One function reads
 * the record from disk without judging its contents. The other takes such bytes, reports whether
 * they break a rule and rewrites some of them in place, so the array it was given may differ
 * afterwards.
 */
#include "levels/Demo.h"

#include "levels/CodiciOggetto.h"
#include "levels/FileRegolare.h"
#include "levels/Livello.h"

namespace vornel {

namespace {

constexpr int InizioRiservati = NumeroCelle;  // 1440 to 1443
constexpr int NumeroRiservati = 4;
constexpr int RiservatoDopoTitolo = offset::Titolo + offset::LunghezzaTitolo;  // 1469

}  // namespace

bool DemoCorrotto(QByteArray& DemoSP) {
    if (DemoSP.size() != DimensioneLivello) return true;
    const auto b = [&DemoSP](int i) { return static_cast<std::uint8_t>(DemoSP.at(i)); };
    bool corrotto = false;
    for (int i = 0; i < NumeroCelle; ++i)
        if (b(i) > UltimoOggetto) corrotto = true;
    for (int i = 0; i < NumeroRiservati; ++i) DemoSP[InizioRiservati + i] = 0;
    if (b(offset::GravitaIniziale) > 1) corrotto = true;
    DemoSP[offset::Separatore] = ' ';
    for (int i = offset::Titolo; i < RiservatoDopoTitolo; ++i)
        if (b(i) < 32 || b(i) > 96) corrotto = true;
    DemoSP[RiservatoDopoTitolo] = 0;
    // The count is reset before it bounds the loop below: a count of 255 would put the last entry
    // at 1472 + 6 * 254 = 2996, beyond the 1536 bytes.
    if (b(offset::ContaPorte) > MassimoPorte) {
        corrotto = true;
        DemoSP[offset::ContaPorte] = 0;
    }
    const int porte = b(offset::ContaPorte);
    for (int k = 0; k < porte; ++k) {
        const int e = offset::TabellaPorte + offset::DimensioneVocePorta * k;
        if (b(e + 2) > 1) corrotto = true;
        // High byte first, two bytes per cell: 0 and 122 give cell 61, column 1 of row 1.
        const int posizione = 256 * b(e) + b(e + 1);
        if (posizione % 2 != 0) corrotto = true;
        int cella = posizione / 2;  // an odd position is corrupt already
        if (cella >= NumeroCelle) {
            corrotto = true;
            // Cell 0 stands in so that the lookup below stays inside the map.
            cella = 0;
        }
        if (!ePortaGravita(b(cella))) corrotto = true;
        for (int i = 3; i < offset::DimensioneVocePorta; ++i) DemoSP[e + i] = 0;
    }
    for (int i = offset::TabellaPorte + offset::DimensioneVocePorta * porte; i < DimensioneLivello; ++i)
        DemoSP[i] = 0;
    return corrotto;
}

std::optional<QByteArray> leggiRecordDemo(const QString& percorso) {
    QFile file;
    if (!apriFileRegolare(file, percorso)) return std::nullopt;
    QByteArray record = file.read(DimensioneLivello);
    if (record.size() != DimensioneLivello) return std::nullopt;
    return record;
}

}  // namespace vornel
