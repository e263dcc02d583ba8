#pragma once

#include <QString>

namespace vornel {

constexpr int LarghezzaMassimaPennello = 119;
constexpr int AltezzaMassimaPennello = 47;

// The option store, with the start-up defaults. Everyone reads it at the time of use.
struct Impostazioni {
    QString PercorsoSupaplex;           // the game executable, or empty
    bool EstensioniSPFix = true;        // the committed SPFix flag
    bool AccessoTotale = true;          // false: the player profile Giocatore
    bool ModalitaDebug = true;
    bool DemoVeloce = false;
    bool VelocitaAutomatica = false;
    bool SalvaPrimaDiAvviare = false;
    bool BordoModificabile = false;
    QString Giocatore = QStringLiteral("1");  // the profile box's text, 1 to 20
    int Velocita = 0;                   // 0 (fastest) to 10
    int LarghezzaPennello = 1;          // 1 to 119
    int AltezzaPennello = 1;            // 1 to 47

    bool operator==(const Impostazioni&) const = default;
};

// The game folder: the path up to and including its last folder separator, or empty.
QString cartellaDi(const QString& percorso);

}  // namespace vornel
