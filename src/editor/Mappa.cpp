#include "editor/Mappa.h"

#include "editor/Risorse.h"
#include "levels/Livello.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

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

Mappa::Disegno::Disegno(Mappa& m)
    : mappa(m),
      primaRiga(m.immagineMappa.bits()),  // detaches the image once, should a copy share it
      passo(m.immagineMappa.bytesPerLine()),
      striscia{risorse::striscia().constBits(), risorse::striscia().bytesPerLine()},
      sconosciuta{risorse::tesseraSconosciuta().constBits(), risorse::tesseraSconosciuta().bytesPerLine()} {}

Mappa::Disegno::~Disegno() {
    if (x2 < 0) return;
    mappa.daAggiornare += QRect(MargineMappaX + x1 * LarghezzaTessera, MargineMappaY + y1 * AltezzaTessera,
                                (x2 - x1 + 1) * LarghezzaTessera, (y2 - y1 + 1) * AltezzaTessera);
}

void Mappa::Disegno::tessera(int x, int y, int t) {
    if (!sullaMappa(x, y)) return;
    constexpr qsizetype Pixel = sizeof(quint32);
    const bool nota = t >= 0 && t < NumeroTessere;
    const uchar* da = nota ? striscia.prima + t * LarghezzaTessera * Pixel : sconosciuta.prima;
    const qsizetype passoDa = nota ? striscia.passo : sconosciuta.passo;
    const qsizetype passoA = passo;  // a local, so that the byte copies need not reload it
    uchar* a = primaRiga + (MargineMappaY + y * AltezzaTessera) * passoA +
               (MargineMappaX + x * LarghezzaTessera) * Pixel;
    for (int riga = 0; riga < AltezzaTessera; ++riga, a += passoA, da += passoDa)
        std::memcpy(a, da, LarghezzaTessera * Pixel);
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
    if (alMovimento) alMovimento(bitPulsanti(e->buttons()), e->position().toPoint().x(),
                                 e->position().toPoint().y());
}

void Mappa::mouseReleaseEvent(QMouseEvent*) {
    if (alRilascio) alRilascio();
}

// The second press of a double click is no new press: one stroke, one undo point.
void Mappa::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

}  // namespace vornel
