#pragma once

#include <QString>

namespace vornel {

// The program's version line, as the About box and the print sheet show it.
inline const QString VersioneVornel = QStringLiteral("Versione 0.6 per Sistemi Linux");

}  // namespace vornel
