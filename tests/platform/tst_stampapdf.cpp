#include "ServerCups.h"
#include "app/Lingua.h"
#include "platform/QtPlatform.h"
#include "print/frmStampa.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace vornel;

namespace {

// A level whose inner cells run through the objects, so that neighbouring cells look different.
Livello variato() {
    Livello l = LivelloVuoto();
    for (int y = 1; y < AltezzaMappa - 1; ++y)
        for (int x = 1; x < LarghezzaMappa - 1; ++x)
            l.scriviCella(indiceCella(x, y), std::uint8_t((x + 7 * y) % 41));
    return l;
}

int distanza(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The sheet of a level with a file name and gravity, as the print command fills it.
QImage foglioVariato() {
    RaccoltaLivelli r;
    r.Livelli[0] = variato();
    r.LivelloCorrente = 0;
    r.FileLivelli = QStringLiteral("/livelli/LEVELS.DAT");
    const ListaPorte porte;
    frmStampa foglio;
    foglio.disegnaMappa(r.corrente(), porte);
    foglio.riempi(testiFoglio(r, porte, true, QStringLiteral("Tutti")));
    return foglio.immagine();
}

// Renders `pdf` back and checks that its one page shows `immagine` where printOn puts it on a
// page laid out as `stampante`'s: at the top left of the printable area, as wide as it. From 400
// dots per inch on the page's pixels are plain copies of the sheet's, so only the sheet's part of
// the page is rendered. The middle pixel of each 12 x 16 block is compared: the map's cells and
// the panel below.
void confrontaPagina(const QString& pdf, const QPrinter& stampante, const QImage& immagine) {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    constexpr int Dpi = 400;
    const double punti = double(Dpi) / stampante.resolution();
    const double scala = double(stampante.width()) / immagine.width() * punti;
    const QPointF origine =
        QPointF(stampante.pageLayout().paintRectPixels(stampante.resolution()).topLeft()) * punti;
    const QSize ritaglio(int(origine.x() + immagine.width() * scala) + 1,
                         int(origine.y() + immagine.height() * scala) + 1);
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-W"),
                    QString::number(ritaglio.width()), QStringLiteral("-H"),
                    QString::number(ritaglio.height()), QStringLiteral("-png"), pdf,
                    cartella.filePath(QStringLiteral("pagina"))});
    QVERIFY2(pdftoppm.waitForFinished(-1) && pdftoppm.exitCode() == 0,
             qPrintable(pdftoppm.errorString() + pdftoppm.readAllStandardError()));
    QCOMPARE(QDir(cartella.path()).entryList({QStringLiteral("pagina*")}),
             QStringList{QStringLiteral("pagina-1.png")});
    const QImage pagina(cartella.filePath(QStringLiteral("pagina-1.png")));
    QCOMPARE(pagina.size(), ritaglio);
    for (int y = 8; y < immagine.height(); y += risorse::AltezzaTessera)
        for (int x = 6; x < immagine.width(); x += LarghezzaCellaStampa) {
            const QPointF centro = origine + QPointF(x + 0.5, y + 0.5) * scala;
            const QColor atteso = immagine.pixelColor(x, y);
            const QColor stampato = pagina.pixelColor(centro.toPoint());
            QVERIFY2(distanza(atteso, stampato) <= 8,
                     qPrintable(QStringLiteral("(%1,%2): %3 invece di %4")
                                    .arg(x).arg(y).arg(stampato.name(), atteso.name())));
        }
}

// One entry of what pdfinfo reads in a PDF file: "Title", "Page size"...
QString infoPdf(const QString& pdf, const QByteArray& voce) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(-1) || pdfinfo.exitCode() != 0) return {};
    for (const QByteArray& riga : pdfinfo.readAllStandardOutput().split('\n'))
        if (riga.startsWith(voce + ':')) return QString::fromUtf8(riga.mid(voce.size() + 1).trimmed());
    return {};
}

}  // namespace

class TestStampaPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        impostaLinguaECaratteri(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // A printer that writes a PDF file: one page holding the sheet.
    void foglioSuPdf() {
        const QImage immagine = foglioVariato();
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        QVERIFY(QtPlatform::printOn(stampante, immagine));
        confrontaPagina(pdf, stampante, immagine);
    }

    // The whole print path on a print service of the test's own: one job with its title, printed
    // as a PDF of the same name on the printer's paper that shows the sheet.
    void stampaSulServizio() {
        ServerCups server;
        QVERIFY2(server.avvia(), qPrintable(server.errore()));
        const QImage immagine = foglioVariato();
        const QString titolo = QStringLiteral("Vornel - LEVELS.DAT - Livello 007");
        QVERIFY(QtPlatform().print(immagine, titolo));
        QCOMPARE(server.lavori(), QStringList{titolo});
        QVERIFY(server.attendiStampa());
        QCOMPARE(infoPdf(server.uscita(), "Title"), titolo);
        QVERIFY2(infoPdf(server.uscita(), "Page size").startsWith(QStringLiteral("612 x 792 pts")),
                 qPrintable(infoPdf(server.uscita(), "Page size")));
        QPrinter pagina(QPrinter::HighResolution);  // laid out as the print path lays out its PDF
        pagina.setOutputFormat(QPrinter::PdfFormat);
        pagina.setPageSize(QPageSize(QPageSize::Letter));
        confrontaPagina(server.uscita(), pagina, immagine);
    }
};

QTEST_MAIN(TestStampaPdf)
#include "tst_stampapdf.moc"
