#pragma once

#include "levels/Livello.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace vornel {

struct LetturaLivelli {
    enum class Esito { Ok, LunghezzaErrata, ErroreApertura } esito = Esito::Ok;
    QString errore;                              // the system's text for ErroreApertura
    std::array<Livello, NumeroLivelli> livelli{};  // valid only for Ok
};

// Checks the length without opening the file, then reads the 111 records as they are.
// A missing file gives ErroreApertura; anything but a regular file (a FIFO, a device, a folder)
// LunghezzaErrata, without waiting on it.
LetturaLivelli leggiFileLivelli(const QString& percorso);

// The level list file beside a levels file: the path less its last 5 characters, then ".LST"
// when it ends in "DAT" (case counts), else ".L" and its last 2 characters.
QString percorsoFileLista(const QString& fileLivelli);

// 111 lines, each the level's list text followed by a line feed alone.
QByteArray contenutoFileLista(const std::array<Livello, NumeroLivelli>& livelli);

struct ScritturaLivelli {
    bool ok = false;
    QString fileFallito;  // the levels file or the level list file
    QString errore;       // the system's text
};

// Writes the levels file, then its level list file; each replaces the old one only when
// complete, so a failed write leaves the previous file intact.
ScritturaLivelli scriviFileLivelli(const QString& percorso,
                                   const std::array<Livello, NumeroLivelli>& livelli);

// Writes `dati` through a temporary file in the same folder that replaces `percorso` only
// once complete; on failure `errore` gets the system's text and the old file is untouched.
bool scriviFileIntero(const QString& percorso, const QByteArray& dati, QString& errore);

// The file dialog's standing filter for levels files, with its second entry selected, and the
// open command's filter while the SPFix extensions are off.
inline const QString FiltroLivelli =
    QStringLiteral("Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??");
constexpr int IndiceFiltroLivelli = 2;
inline const QString FiltroLivelliOriginali = QStringLiteral("Livelli di Supaplex|LEVELS.DAT");
// The export dialog's initial name pattern, in the program folder, while no file was loaded.
inline const QString NomeFileEsporta = QStringLiteral("LEVELS.D??");

// Messages of the levels-file operations.
QString testoFileCorrotto(const QString& percorso);
QString testoImpossibileAprire(const QString& percorso, const QString& errore);
QString testoErroreCreazione(const QString& percorso, const QString& errore);

}  // namespace vornel
