#pragma once

#include "levels/Livello.h"

#include <QString>

// The level panel's texts and the rule that commits the infotrons-needed box.
namespace vornel {

// Infotrons, electrons and the total they are worth: "50 + 2x9  =  68", "0 + 0x9  =  0".
QString testoInfotroniTotali(const Livello& l);

struct EsitoInfotroni {
    bool rifiutato;    // beep and show the stored value again
    int valore;        // the value to store, 0 to 255, when accepted
    bool mostraTutti;  // accepted 0: the box reads "Tutti"
};

// The value typed into the box: its leading number, rounded halves to even; 0 only from "0" or
// "tutti" in any case; anything below 0 or above 255 refused.
EsitoInfotroni valutaInfotroniNecessari(const QString& testo);

inline const QString TestoTutti = QStringLiteral("Tutti");  // 0: all infotrons are needed

// The box's text for the stored value: "Tutti" for 0, else its digits.
QString testoInfotroniNecessari(const Livello& l);

}  // namespace vornel
