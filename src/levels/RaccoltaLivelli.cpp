/*
 * Compares paths as plain text, ignoring case; the folder must already end with its separator.
 */
#include "levels/RaccoltaLivelli.h"

namespace vornel {

bool eCopiaSicurezza(const QString& percorso, const QString& cartellaProgramma) {
    return percorso.toUpper() == (cartellaProgramma + QStringLiteral("LEVELS.DAT")).toUpper();
}

}  // namespace vornel
