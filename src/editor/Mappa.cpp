#include "editor/Mappa.h"

#include "editor/Risorse.h"
#include "levels/Livello.h"

#include <QMouseEvent>
#include <QPainter>

namespace vornel {

namespace {
const QSize dimensioneImmagine(MargineMappaX + LarghezzaMappa * LarghezzaTessera,
                               MargineMappaY + AltezzaMappa * AltezzaTessera);
}

Mappa::Mappa(QWidget* parent)
    : QWidget(parent), immagineMappa(dimensioneImmagine, QImage::Format_ARGB32_Premultiplied) {
    immagineMappa.fill(palette().color(QPalette::Window));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Mappa::disegnaTessera(int x, int y, int tessera) {
    if (!sullaMappa(x, y)) return;
    risorse::copiaTessera(immagineMappa, QPoint(MargineMappaX + x * LarghezzaTessera,
                                                MargineMappaY + y * AltezzaTessera), tessera);
    if (osservatore) osservatore(x, y, tessera);
}

void Mappa::aggiorna() { update(QRect(QPoint(0, 0), dimensioneImmagine)); }

void Mappa::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), palette().color(QPalette::Window));
    p.drawImage(QPoint(0, 0), immagineMappa);
}

int bitPulsanti(Qt::MouseButtons pulsanti) {
    return (pulsanti & Qt::LeftButton ? 1 : 0) | (pulsanti & Qt::RightButton ? 2 : 0) |
           (pulsanti & Qt::MiddleButton ? 4 : 0);
}

void Mappa::mousePressEvent(QMouseEvent* e) {
    if (allaPressione) allaPressione(bitPulsanti(e->button()));
}

void Mappa::mouseMoveEvent(QMouseEvent* e) {
    if (alMovimento) alMovimento(bitPulsanti(e->buttons()), e->position().toPoint().x(),
                                 e->position().toPoint().y());
}

void Mappa::mouseReleaseEvent(QMouseEvent*) {
    if (alRilascio) alRilascio();
}

// The second press of a double click is no new press: one stroke, one undo point.
void Mappa::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

}  // namespace vornel
