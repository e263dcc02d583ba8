#include "Ambiente.h"
#include "LimiteFile.h"
#include "ServerCups.h"
#include "app/Lingua.h"
#include "platform/PdfImmagine.h"
#include "platform/QtPlatform.h"
#include "print/frmStampa.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

// A portrait page of `punti` with margins in points.
QPageLayout pagina(const QSizeF& punti, const QMarginsF& margini) {
    return QPageLayout(QPageSize(punti, QPageSize::Point), QPageLayout::Portrait, margini, QPageLayout::Point);
}
// The margins of every paper of the test's print service: left, top, right, bottom.
const QMarginsF MarginiServizio(18, 36, 9, 27);

const QString Titolo = QStringLiteral("Vornel - LEVELS.DAT - Livello 007");

// What pdfinfo reads as the page's size: "612 x 792 pts"...
QString dimensione(const QSizeF& punti) {
    return QStringLiteral("%1 x %2 pts").arg(punti.width()).arg(punti.height());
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

// Renders `pdf` back and checks that its one page shows `immagine` at the top left of the
// printable area of `pagina`, as wide as it. Where a pixel of the sheet covers four or more of the
// page's, pdftoppm copies it without blending it with its neighbours: the page is rendered at such
// a resolution, and only the sheet's part of it. The middle pixel of each 12 x 16 block is
// compared: the map's cells and the panel below.
void confrontaPagina(const QString& pdf, const QPageLayout& pagina, const QImage& immagine) {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    constexpr double PuntiPerPollice = 72.0;
    const QRectF area = pagina.paintRect(QPageLayout::Point);
    const int dpi = int(std::ceil(4.5 * immagine.width() / area.width() * PuntiPerPollice));
    const double scala = area.width() / immagine.width() * dpi / PuntiPerPollice;
    const QPointF origine = area.topLeft() * dpi / PuntiPerPollice;
    const QSize ritaglio = QSize(int(origine.x() + immagine.width() * scala) + 1,
                                 int(origine.y() + immagine.height() * scala) + 1)
                               .boundedTo((pagina.fullRect(QPageLayout::Point).size() * dpi / PuntiPerPollice).toSize());
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-W"),
                    QString::number(ritaglio.width()), QStringLiteral("-H"),
                    QString::number(ritaglio.height()), QStringLiteral("-png"), pdf,
                    cartella.filePath(QStringLiteral("pagina"))});
    QVERIFY2(pdftoppm.waitForFinished(-1) && pdftoppm.exitCode() == 0,
             qPrintable(pdftoppm.errorString() + pdftoppm.readAllStandardError()));
    QCOMPARE(QDir(cartella.path()).entryList({QStringLiteral("pagina*")}),
             QStringList{QStringLiteral("pagina-1.png")});
    const QImage stampata(cartella.filePath(QStringLiteral("pagina-1.png")));
    QCOMPARE(stampata.size(), ritaglio);
    for (int y = 8; y < immagine.height(); y += risorse::AltezzaTessera)
        for (int x = 6; x < immagine.width(); x += LarghezzaCellaStampa) {
            const QPointF centro = origine + QPointF(x + 0.5, y + 0.5) * scala;
            const QColor atteso = immagine.pixelColor(x, y);
            // The page's pixel that holds the centre.
            const QColor visto = stampata.pixelColor(int(std::floor(centro.x())), int(std::floor(centro.y())));
            QVERIFY2(distanza(atteso, visto) <= 8,
                     qPrintable(QStringLiteral("(%1,%2): %3 invece di %4")
                                    .arg(x).arg(y).arg(visto.name(), atteso.name())));
        }
}

// Checks that `pdf` is a document titled Titolo of one page of `carta` in points that shows
// `immagine` in the printable area within `margini`.
void confrontaPdf(const QString& pdf, const QSizeF& carta, const QMarginsF& margini, const QImage& immagine) {
    QCOMPARE(infoPdf(pdf, "Title"), Titolo);
    QCOMPARE(infoPdf(pdf, "Pages"), QStringLiteral("1"));
    QVERIFY2(infoPdf(pdf, "Page size").startsWith(dimensione(carta)), qPrintable(infoPdf(pdf, "Page size")));
    confrontaPagina(pdf, pagina(carta, margini), immagine);
}

bool scriviFile(const QString& percorso, const QByteArray& dati) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

}  // namespace

class TestStampaPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        impostaLinguaECaratteri(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // The sheet as a PDF document in memory: one page of the size given, titled, holding the sheet
    // drawn losslessly in the printable area.
    void foglioSuPdf_data() {
        QTest::addColumn<QSizeF>("carta");
        QTest::addColumn<QMarginsF>("margini");
        QTest::newRow("A4 con margini") << QSizeF(595, 842) << QMarginsF(18, 36, 9, 27);
        QTest::newRow("Letter senza margini") << QSizeF(612, 792) << QMarginsF();
    }
    void foglioSuPdf() {
        QFETCH(QSizeF, carta);
        QFETCH(QMarginsF, margini);
        const QImage immagine = foglioVariato();
        const QByteArray documento = pdfImmagine(immaginePdf(immagine), pagina(carta, margini), Titolo);
        QVERIFY(documento.startsWith("%PDF-"));
        QVERIFY(!documento.contains("/DCTDecode"));  // no JPEG
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("foglio.pdf"));
        QVERIFY(scriviFile(pdf, documento));
        confrontaPdf(pdf, carta, margini, immagine);
    }

    // The whole print path on a print service of the test's own: one job with its title, printed,
    // its one document a PDF of the same name on the destination's default paper (the queue's, the
    // one a "media" option in the user's lpoptions names, or A4 where the queue names none) that
    // shows the sheet. No temporary file is made.
    void stampaSulServizio_data() {
        QTest::addColumn<QStringList>("comando");
        QTest::addColumn<QByteArray>("lpoptions");
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::addColumn<QSizeF>("carta");
        QTest::addColumn<QMarginsF>("margini");
        const QSizeF a4(595, 842), letter(612, 792);
        QTest::newRow("Letter della coda") << QStringList{} << QByteArray() << QByteArray() << letter
                                           << MarginiServizio;
        QTest::newRow("A4 della coda") << QStringList{"lpadmin", "-o", "media-default=iso_a4_210x297mm", "-p"}
                                       << QByteArray() << QByteArray() << a4 << MarginiServizio;
        QTest::newRow("A5 dalle lpoptions dell'utente")
            << QStringList{} << QByteArray("Dest prova media=A5\n") << QByteArray() << QSizeF(420, 595)
            << MarginiServizio;
        QTest::newRow("A4 dalle lpoptions dell'utente, nome PWG")
            << QStringList{} << QByteArray("Dest prova media=iso_a4_210x297mm\n") << QByteArray() << a4
            << MarginiServizio;
        QTest::newRow("coda senza driver: A4 senza margini")
            << QStringList{"lpadmin", "-m", "raw", "-p"} << QByteArray() << QByteArray() << a4 << QMarginsF();
        QTest::newRow("TMPDIR mancante") << QStringList{} << QByteArray() << QByteArray("/nonexistent") << letter
                                         << MarginiServizio;
    }
    void stampaSulServizio() {
        QFETCH(QStringList, comando);
        QFETCH(QByteArray, lpoptions);
        QFETCH(QByteArray, tmpdir);
        QFETCH(QSizeF, carta);
        QFETCH(QMarginsF, margini);
        ServerCups server;
        QVERIFY2(server.avvia(), qPrintable(server.errore()));
        if (!comando.isEmpty()) QVERIFY2(server.suCoda(comando), qPrintable(server.errore()));
        if (!lpoptions.isEmpty())
            QVERIFY(scriviFile(server.casa() + QStringLiteral("/.cups/lpoptions"), lpoptions));
        const QImage immagine = foglioVariato();
        {
            Ambiente ambiente;
            std::optional<LimiteFile> nessunFile;  // and, as the root user may write anywhere, no file at all
            if (!tmpdir.isEmpty()) {
                ambiente.imposta("TMPDIR", tmpdir);
                nessunFile.emplace(0);
            }
            QVERIFY(QtPlatform().print(immagine, Titolo));
        }
        QCOMPARE(server.lavori(), QStringList{Titolo});
        QCOMPARE(server.lavori("document-name-supplied"), QStringList{Titolo});
        QCOMPARE(server.lavori("document-format-supplied"), QStringList{QStringLiteral("application/pdf")});
        QVERIFY(server.attendiStampa());
        confrontaPdf(server.documento(), carta, margini, immagine);
    }

    // A default printer of the user's or of the system's, named where libcups looks before asking
    // the service, is shut out while the test's service runs, and is back after it.
    void impostazioniDellUtenteEscluse_data() {
        QTest::addColumn<QByteArray>("variabile");
        QTest::addColumn<QString>("file");  // in the folder the variable names; none: the name itself
        QTest::newRow("lpoptions -d dell'utente") << QByteArray("HOME") << QStringLiteral(".cups/lpoptions");
        QTest::newRow("lpoptions -d del sistema") << QByteArray("CUPS_SERVERROOT") << QStringLiteral("lpoptions");
        QTest::newRow("PRINTER") << QByteArray("PRINTER") << QString();
        QTest::newRow("LPDEST") << QByteArray("LPDEST") << QString();
    }
    void impostazioniDellUtenteEscluse() {
        QFETCH(QByteArray, variabile);
        QFETCH(QString, file);
        QTemporaryDir cartella;
        Ambiente utente;
        if (file.isEmpty()) {
            utente.imposta(variabile.constData(), "mancante");
        } else {
            QVERIFY(scriviFile(cartella.filePath(file), "Default mancante\n"));
            utente.imposta(variabile.constData(), QFile::encodeName(cartella.path()));
        }
        const QByteArray prima = qgetenv(variabile.constData());
        {
            ServerCups server;
            QVERIFY2(server.avvia(), qPrintable(server.errore()));
            QVERIFY(QtPlatform().print(foglioVariato(), Titolo));
            QCOMPARE(server.lavori(), QStringList{Titolo});
        }
        QCOMPARE(qgetenv(variabile.constData()), prima);
    }
};

QTEST_MAIN(TestStampaPdf)
#include "tst_stampapdf.moc"
