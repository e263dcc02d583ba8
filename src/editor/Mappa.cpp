/*
 * Keeps the map as a persistent image and shows it when Qt asks. A Disegno pass copies tiles into
 * the image and grows a box around their cells; its destructor adds that box, in pixels, to
 * daAggiornare, which aggiorna hands to Qt and empties. A pass must therefore end before aggiorna
 * is called for its cells to be included.
 */
#include "editor/Mappa.h"

#include "editor/Risorse.h"
#include "levels/Livello.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace vornel {

namespace {
const QSize dimensioneImmagine(MargineMappaX + LarghezzaMappa * LarghezzaTessera,
                               MargineMappaY + AltezzaMappa * AltezzaTessera);
}

Mappa::Mappa(QWidget* parent)
    : QWidget(parent), immagineMappa(dimensioneImmagine, QImage::Format_ARGB32_Premultiplied) {
    immagineMappa.fill(palette().color(QPalette::Window));
    setMouseTracking(true);
    // Qt no longer erases the background, so paintEvent must fill the whole exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Mappa::Disegno::Disegno(Mappa& m) : mappa(m), copia(m.immagineMappa) {}

Mappa::Disegno::~Disegno() {
    // x2 is still -1 when the pass drew no cell of the map.
    if (x2 < 0) return;
    // One box covers the pass: tiles at (2, 1) and (4, 1) also repaint the cell between them.
    mappa.daAggiornare += QRect(MargineMappaX + x1 * LarghezzaTessera, MargineMappaY + y1 * AltezzaTessera,
                                (x2 - x1 + 1) * LarghezzaTessera, (y2 - y1 + 1) * AltezzaTessera);
}

void Mappa::Disegno::tessera(int x, int y, int t) {
    if (!sullaMappa(x, y)) return;
    copia.copia(MargineMappaX + x * LarghezzaTessera, MargineMappaY + y * AltezzaTessera, t);
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
    if (mappa.osservatore) mappa.osservatore(x, y, t);
}

void Mappa::aggiorna() {
    if (daAggiornare.isEmpty()) return;
    update(daAggiornare);
    if (osservatoreAggiorna) osservatoreAggiorna(daAggiornare);
    daAggiornare = QRegion();
}

void Mappa::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect r = e->rect();
    p.fillRect(r, palette().color(QPalette::Window));
    const QRect parte = r & immagineMappa.rect();
    if (!parte.isEmpty()) p.drawImage(parte.topLeft(), immagineMappa, parte);  // an empty source means all
}

int bitPulsanti(Qt::MouseButtons pulsanti) {
    return (pulsanti & Qt::LeftButton ? 1 : 0) | (pulsanti & Qt::RightButton ? 2 : 0) |
           (pulsanti & Qt::MiddleButton ? 4 : 0);
}

void Mappa::mousePressEvent(QMouseEvent* e) {
    if (allaPressione) allaPressione(bitPulsanti(e->button()));
}

void Mappa::mouseMoveEvent(QMouseEvent* e) {
    // A press passes the one button that changed, a move all those held: left and right together
    // give 3.
    if (alMovimento) alMovimento(bitPulsanti(e->buttons()), e->position().toPoint().x(),
                                 e->position().toPoint().y());
}

void Mappa::mouseReleaseEvent(QMouseEvent*) {
    if (alRilascio) alRilascio();
}

// The second press of a double click is no new press: one stroke, one undo point.
void Mappa::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

}  // namespace vornel
