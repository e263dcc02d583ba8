#pragma once

#include "app/Impostazioni.h"
#include "editor/Area.h"
#include "editor/ListaPorte.h"
#include "editor/Puntatori.h"
#include "levels/FileRecenti.h"
#include "levels/RaccoltaLivelli.h"

#include <QString>

#include <array>

namespace vornel {

// The program's shared state, made once by Main and handed to the windows.
struct Stato {
    RaccoltaLivelli raccolta;
    Impostazioni impostazioni;
    FileRecenti recenti;  // entries 2 and 3 are FileLivelli2 and FileLivelli3
    QString CartellaProgramma;  // ends with the folder separator
    QString CartellaSupaplex;
    QString LivelloIniziale = QStringLiteral("000");  // "Basta!" once start-up is done

    int Puntatore = PuntatoreClessidra;
    QString Strumento, StrumentoPrecedente;
    Area area;
    int CursoreX = -1, CursoreY = -1;
    int Pulsante = 0;
    bool Selezionando = false, Spostando = false;
    AreaCopiata copia;
    int MurphyX = -1, MurphyY = -1;
    ListaPorte porte;
    bool Attesa = false;      // the paint lock, until the time of day FineAttesa (seconds)
    double FineAttesa = 0.0;
    std::array<int, 46> OggettiDaCambiare = [] {
        std::array<int, 46> a{};
        a[1] = 1;
        return a;
    }();
    int PassoAnimazione = 15, FaseSalto = 0;
    int FotogrammaAnimazione = 0;  // the logo's image counter, of the About box and the options
};

inline const QString FineAvvio = QStringLiteral("Basta!");

}  // namespace vornel
