/*
 * Builds the fixed 320 by 200 splash window, with a wait cursor and a label that covers it with
 * the splash picture.
 */
#include "app/frmStartup.h"

#include "editor/Risorse.h"

#include <QLabel>

namespace vornel {

frmStartup::frmStartup()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmStartup"));
    setWindowTitle(QString(29, QLatin1Char(' ')) + QStringLiteral("Vornel"));
    // 3645 / 15 and 1845 / 15 put it at pixel (243, 123).
    setGeometry(3645 / 15, 1845 / 15, 320, 200);
    setFixedSize(320, 200);
    setCursor(Qt::WaitCursor);
    auto* immagine = new QLabel(this);
    immagine->setPixmap(risorse::splash());
    immagine->setGeometry(0, 0, 320, 200);
}

}  // namespace vornel
