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

}  // namespace

class TestStampaPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        impostaLinguaECaratteri(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // The real print path on a printer that writes a PDF file: one page holding the sheet.
    void foglioSuPdf() {
        RaccoltaLivelli r;
        r.Livelli[0] = variato();
        r.LivelloCorrente = 0;
        r.FileLivelli = QStringLiteral("/livelli/LEVELS.DAT");
        const ListaPorte porte;
        frmStampa foglio;
        foglio.disegnaMappa(r.corrente(), porte);
        foglio.riempi(testiFoglio(r, porte, true, QStringLiteral("Tutti")));
        const QImage immagine = foglio.immagine();

        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        QVERIFY(QtPlatform::printOn(stampante, immagine));

        // Where the sheet lies on the page rendered back: at the top left of the printable area,
        // as wide as it. From 400 dots per inch on the page's pixels are plain copies of the
        // sheet's, so only the sheet's part of the page is rendered.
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

        // The middle pixel of each 12 x 16 block of the sheet, the map's cells and the panel below.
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
};

QTEST_MAIN(TestStampaPdf)
#include "tst_stampapdf.moc"
