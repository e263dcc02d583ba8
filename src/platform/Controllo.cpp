#include "platform/Controllo.h"

namespace vornel {

void coloraSfondo(QWidget* finestra) {
    QPalette colori = finestra->palette();
    colori.setColor(QPalette::Window, QColor(140, 195, 189));
    finestra->setPalette(colori);
    finestra->setAutoFillBackground(true);
}

}  // namespace vornel
