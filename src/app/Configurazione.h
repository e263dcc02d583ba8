#pragma once

#include "app/Impostazioni.h"

#include <QByteArray>
#include <QString>

namespace vornel {

struct Stato;

inline const QString NomeConfigurazione = QStringLiteral("Vornel.ini");
inline const QString MessaggioConfigurazioneCorrotta =
    QStringLiteral("Vornel.ini (File di Configurazione) Corrotto.");
inline const QString MessaggioImpossibileCreareConfigurazione =
    QStringLiteral("Impossibile Creare Vornel.ini (File di Configurazione):");

// What "Vornel.ini" carries besides the option store.
struct Configurazione {
    Impostazioni impostazioni;
    QString FileLivelli, FileLivelli2, FileLivelli3;
    double FormX = 30, FormY = 405;  // twips, as read, within the position limit
    QString LivelloIniziale = QStringLiteral("000");
};

// A window edge in twips read from the file is held within this limit, so that it fits a screen
// coordinate and the number written back reads back.
constexpr double LimitePosizione = 1.0e9;
double limitaPosizione(double twips);

// The start-up probe of a levels file named in the configuration: true only for an existing
// regular file of the levels-file length. Deletes the file only when it is a regular file of
// length 0.
bool sondaFileLivelli(const QString& percorso);

struct LetturaConfigurazione {
    enum class Esito { Letto, Predefinito, Corrotto, ErroreCreazione } esito = Esito::Letto;
    QString errore;           // the system's text for ErroreCreazione
    QString levels1Corrotto;  // "File <path> Corrotto." when the Levels1 file failed the probe
};

// Reads cartellaProgramma + "Vornel.ini" into `c` (which holds the defaults), checking every
// line in order. When the file cannot be opened the default file is written; a malformed file,
// or something other than a regular file under its name (a FIFO), is Corrotto and left as it is.
LetturaConfigurazione leggiConfigurazione(const QString& cartellaProgramma, Configurazione& c);

// The ten lines every writer writes, each ending with CR LF, in the system 8-bit encoding.
QByteArray testoConfigurazione(const Configurazione& c, int livelloCorrente);

bool scriviConfigurazione(const QString& cartellaProgramma, const Configurazione& c,
                          int livelloCorrente, QString& errore);

// What the program writes into "Vornel.ini": the option store, the recent levels files and the
// main window's position in twips.
Configurazione configurazioneDi(const Stato& stato, double formX, double formY);

// What the options dialog takes back from "Vornel.ini": the option store (with the committed SPFix
// flag), the dialog's SPFix box and the committed game folder.
struct OpzioniRilette {
    Impostazioni impostazioni;
    bool chkSPFix = true;
    QString CartellaSupaplex;
};

// Reads lines 2, 6 and 7 of cartellaProgramma + "Vornel.ini" back by position, without the
// start-up checks, into `o` value by value. False, with the reason in `errore`, when the file
// cannot be read or is not a regular file, a line is missing or a value lies outside its
// control's range; the values read before stay in `o`.
bool rileggiOpzioni(const QString& cartellaProgramma, OpzioniRilette& o, QString& errore);

// The messages of a failed creation and a failed reading: the fixed text, two carriage
// returns, the system's text.
QString testoImpossibileCreareConfigurazione(const QString& errore);
QString testoImpossibileAprireConfigurazione(const QString& errore);

}  // namespace vornel
