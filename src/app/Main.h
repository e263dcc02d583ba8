#pragma once

#include "app/Stato.h"
#include "platform/Platform.h"

#include <QString>

#include <memory>

class QWidget;

namespace vornel {

class frmVornel;

// The start-up order: the program folder, the configuration file, the main window. Returns the
// shown main window, or nothing when the program must end (a bad configuration file).
std::unique_ptr<frmVornel> Main(Stato& stato, Platform& piattaforma, const QString& cartellaProgramma,
                                QWidget* schermataAvvio);

}  // namespace vornel
