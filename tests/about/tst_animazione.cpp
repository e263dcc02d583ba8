/*
 * Runs the two logo animations tick by tick and compares images, positions and turning points with
 * fixed values. The tests hold the state between ticks: frame, step and phase are advanced through
 * the variables passed in, while the left position is carried over by hand from each result. Each
 * test starts from fresh values, so none depends on another.
 */
#include "about/Animazione.h"

#include <QTest>

#include <algorithm>

using namespace vornel;

class TestAnimazione : public QObject {
    Q_OBJECT
private slots:
    void info() {
        int fotogramma = 0;  // image 1 is shown by the opening
        QList<int> immagini;
        // Twelve ticks are two rounds of six images; the counter must then be back at 0.
        for (int i = 0; i < 12; ++i) immagini << passoInfo(fotogramma);
        QCOMPARE(immagini, (QList<int>{2, 3, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1}));
        QCOMPARE(fotogramma, 0);
    }

    // Over one cycle of 48 ticks a new image comes every 4 ticks.
    void immaginiOpzioni() {
        int fotogramma = 0, passo = PassoLogo, fase = 0, sinistra = SinistraLogo;
        QList<int> immagini;
        for (int i = 0; i < 96; ++i) {
            const PosizioneLogo p = passoOpzioni(fotogramma, passo, fase, sinistra);
            sinistra = p.sinistra;
            immagini << p.immagine;
        }
        QList<int> atteso;
        // A 0 marks a tick without a new image. Twelve groups of four make the 48 ticks of a
        // cycle, and the second cycle proves that the state wraps cleanly.
        for (int ciclo = 0; ciclo < 2; ++ciclo)
            for (int immagine : {2, 2, 2, 3, 4, 4, 4, 3, 2, 2, 2, 1}) atteso << 0 << 0 << 0 << immagine;
        QCOMPARE(immagini, atteso);
    }

    // From the start values the logo runs between 30 and 3990 twips, turning exactly there, 264
    // ticks each way, and hops between 1680 (phase 0) and 2670 (phase -1050) every 140 ticks.
    void percorsoOpzioni() {
        int fotogramma = 0, passo = PassoLogo, fase = 0, sinistra = SinistraLogo;
        QList<int> svolte, tickSvolte, cimeAlte, cimeBasse;
        // Extremes set the wrong way round, so the first tick replaces them all.
        int minimo = 1 << 30, massimo = -minimo, cimaMinima = minimo, cimaMassima = massimo;
        for (int tick = 1; tick <= 1200; ++tick) {
            // The height belongs to the phase before the call, and the move to the step before it:
            // a turn changes only the next tick's direction.
            const int faseUsata = fase;
            const int passoPrima = passo;
            const PosizioneLogo p = passoOpzioni(fotogramma, passo, fase, sinistra);
            QCOMPARE(p.sinistra, sinistra + passoPrima);
            sinistra = p.sinistra;
            if (passo != passoPrima) {
                svolte << sinistra;
                tickSvolte << tick;
            }
            minimo = std::min(minimo, sinistra);
            massimo = std::max(massimo, sinistra);
            cimaMinima = std::min(cimaMinima, p.cima);
            cimaMassima = std::max(cimaMassima, p.cima);
            if (faseUsata == 0) {
                QCOMPARE(p.cima, 1680);
                cimeAlte << tick;
            }
            if (faseUsata == -1050) {
                QCOMPARE(p.cima, 2670);
                cimeBasse << tick;
            }
            // From -1050 to 1035 in steps of 15 there are 140 phases, one for each tick of a hop;
            // 1050 itself must not occur.
            QVERIFY(fase >= -1050 && fase <= 1035);
        }
        QCOMPARE(minimo, 30);
        QCOMPARE(massimo, 3990);
        QCOMPARE(svolte.mid(0, 4), (QList<int>{3990, 30, 3990, 30}));
        // The first turn comes after 132 ticks because the logo starts between the two ends; the
        // later ones are 264 apart, 3960 twips at 15 a tick.
        QCOMPARE(tickSvolte.mid(0, 4), (QList<int>{132, 396, 660, 924}));
        QCOMPARE(cimaMinima, 1680);
        QCOMPARE(cimaMassima, 2670);
        QCOMPARE(cimeAlte.mid(0, 3), (QList<int>{1, 141, 281}));
        QCOMPARE(cimeBasse.mid(0, 3), (QList<int>{71, 211, 351}));
    }
};

QTEST_MAIN(TestAnimazione)
#include "tst_animazione.moc"
