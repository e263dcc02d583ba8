/*
 * Creates the application, platform, state and splash window, passes them to the start-up routine
 * and runs the event loop.
 */
#include "app/Lingua.h"
#include "app/Main.h"
#include "app/frmStartup.h"
#include "editor/frmVornel.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vornel::impostaLinguaECaratteri(app);
    vornel::QtPlatform piattaforma;
    vornel::Stato stato;
    vornel::frmStartup avvio;
    // Declared last, so the window is destroyed before the state and platform it was given.
    const auto finestra = vornel::Main(stato, piattaforma, QCoreApplication::applicationDirPath(), &avvio);
    if (!finestra) return 0;
    return app.exec();
}
