#include "Banco.h"
#include "MainBenchmark.h"

using namespace vornel;

// The map view and painting through the main window, drawing included.
class BenchMappa : public QObject {
    Q_OBJECT
    Banco banco;
    frmVornel* finestra = nullptr;

private slots:
    void initTestCase() {
        auto livelli = Banco::livelliDiProva();
        for (int i = 0; i < NumeroCelle; ++i) livelli[0].scriviCella(i, static_cast<std::uint8_t>(i % 41));
        banco.scriviIniCon(banco.scriviLivelli("LEVELS.D00", livelli), "001");
        finestra = banco.avvia();
        QVERIFY(finestra);
    }

    void disegnaTutto() {
        QBENCHMARK {
            finestra->Disegna();
        }
    }

    // A rubber band whose corner moves by one column: one column of cells redrawn.
    void passoDellElastico() {
        finestra->mnuSelezionaItem_Click();
        finestra->Form_MouseMove(0, centroCella(10, 5).x(), centroCella(10, 5).y());
        finestra->Form_MouseDown(1);
        int colonna = 20;
        QBENCHMARK {
            colonna = colonna == 20 ? 21 : 20;
            finestra->Form_MouseMove(1, centroCella(colonna, 15).x(), centroCella(colonna, 15).y());
        }
        finestra->Form_MouseUp();
    }

    void trattoPennelloMassimo() {
        banco.stato.impostazioni.BordoModificabile = true;
        banco.stato.impostazioni.LarghezzaPennello = 119;
        banco.stato.impostazioni.AltezzaPennello = 47;
        finestra->tlbSimboli_ButtonClick(QStringLiteral("S02"));
        finestra->Form_MouseMove(0, centroCella(30, 12).x(), centroCella(30, 12).y());
        QBENCHMARK {
            finestra->Form_MouseDown(1);
            finestra->Form_MouseUp();
        }
    }

    void trascinamentoDi60Celle() {
        banco.stato.impostazioni.LarghezzaPennello = 5;
        banco.stato.impostazioni.AltezzaPennello = 5;
        finestra->tlbSimboli_ButtonClick(QStringLiteral("S05"));
        QBENCHMARK {
            for (int i = 0; i < 60; ++i)
                finestra->Form_MouseMove(1, centroCella(i % 60, 5 + i % 12).x(), centroCella(i % 60, 5 + i % 12).y());
        }
    }
};

VORNEL_BENCHMARK_MAIN(BenchMappa)
#include "bench_mappa.moc"
