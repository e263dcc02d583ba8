#pragma once

#include <QString>

namespace vornel {

// The version line of the About box and the print sheet.
inline const QString VersioneProgramma = QStringLiteral("Versione 0.6 per Sistemi Linux");

}  // namespace vornel
