#include "Affiancate.h"
#include "Banco.h"
#include "MainBenchmark.h"
#include "ServerCups.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

using namespace vornel;

// The whole print through the main window, from OK at the printer notice until the window is idle
// again, beside `lp` handing the same PDF to the same print service of the benchmark's own. The
// goal: the print takes no more time than lp does.
class BenchStampa : public QObject {
    Q_OBJECT
private slots:
    void stampaControLp() {
        ServerCups server;
        QVERIFY2(server.avvia(), qPrintable(server.errore()));
        Banco b;
        QVERIFY(b.avviaSuLivelli());
        b.piattaforma.realPrint = true;
        // A failed print shows a message nobody answers, and the benchmark fails.
        const auto stampa = [&b] {
            b.piattaforma.answer(Platform::Answer::Ok);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
            QCoreApplication::processEvents();
        };
        // The first print loads libcups and makes the sheet; its PDF is what lp prints.
        stampa();
        QVERIFY(server.attendiStampa());
        const QString pdf = b.percorso(QStringLiteral("foglio.pdf"));
        QVERIFY(QFile::copy(server.documento(), pdf));
        const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
        QVERIFY(!lp.isEmpty());
        const QStringList argomenti{QStringLiteral("-t"), b.piattaforma.printTitles.first(), pdf};
        bool lpRiuscito = true;
        const auto conLp = [&] {
            QProcess p;
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(lp, argomenti);
            lpRiuscito = p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                         lpRiuscito;
        };
        bool stampati = true;
        const auto attendi = [&] { stampati = server.attendiStampa() && stampati; };
        const auto [finestra, comando] = medianeAffiancate(1, stampa, conLp, attendi);
        attendi();
        QVERIFY(lpRiuscito);
        QVERIFY(stampati);
        esito("Stampa dalla finestra contro lp con lo stesso PDF", finestra, comando, 2, 1.0);
    }
};

VORNEL_BENCHMARK_MAIN(BenchStampa)
#include "bench_stampa.moc"
