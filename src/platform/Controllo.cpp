/*
 * Gives a widget the panel colour, or narrows a control's letter spacing in steps of 2% down to
 * 80% until its text fits; each function works alone.
 */
#include "platform/Controllo.h"

namespace vornel {

void coloraSfondo(QWidget* finestra) {
    QPalette colori = finestra->palette();
    colori.setColor(QPalette::Window, QColor(140, 195, 189));
    finestra->setPalette(colori);
    finestra->setAutoFillBackground(true);
}

void adattaTesto(QWidget* c) {
    QFont carattere = c->font();
    for (int percento = 98; percento >= 80 && c->sizeHint().width() > c->width(); percento -= 2) {
        carattere.setLetterSpacing(QFont::PercentageSpacing, percento);
        c->setFont(carattere);
    }
}

}  // namespace vornel
