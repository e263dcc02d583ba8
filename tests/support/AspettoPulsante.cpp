/*
 * Checks that a button looks pressed, by comparing pictures of it released and pressed.
 * differenzaPremuto takes the released picture once, then tests it against the button pressed
 * through premi and again through setDown. The result is empty when both pass, otherwise it
 * describes the first difference found.
 */
#include "AspettoPulsante.h"

#include "editor/PulsanteChiave.h"

namespace vornel {

namespace {

constexpr int MargineGrigio = 40;  // a difference of grey a user sees at once

// One pixel format for all pictures lets their pixels be compared as plain numbers.
QImage aspetto(PulsanteChiave& b) { return b.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

int grigio(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)); }

QString dove(const char* cosa, int x, int y) { return QStringLiteral("%1 at (%2, %3)").arg(cosa).arg(x).arg(y); }

// "" when every opaque pixel of `immagine` shows at `posto` of `aspetto`.
QString confrontaImmagine(const QImage& aspetto, const QImage& immagine, QPoint posto, const char* stato) {
    const QImage attesa = immagine.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < attesa.height(); ++y)
        for (int x = 0; x < attesa.width(); ++x) {
            const QRgb p = attesa.pixel(x, y);
            // Pixels that are not fully opaque are skipped, as what shows there also depends on
            // the button behind them.
            if (qAlpha(p) == 255 && aspetto.pixel(posto.x() + x, posto.y() + y) != p)
                return dove(stato, posto.x() + x, posto.y() + y) + QStringLiteral(": not the picture");
        }
    return {};
}

QString confronta(const QImage& rilasciato, const QImage& premuto, const QImage& immagine, QPoint posto) {
    const int w = premuto.width(), h = premuto.height();
    // Comes first because the loops below read both pictures with the width and height of the
    // pressed one.
    if (rilasciato.size() != premuto.size()) return QStringLiteral("the size changes");
    // The face along the top and the left, inside the frame and clear of the picture and caption.
    QList<QPoint> faccia;
    for (int x = 1; x < w - 1; ++x) faccia << QPoint(x, 1);
    // Starts at 2 because (1, 1) is already in the row above.
    for (int y = 2; y < h - 1; ++y) faccia << QPoint(1, y);
    for (const QPoint& p : faccia)
        if (grigio(rilasciato, p.x(), p.y()) - grigio(premuto, p.x(), p.y()) < MargineGrigio)
            return dove("face", p.x(), p.y()) + QStringLiteral(": %1 released, %2 pressed")
                                                    .arg(grigio(rilasciato, p.x(), p.y()))
                                                    .arg(grigio(premuto, p.x(), p.y()));
    // The frame is judged against the pressed face: with a face of 120, the top and left must be
    // at most 80, the bottom and right at least 160.
    const int facciaPremuta = grigio(premuto, 1, 1);
    for (int x = 0; x < w; ++x) {
        if (grigio(premuto, x, 0) > facciaPremuta - MargineGrigio) return dove("top edge not dark", x, 0);
        // The bottom left corner belongs to the dark left edge, so the light test skips it.
        if (x > 0 && grigio(premuto, x, h - 1) < facciaPremuta + MargineGrigio)
            return dove("bottom edge not light", x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        if (grigio(premuto, 0, y) > facciaPremuta - MargineGrigio) return dove("left edge not dark", 0, y);
        if (y > 0 && grigio(premuto, w - 1, y) < facciaPremuta + MargineGrigio)
            return dove("right edge not light", w - 1, y);
    }
    QString errore = confrontaImmagine(rilasciato, immagine, posto, "released");
    // When pressed, the picture must move one pixel right and down.
    if (errore.isEmpty()) errore = confrontaImmagine(premuto, immagine, posto + QPoint(1, 1), "pressed");
    return errore;
}

}  // namespace

QString differenzaPremuto(PulsanteChiave& b, const QImage& immagine, QPoint posto) {
    b.premi(false);
    const QImage rilasciato = aspetto(b);
    b.premi(true);
    QString errore = confronta(rilasciato, aspetto(b), immagine, posto);
    // Undone before setDown, so that the second comparison shows the effect of setDown alone.
    b.premi(false);
    if (!errore.isEmpty()) return QStringLiteral("pressed: ") + errore;
    b.setDown(true);
    errore = confronta(rilasciato, aspetto(b), immagine, posto);
    b.setDown(false);
    return errore.isEmpty() ? errore : QStringLiteral("held down: ") + errore;
}

}  // namespace vornel
