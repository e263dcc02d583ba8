#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QString>

namespace vornel {

// The image as a one-page PDF document titled `titolo` on `pagina`: drawn losslessly at the top
// left of the printable area, as wide as it with its proportions kept (as high as it where the
// width would not fit), each of its pixels kept as it is. Empty when it cannot be written.
QByteArray pdfImmagine(const QImage& immagine, const QPageLayout& pagina, const QString& titolo);

}  // namespace vornel
