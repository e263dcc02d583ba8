/*
 * Times full redraws, brush strokes, a selection band and a drag by calling the main window's own
 * handlers. initTestCase loads a mixed level into one window that the slots share, so brush sizes,
 * settings and painted cells carry over from slot to slot, in the order Qt Test runs them: as
 * declared. Two slots set a pair of timings against a goal ratio through medianeAffiancate and
 * esito; the others are plain QBENCHMARK loops.
 */
#include "Affiancate.h"
#include "Banco.h"
#include "MainBenchmark.h"
#include "editor/Mappa.h"
#include "editor/RegolaTessera.h"

#include <algorithm>
#include <cstring>
#include <utility>

using namespace vornel;

namespace {

// The reference: the same 1440 tiles copied row by row from the strip into an image of the
// map's size, with the pointers and strides taken once.
void copiaSemplice(const QImage& striscia, QImage& mappa, const TessereMappa& tessere) {
    constexpr qsizetype Pixel = sizeof(quint32);
    const uchar* da = striscia.constBits();
    const qsizetype passoDa = striscia.bytesPerLine();
    uchar* a = mappa.bits();
    const qsizetype passoA = mappa.bytesPerLine();
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x) {
            const int t = tessere[static_cast<std::size_t>(indiceCella(x, y))];
            // Tile t starts t tile widths into the strip's top row. The index goes unchecked into
            // the address, so the caller must pass only 0 to NumeroTessere - 1, and both images
            // must hold 4 bytes per pixel.
            const uchar* s = da + t * LarghezzaTessera * Pixel;
            uchar* d = a + (MargineMappaY + y * AltezzaTessera) * passoA +
                       (MargineMappaX + x * LarghezzaTessera) * Pixel;
            for (int riga = 0; riga < AltezzaTessera; ++riga)
                std::memcpy(d + riga * passoA, s + riga * passoDa, LarghezzaTessera * Pixel);
        }
}

}  // namespace

// The map view and painting through the main window, drawing included.
class BenchMappa : public QObject {
    Q_OBJECT
    Banco banco;
    // Null until initTestCase sets it; Qt Test runs no other slot when initTestCase fails, so they
    // use it unchecked.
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

    void disegnaControCopiaSemplice() {
        const Stato& s = banco.stato;
        TessereMappa tessere;
        tessereMappa(VistaMappa{s.raccolta.corrente(), s.porte, s.area, s.copia}, tessere);
        QVERIFY(std::all_of(tessere.begin(), tessere.end(), [](int t) { return t >= 0 && t < NumeroTessere; }));
        // Takes the map image's size and format so that the same margins and pixel width apply.
        // Its pixels start uninitialised and only the cells are written.
        QImage copia(finestra->immagineMappa().size(), finestra->immagineMappa().format());
        const auto [disegna, semplice] = medianeAffiancate(
            200, [this] { finestra->Disegna(); }, [&] { copiaSemplice(risorse::striscia(), copia, tessere); });
        esito("Disegna contro copia semplice", disegna, semplice, 2, 1.5);
    }

    // Strokes through the window's mouse handlers, each with the processing of the repaint it asks
    // for: a 1 x 1 brush beside one that covers the whole map.
    void trattoUnaCellaControMappaIntera() {
        Impostazioni& imp = banco.stato.impostazioni;
        imp.BordoModificabile = true;
        finestra->tlbSimboli_ButtonClick(QStringLiteral("S02"));
        banco.muovi(30, 12);
        // Each closure sets its brush size on every call because medianeAffiancate alternates the
        // two strokes, and each would otherwise run with the other's size. sendPostedEvents
        // delivers posted repaints inside the timed call; without it their cost would be left out.
        const auto tratto = [this, &imp](int larghezza, int altezza) {
            return [this, &imp, larghezza, altezza] {
                imp.LarghezzaPennello = larghezza;
                imp.AltezzaPennello = altezza;
                finestra->Form_MouseDown(1);
                finestra->Form_MouseUp();
                QCoreApplication::sendPostedEvents();
            };
        };
        const auto [unaCella, mappaIntera] = medianeAffiancate(100, tratto(1, 1), tratto(119, 47));
        esito("Tratto di una cella contro tratto della mappa intera", unaCella, mappaIntera, 3, 0.1);
    }

    // A rubber band whose corner moves by one column: one column of cells redrawn.
    void passoDellElastico() {
        finestra->mnuSelezionaItem_Click();
        finestra->Form_MouseMove(0, centroCella(10, 5).x(), centroCella(10, 5).y());
        finestra->Form_MouseDown(1);
        // Declared outside the loop so that it alternates between 21 and 20: after the first move,
        // from column 10 to 21, every pass shifts the corner by exactly one column.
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
        // Step i goes to column i and row 5 + i % 12, so step 13 is at (13, 6) and the rows stay
        // within 5 to 16.
        QBENCHMARK {
            for (int i = 0; i < 60; ++i)
                finestra->Form_MouseMove(1, centroCella(i % 60, 5 + i % 12).x(), centroCella(i % 60, 5 + i % 12).y());
        }
    }
};

VORNEL_BENCHMARK_MAIN(BenchMappa)
#include "bench_mappa.moc"
