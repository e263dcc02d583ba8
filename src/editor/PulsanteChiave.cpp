#include "editor/PulsanteChiave.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace vornel {

void PulsanteChiave::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionToolButton opzioni;
    initStyleOption(&opzioni);
    const bool incassato = isDown() || isChecked();
    const QRect r = rect();
    // A one-pixel frame: `sopra` on the top and left edges, `sotto` on the bottom and right ones.
    auto cornice = [&](QPalette::ColorRole sopra, QPalette::ColorRole sotto) {
        pittore.setPen(palette().color(sopra));
        pittore.drawLine(r.topLeft(), r.topRight());
        pittore.drawLine(r.topLeft(), r.bottomLeft());
        pittore.setPen(palette().color(sotto));
        pittore.drawLine(r.bottomLeft() + QPoint(1, 0), r.bottomRight());
        pittore.drawLine(r.topRight() + QPoint(0, 1), r.bottomRight());
    };
    if (incassato) {
        pittore.fillRect(r, palette().color(QPalette::Mid));
        cornice(QPalette::Shadow, QPalette::Light);
    } else if (isEnabled() && (opzioni.state & QStyle::State_MouseOver)) {
        cornice(QPalette::Light, QPalette::Shadow);
    }
    // The picture and caption where the style places them on a released button; the shift of a
    // pressed one is ours alone.
    const int bordo = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzioni, this);
    opzioni.rect = r.adjusted(bordo, bordo, -bordo, -bordo).translated(incassato ? QPoint(1, 1) : QPoint());
    opzioni.state &= ~(QStyle::State_Sunken | QStyle::State_On);
    pittore.drawControl(QStyle::CE_ToolButtonLabel, opzioni);
}

}  // namespace vornel
