#pragma once

#include "app/Impostazioni.h"

#include <QString>

#include <optional>

// The options dialog's rules.
namespace vornel {

// A brush box's text as a size: its leading number made whole (halves to even) and limited to
// 1..massimo, however large, small or malformed the text.
int misuraPennello(const QString& testo, int massimo);

// OK accepts a player profile whose text reads as a number from 1 to 20.
bool profiloAccettato(const QString& testo);

// A game executable's name must end in ".EXE", in any case, and hold no control character
// ("Vornel.ini" keeps it on one line).
bool eseguibileLecito(const QString& nome);

// The filter of the executable's file dialog.
inline const QString FiltroEseguibile = QStringLiteral("Supaplex|S*.EXE");

// The SPFix extensions guessed from the executable's name: off for SUPAPLEX.EXE, on for SUPA.EXE
// and for SPFIXnn.EXE with nn above 0; nothing for any other name.
std::optional<bool> indovinaSPFix(const QString& nome);

}  // namespace vornel
