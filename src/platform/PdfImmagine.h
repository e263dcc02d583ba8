#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

namespace vornel {

// An image's pixels as a PDF image: RGB, compressed; what makes the document take its time.
struct ImmaginePdf {
    int larghezza = 0, altezza = 0;
    QByteArray dati;  // empty when the image could not be converted
};
ImmaginePdf immaginePdf(const QImage& immagine);

// A one-page PDF document titled `titolo` on `pagina` that shows the image at the top left of the
// printable area, as wide as it with its proportions kept (as high as it where the width would not
// fit), each of its pixels kept as it is. Empty for an image without its pixels.
QByteArray pdfImmagine(const ImmaginePdf& immagine, const QPageLayout& pagina, const QString& titolo);

}  // namespace vornel
