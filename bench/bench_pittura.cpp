/*
 * Measures painting into a level in memory: the cell callback does nothing, so drawing costs stay
 * out of the figures.
 */
#include "editor/Pittura.h"
#include "editor/TabellaPorte.h"

#include "MainBenchmark.h"

using namespace vornel;

// Painting speed with a no-op drawing: one stroke of the largest brush, and a drag.
class BenchPittura : public QObject {
    Q_OBJECT
private slots:
    void pennelloMassimo_data() {
        QTest::addColumn<QString>("strumento");
        QTest::newRow("S04") << "S04";
        QTest::newRow("S13on!: tabella piena") << "S13on!";
    }
    void pennelloMassimo() {
        QFETCH(QString, strumento);
        Livello l = LivelloVuoto();
        // Level and port list outlive the rounds: only the first stroke meets an empty level, the
        // later ones paint over its result.
        ListaPorte p;
        const DisegnaCella nulla = [](int, int, int) {};
        const Rettangolo r = rettangoloPennello(30, 12, 119, 47, true);
        QBENCHMARK {
            dipingi(l, p, strumento, r, nulla);
        }
    }

    void trascinamento() {
        Livello l = LivelloVuoto();
        ListaPorte p;
        const DisegnaCella nulla = [](int, int, int) {};
        QBENCHMARK {
            for (int i = 0; i < 60; ++i) {
                // The brush centre stays within x 1..58 and y 5..16, so i = 59 gives 2 and 16.
                const Rettangolo r = rettangoloPennello(1 + i % 58, 5 + i % 12, 5, 5, false);
                dipingi(l, p, QStringLiteral("S05"), r, nulla);
            }
        }
    }
};

VORNEL_BENCHMARK_MAIN(BenchPittura)
#include "bench_pittura.moc"
