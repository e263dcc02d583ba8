#pragma once

#include <QString>

namespace vornel {

// Writes a tiny DOS program (a .COM image, whatever its name) that writes its command tail,
// as DOS hands it over, into the file CODA.TXT of its current drive, then ends.
void scriviProgrammaCoda(const QString& percorso);

// Writes a native game: a shell script with the run permission that writes its arguments, each
// followed by "|", into argomenti.txt and its working folder into cartella.txt.
void scriviGiocoNativo(const QString& percorso);

bool dosboxInstallato();

// A game folder of 267 characters that holds a blank, relative to a test's folder, with its
// trailing "/": nested folders, each name well under the 255 bytes a name may have.
QString cartellaLunga();

// Runs DOSBox headless for the tests: no window, no sound, a temporary home for its settings.
void preparaDosboxSenzaSchermo(const QString& casa);

}  // namespace vornel
