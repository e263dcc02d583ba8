#pragma once

#include <QString>

namespace vornel {

// Writes a tiny DOS program (a .COM image, whatever its name) that writes its command tail,
// as DOS hands it over, into the file CODA.TXT of its current drive, then ends.
void scriviProgrammaCoda(const QString& percorso);

// Runs DOSBox headless for the tests: no window, no sound, a temporary home for its settings.
void preparaDosboxSenzaSchermo(const QString& casa);

}  // namespace vornel
