#pragma once

#include "levels/RaccoltaLivelli.h"

#include <QString>

namespace vornel {

// The final lines of the level-check question, one per caller.
inline const QString DomandaCambiaLivello =
    QStringLiteral("Si Desidera Ancora Cambiare il Livello Corrente?");
inline const QString DomandaEsportaLivelli =
    QStringLiteral("Si Desidera Ancora Esportare i Livelli?");
inline const QString DomandaUscire = QStringLiteral("Si Desidera Ancora Uscire da Vornel?");
inline const QString DomandaProvaLivello =
    QStringLiteral("Si Desidera Ancora Provare il Livello Corrente?");
inline const QString DomandaStampaLivello =
    QStringLiteral("Si Desidera Ancora Stampare il Livello Corrente?");

// The level check of the current level: false with `a` empty, or true with the report in `a`.
// The number needed is read from the infotrons box's text, not from the record.
bool Illegale(const RaccoltaLivelli& r, const QString& testoInfotroniNec, bool bordoModificabile,
              QString& a);

// The question text: the report, three carriage returns, the caller's question line.
QString domandaLivello(const QString& a, const QString& riga);

}  // namespace vornel
