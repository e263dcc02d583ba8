#pragma once

#include "levels/RaccoltaLivelli.h"

#include <QString>

// Finding a level by its number or by a text in its record.
namespace vornel {

// The search directions, the indexes of the direction list.
enum DirezioneRicerca { DaSuccessivo = 0, DaPrecedente = 1, DalPrimo = 2, DallUltimo = 3 };

// The index visited at step `passo` (1 to 111) of a search in `direzione` from the level shown
// (`corrente`, -1 when none).
int livelloVisitato(int direzione, int corrente, int passo);

// The index a text names as a level number 1 to 111 (its leading numeric part, rounded halves
// to even); -1 when it names none.
int livelloDelNumero(const QString& testo);

// True when the text occurs as plain bytes anywhere in the 1536 bytes of the record. Without
// `esatto` an ASCII letter matches its other case; a character above 255 matches no byte.
bool contieneTesto(const Livello& livello, const QString& testo, bool esatto);

// The level the find dialog shows for a text: the level it names by number, else the first
// level in the direction's order whose record holds the text; -1 when there is none.
int trovaLivello(const RaccoltaLivelli& r, const QString& testo, int direzione, bool esatto);

}  // namespace vornel
