#pragma once

#include "app/Impostazioni.h"
#include "editor/ListaPorte.h"
#include "levels/FileRecenti.h"
#include "levels/RaccoltaLivelli.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace vornel {

// The one rectangle of cells that is the selection and the paste preview.
struct Area {
    int AreaX1 = 0, AreaX2 = LarghezzaMappa - 1, AreaY1 = 0, AreaY2 = AltezzaMappa - 1;
    int VecchiaX1 = 0, VecchiaX2 = LarghezzaMappa - 1, VecchiaY1 = 0, VecchiaY2 = AltezzaMappa - 1;
    int ModoArea = 0;  // 0 hidden, 54 selection, 108 paste preview (also the framed tiles' offset)
    int TrascinaX = 0, TrascinaY = 0;

    void ricordaVecchia() {
        VecchiaX1 = AreaX1;
        VecchiaX2 = AreaX2;
        VecchiaY1 = AreaY1;
        VecchiaY2 = AreaY2;
    }
};

constexpr int ModoSelezione = 54;
constexpr int ModoAnteprima = 108;

// The clipboard: bytes by row and column; bit 7 of a gravity port marks gravity on.
struct AreaCopiata {
    std::array<std::array<std::uint8_t, 60>, 60> Copia{};
    int LarghezzaCopia = -1, AltezzaCopia = -1;

    // The byte at (riga, colonna) when it lies inside the copied block.
    std::optional<std::uint8_t> cella(int riga, int colonna) const {
        if (riga < 0 || colonna < 0 || riga >= std::min(AltezzaCopia, int(Copia.size())) ||
            colonna >= std::min(LarghezzaCopia, int(Copia[0].size())))
            return std::nullopt;
        return Copia[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
    }
};

// The program's shared state, made once by Main and handed to the windows.
struct Stato {
    RaccoltaLivelli raccolta;
    Impostazioni impostazioni;
    FileRecenti recenti;  // entries 2 and 3 are FileLivelli2 and FileLivelli3
    QString CartellaProgramma;  // ends with the folder separator
    QString CartellaSupaplex;
    QString LivelloIniziale = QStringLiteral("000");  // "Basta!" once start-up is done

    int Puntatore = 11;
    QString Strumento, StrumentoPrecedente;
    Area area;
    int CursoreX = -1, CursoreY = -1;
    int Pulsante = 0;
    bool Selezionando = false, Spostando = false;
    AreaCopiata copia;
    int MurphyX = -1, MurphyY = -1;
    ListaPorte porte;
    bool Attesa = false;
    double FineAttesa = 0.0;
    std::array<int, 46> OggettiDaCambiare = [] {
        std::array<int, 46> a{};
        a[1] = 1;
        return a;
    }();
    int PassoAnimazione = 15, FaseSalto = 0;
};

inline const QString FineAvvio = QStringLiteral("Basta!");

}  // namespace vornel
