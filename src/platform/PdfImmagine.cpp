#include "platform/PdfImmagine.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vornel {

QByteArray pdfImmagine(const QImage& immagine, const QPageLayout& pagina, const QString& titolo) {
    QByteArray pdf;
    QBuffer uscita(&pdf);
    if (!uscita.open(QIODevice::WriteOnly)) return {};
    QPdfWriter documento(&uscita);
    documento.setTitle(titolo);
    // The painter gets the whole page, so that the image is placed to a fraction of a point rather
    // than to the device's whole pixels.
    QPageLayout intera = pagina;
    intera.setMode(QPageLayout::FullPageMode);
    if (!documento.setPageLayout(intera)) return {};
    constexpr double PuntiPerPollice = 72.0;
    const QRectF area = pagina.paintRect(QPageLayout::Point);
    // The image's own resolution: a pixel of the page for each of its pixels across the width.
    documento.setResolution(std::max(1, qRound(immagine.width() / area.width() * PuntiPerPollice)));
    const double scala = documento.resolution() / PuntiPerPollice;
    QPainter pittore;
    if (!pittore.begin(&documento)) return {};
    pittore.setRenderHint(QPainter::LosslessImageRendering);  // pixel art, never JPEG
    pittore.drawImage(
        QRectF(area.topLeft() * scala, QSizeF(immagine.size()).scaled(area.size() * scala, Qt::KeepAspectRatio)),
        immagine);
    if (!pittore.end()) return {};
    return pdf;
}

}  // namespace vornel
