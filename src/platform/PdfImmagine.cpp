#include "platform/PdfImmagine.h"

#include <QList>

namespace vornel {

namespace {

QByteArray numero(double valore) { return QByteArray::number(valore, 'f', 4); }

// A PDF text string: UTF-16BE after its byte-order mark, in hexadecimal.
QByteArray testoPdf(const QString& testo) {
    QByteArray esadecimale = "<FEFF";
    for (QChar c : testo) esadecimale += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return esadecimale + '>';
}

QByteArray flusso(const QByteArray& dizionario, const QByteArray& dati) {
    return "<< " + dizionario + " /Length " + QByteArray::number(dati.size()) + " >>\nstream\n" + dati +
           "\nendstream";
}

}  // namespace

// Written here rather than by Qt's PDF engine, which compresses images at zlib's default level:
// level 1 takes a third of the time, for a document a little larger.
ImmaginePdf immaginePdf(const QImage& immagine) {
    const QImage rgb = immagine.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) return {};
    QByteArray pixel;
    pixel.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        pixel.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    return {rgb.width(), rgb.height(), qCompress(pixel, 1).mid(4)};  // qCompress puts the length first
}

QByteArray pdfImmagine(const ImmaginePdf& immagine, const QPageLayout& pagina, const QString& titolo) {
    if (immagine.dati.isEmpty()) return {};
    const QRectF intera = pagina.fullRect(QPageLayout::Point);
    const QRectF area = pagina.paintRect(QPageLayout::Point);
    const QSizeF misura = QSizeF(immagine.larghezza, immagine.altezza).scaled(area.size(), Qt::KeepAspectRatio);
    // PDF's y axis points up: the image's top edge at the top of the printable area.
    const QByteArray disegno = "q " + numero(misura.width()) + " 0 0 " + numero(misura.height()) + ' ' +
                               numero(area.left()) + ' ' + numero(intera.height() - area.top() - misura.height()) +
                               " cm /Im0 Do Q";
    const QList<QByteArray> oggetti{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + numero(intera.width()) + ' ' + numero(intera.height()) +
            "] /Resources << /XObject << /Im0 4 0 R >> >> /Contents 5 0 R >>",
        flusso("/Type /XObject /Subtype /Image /Width " + QByteArray::number(immagine.larghezza) + " /Height " +
                   QByteArray::number(immagine.altezza) +
                   " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /FlateDecode",
               immagine.dati),
        flusso({}, disegno),
        "<< /Title " + testoPdf(titolo) + " >>",
    };
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QByteArray indice = "xref\n0 " + QByteArray::number(oggetti.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < oggetti.size(); ++i) {
        indice += QByteArray::number(pdf.size()).rightJustified(10, '0') + " 00000 n \n";
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + oggetti[i] + "\nendobj\n";
    }
    const QByteArray inizioIndice = QByteArray::number(pdf.size());
    return pdf + indice + "trailer\n<< /Size " + QByteArray::number(oggetti.size() + 1) +
           " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + inizioIndice + "\n%%EOF\n";
}

}  // namespace vornel
