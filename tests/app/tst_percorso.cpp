/*
 * Runs the program twice in one program folder and checks what the first run leaves on disk for
 * the second. The first run paints a cell with the mouse, saves and closes. The test then reads
 * the level file and Vornel.ini directly, so an error in writing shows apart from an error in
 * reading back.
 */
#include "Banco.h"
#include "editor/PulsanteChiave.h"

#include <QComboBox>
#include <QFile>
#include <QTest>

using namespace vornel;

// Whole user paths: start, paint, save, close, start again.
class TestPercorso : public QObject {
    Q_OBJECT
private slots:
    void dipingiSalvaChiudiRiapri() {
        {
            Banco b;
            const QString file = b.scriviLivelli("LEVELS.D08", Banco::livelliDiProva());
            b.scriviIniCon(file, "007");
            frmVornel* f = b.avvia();
            QVERIFY(f);
            QTest::mouseClick(f->pulsantePalette("S19"), Qt::LeftButton);
            b.tratto(30, 12, Qt::LeftButton);
            f->mnuSalvaItem_Click();
            // The answer is queued before close(), because the question is asked while the window
            // closes.
            b.piattaforma.answer(Platform::Answer::Ok);  // "Uscire da Vornel?"
            f->close();
            QVERIFY(b.programmaFinito);
            QCOMPARE(b.piattaforma.texts(), QStringList{"Uscire da Vornel?"});

            QFile livelli(file);
            QVERIFY(livelli.open(QIODevice::ReadOnly));
            // The profile line "007" makes the seventh level current, so its bytes start after 6
            // whole levels.
            QCOMPARE(livelli.readAll().at(6 * DimensioneLivello + indiceCella(30, 12)), char(19));
            QFile ini(b.percorso("Vornel.ini"));
            QVERIFY(ini.open(QIODevice::ReadOnly));
            const QList<QByteArray> righe = ini.readAll().split('\n');
            QCOMPARE(righe.at(2), "Levels1=" + file.toLocal8Bit() + "\r");
            // Splitting at '\n' leaves the '\r' on each line.
            QCOMPARE(righe.at(9), QByteArray("#=007\r"));

            // A new run in the same program folder.
            b.finestra.reset();
            // With a fresh Stato, the values checked below can only come from the files.
            b.stato = Stato();
            b.programmaFinito = false;
            frmVornel* g = b.avvia();
            QVERIFY(g);
            QCOMPARE(g->cboLevel->currentIndex(), 6);
            QCOMPARE(int(b.stato.raccolta.corrente().cella(30, 12)), 19);
            QCOMPARE(g->windowTitle(), "Vornel - " + file);
        }
    }
};

QTEST_MAIN(TestPercorso)
#include "tst_percorso.moc"
