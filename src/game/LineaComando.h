#pragma once

#include "app/Impostazioni.h"

#include <QString>
#include <QStringList>

// The game's command lines with the SPFix switches. Each switch is one argument; the command line
// as text is the executable and the arguments joined by blanks, with no quoting.
namespace vornel {

// The current level (index 0..110) of the levels file `fileLivelli`: "/5", the access switch "#"
// or "&" and the profile text unchanged, "D" for debug mode, "*" and the speed unless it is
// automatic, and "!" and the file's last two characters unless they are "AT" (case counts).
QStringList argomentiLivello(const Impostazioni& s, int livelloCorrente, const QString& fileLivelli);

// A demo: ":" and its name in the game folder, "@" for fast demos, then the shared switches.
QStringList argomentiDemo(const Impostazioni& s, const QString& nomeDemo);

QString lineaComando(const QString& programma, const QStringList& argomenti);

// True when `percorso` lies in the game folder `cartella` (its first characters, case counts).
bool nellaCartella(const QString& percorso, const QString& cartella);

// True when the levels file is the game's own "LEVELS.DAT" (its last two characters "AT", case counts).
bool fileOriginale(const QString& fileLivelli);

// The paint lock's end while the demo dialog is open: beyond every time of day.
constexpr double FineAttesaAperta = 100000;

inline const QString MessaggioSupaplexNonTrovato =
    QStringLiteral("Supaplex NON Trovato.\rControllare l'Indirizzo nelle Opzioni.");

}  // namespace vornel
