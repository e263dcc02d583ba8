/*
 * Times reading and writing a complete levels file on disk, inside a temporary directory that Qt
 * removes together with the test object.
 */
#include "Banco.h"
#include "MainBenchmark.h"
#include "levels/FileLivelli.h"

using namespace vornel;

// One load and one save of a levels file with its level list file.
class BenchFile : public QObject {
    Q_OBJECT
    QTemporaryDir cartella;
    QString percorso;
    std::array<Livello, NumeroLivelli> livelli = Banco::livelliDiProva();

private slots:
    void initTestCase() {
        percorso = cartella.path() + QStringLiteral("/LEVELS.D01");
        // The load benchmark reads this file, so it must exist before the first timed round.
        QVERIFY(scriviFileLivelli(percorso, livelli).ok);
    }
    void carica() {
        QBENCHMARK {
            QVERIFY(leggiFileLivelli(percorso).esito == LetturaLivelli::Esito::Ok);
        }
    }
    void salva() {
        QBENCHMARK {
            QVERIFY(scriviFileLivelli(percorso, livelli).ok);
        }
    }
};

VORNEL_BENCHMARK_MAIN(BenchFile)
#include "bench_file.moc"
