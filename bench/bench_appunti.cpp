#include "Banco.h"
#include "MainBenchmark.h"
#include "editor/Sostituzione.h"
#include "editor/TabellaPorte.h"
#include "editor/dialogs/frmCambia.h"
#include "editor/dialogs/frmRuota.h"

using namespace vornel;

namespace {

// Every kind of object on the map, gravity ports with entries among them.
Livello livelloMisto() {
    Livello l = LivelloVuoto();
    for (int i = 0; i < NumeroCelle; ++i) l.scriviCella(i, std::uint8_t(i % 41));
    l.campo(offset::ContaPorte) = 0;
    ListaPorte p;
    for (int i = 0; i < NumeroCelle && !tabellaPiena(p); ++i)
        if (ePortaGravita(l.cella(i))) aggiungiVoce(l, p, i, i % 2);
    return l;
}

OggettiDa tuttiITipi() {
    OggettiDa da{};
    for (int i = 1; i <= NumeroTipi; ++i) da[std::size_t(i)] = 1;
    return da;
}

void riempiCopia(AreaCopiata& c) {
    for (int r = 0; r < LatoCopia; ++r)
        for (int k = 0; k < LatoCopia; ++k) c.Copia[std::size_t(r)][std::size_t(k)] = std::uint8_t((r * 7 + k) % 41);
    c.LarghezzaCopia = c.AltezzaCopia = LatoCopia;
}

}  // namespace

// The clipboard's turns and the replacement, as rules and through the main window.
class BenchAppunti : public QObject {
    Q_OBJECT
    Banco banco;
    frmVornel* finestra = nullptr;

private slots:
    void initTestCase() {
        // The offscreen platform says this at every dialog shown; the command runs one per iteration.
        static const QtMessageHandler precedente = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
            if (!testo.contains(QLatin1String("does not support raise()"))) precedente(tipo, contesto, testo);
        });
        auto livelli = Banco::livelliDiProva();
        livelli[0] = livelloMisto();
        banco.scriviIniCon(banco.scriviLivelli("LEVELS.D00", livelli), "001");
        finestra = banco.avvia();
        QVERIFY(finestra);
    }

    // The whole map with border editing on, every kind chosen.
    void sostituzioneTuttaLaMappa_data() {
        QTest::addColumn<QString>("in");
        QTest::newRow("S04") << "S04";
        QTest::newRow("S13on!: voci della tabella") << "S13on!";
    }
    void sostituzioneTuttaLaMappa() {
        QFETCH(QString, in);
        const Livello base = livelloMisto();
        ListaPorte porteBase;
        leggiPorte(base, porteBase);
        Area a;
        const OggettiDa da = tuttiITipi();
        QBENCHMARK {
            Livello l = base;
            ListaPorte p = porteBase;
            sostituisci(l, p, a, da, in, true);
        }
    }

    // The replace command from the TO click: the undo point, the replacement, the panel, the map.
    void comandoCambiaTuttaLaMappa() {
        banco.stato.impostazioni.BordoModificabile = true;
        banco.stato.OggettiDaCambiare = tuttiITipi();
        banco.piattaforma.modalActions.enqueue([](QDialog&) {});  // once, to make the dialog
        finestra->mnuCambiaItem_Click();
        const Livello misto = livelloMisto();
        QBENCHMARK {
            // Each round replaces the mixed level with its port table, not the last round's result.
            banco.stato.raccolta.corrente() = misto;
            leggiPorte(misto, banco.stato.porte);
            banco.piattaforma.modalActions.enqueue(
                [](QDialog& d) { static_cast<frmCambia&>(d).tlbIN_ButtonClick(5); });
            finestra->mnuCambiaItem_Click();
        }
        QCOMPARE(int(banco.stato.raccolta.corrente().cella(0, 0)), 4);  // "S04", the border too
    }

    void quartoDiGiro() {
        AreaCopiata c;
        riempiCopia(c);
        QBENCHMARK {
            trasforma(c, Trasformazione::Antiorario);
        }
    }

    // One click on "Antiorario" with a full 60 x 60 clipboard: the turn and the redraw of the preview.
    void quartoDiGiroConAnteprima() {
        riempiCopia(banco.stato.copia);
        banco.piattaforma.modalActions.enqueue([](QDialog& d) {
            auto& ruota = static_cast<frmRuota&>(d);
            QBENCHMARK {
                ruota.tlbRuota_ButtonClick(QStringLiteral("Antiorario"));
            }
            ruota.tlbRuota_ButtonClick(QStringLiteral("OK"));
        });
        finestra->mnuRuotaItem_Click();
    }
};

VORNEL_BENCHMARK_MAIN(BenchAppunti)
#include "bench_appunti.moc"
