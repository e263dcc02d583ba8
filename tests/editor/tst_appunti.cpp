#include "Banco.h"
#include "PorteDiProva.h"
#include "editor/Mappa.h"
#include "editor/PulsanteChiave.h"
#include "editor/TabellaOggetti.h"
#include "editor/dialogs/frmCambia.h"
#include "editor/dialogs/frmRuota.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

using Celle = QList<QList<int>>;  // {x, y, tile}

struct Avviato {
    Banco b;
    frmVornel* f = nullptr;
    explicit Avviato(const std::array<Livello, NumeroLivelli>& livelli = Banco::livelliDiProva()) {
        f = b.avviaSuLivelli("LEVELS.D05", "005", livelli);
    }
    Livello& livello() { return b.stato.raccolta.corrente(); }
    const Area& area() const { return b.stato.area; }
    QList<int> limiti() const { return {area().AreaX1, area().AreaX2, area().AreaY1, area().AreaY2}; }
    void ctrl(Qt::Key tasto) { QTest::keyClick(f->cboLevel, tasto, Qt::ControlModifier); }
    void comando(const char* chiave) { QTest::mouseClick(f->pulsanteComando(chiave), Qt::LeftButton); }
    void scegli(const QString& chiave) { QTest::mouseClick(f->pulsantePalette(chiave), Qt::LeftButton); }
    // The mouse onto a cell, by way of its neighbour: a move to where the mouse already is
    // (the last window's place) would not reach the new window.
    void vaiA(int x, int y) {
        b.muovi(x == 0 ? 1 : x - 1, y);
        b.muovi(x, y);
    }
    void clic(int x, int y, Qt::MouseButton pulsante = Qt::LeftButton) {
        vaiA(x, y);
        b.tratto(x, y, pulsante);
    }
    // Presses on one cell, moves to another and releases there.
    void trascina(int x1, int y1, int x2, int y2, Qt::MouseButton pulsante) {
        vaiA(x1, y1);
        b.premi(x1, y1, pulsante);
        b.muovi(x2, y2);
        b.rilascia(x2, y2, pulsante);
    }
    // The Select command and a rubber band from one cell to another.
    void seleziona(int x1, int y1, int x2, int y2) {
        ctrl(Qt::Key_X);
        trascina(x1, y1, x2, y2, Qt::LeftButton);
    }
    // Empty when every listed cell of the map shows its tile.
    QString mappaDiversa(const Celle& celle) const {
        for (const QList<int>& c : celle)
            if (cellaMappa(*f, c[0], c[1]) != tessera(c[2]))
                return QStringLiteral("(%1, %2) is not tile %3").arg(c[0]).arg(c[1]).arg(c[2]);
        return {};
    }
    bool appuntiAbilitati() const {
        return f->pulsanteComando("Incolla")->isEnabled() && f->pulsanteComando("Ruota")->isEnabled() &&
               f->voceMenu("mnuIncollaItem")->isEnabled() && f->voceMenu("mnuRuotaItem")->isEnabled();
    }
};

constexpr int Anteprima = 108, Selezione = 54;

// The tiles of a block of clipboard codes previewed with its top-left corner at (x, y).
Celle anteprima(int x, int y, const QList<QList<int>>& righe) {
    Celle c;
    for (int r = 0; r < int(righe.size()); ++r)
        for (int k = 0; k < int(righe[r].size()); ++k) c.append({x + k, y + r, righe[r][k] + Anteprima});
    return c;
}

}  // namespace

class TestAppunti : public QObject {
    Q_OBJECT
private slots:
    // Copy, one turn, paste and undo, as the user does them with the mouse and the shortcuts.
    void copiaRuotaIncollaAnnulla() {
        Avviato t;  // level 5: Murphy at (5, 1), the exit at (6, 2)
        QVERIFY(t.f);
        t.scegli("S09");
        t.clic(7, 1);
        const Livello dipinto = t.livello();
        t.seleziona(4, 1, 7, 2);
        QVERIFY(!t.appuntiAbilitati());
        t.ctrl(Qt::Key_C);
        QVERIFY(t.appuntiAbilitati());
        QCOMPARE(t.b.stato.copia.LarghezzaCopia, 4);
        QCOMPARE(t.b.stato.copia.AltezzaCopia, 2);
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Seleziona"));

        t.b.piattaforma.inDialog<frmRuota>([&](frmRuota& d) {
            QVERIFY(t.f->pulsanteComando("Ruota")->premuto());
            QVERIFY(!t.f->pulsanteComando("Seleziona")->premuto());
            QCOMPARE(d.pos(), t.f->pos() + QPoint(449, 432));
            QTest::mouseClick(d.pulsante("Antiorario"), Qt::LeftButton);
            QTest::mouseClick(d.pulsante("OK"), Qt::LeftButton);
        });
        t.ctrl(Qt::Key_R);
        QVERIFY(t.b.piattaforma.modalActions.isEmpty());
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Incolla"));
        QCOMPARE(t.b.stato.StrumentoPrecedente, QStringLiteral("Seleziona"));
        QVERIFY(t.f->pulsanteComando("Incolla")->premuto());
        QVERIFY(!t.f->pulsanteComando("Ruota")->premuto());
        QCOMPARE(t.limiti(), QList<int>({4, 5, 1, 4}));
        // The clipboard's Murphy comes first in reading order, so it is the active one.
        QCOMPARE(t.mappaDiversa(anteprima(4, 1, {{12, 0}, {0, 7}, {53, 0}, {0, 0}})), QString());

        t.vaiA(5, 3);
        QCOMPARE(t.b.stato.Puntatore, 5);
        t.b.premi(5, 3, Qt::LeftButton);
        t.b.rilascia(5, 3, Qt::LeftButton);
        const int incollate[][3] = {{4, 1, 12}, {5, 1, 0}, {4, 2, 0}, {5, 2, 7}, {4, 3, 3},
                                    {5, 3, 0},  {4, 4, 0}, {5, 4, 0}, {6, 2, 7}, {7, 1, 9}};
        for (const auto& c : incollate) QCOMPARE(int(t.livello().cella(c[0], c[1])), c[2]);

        t.ctrl(Qt::Key_Z);
        QVERIFY(t.livello() == dipinto);
        QCOMPARE(t.mappaDiversa(anteprima(4, 1, {{12, 0}, {0, 7}, {53, 0}, {0, 0}})), QString());
        QCOMPARE(t.mappaDiversa({{7, 1, 9}, {6, 2, 7}}), QString());
    }

    // The preview follows every click of the dialog, and leaves the cells it uncovers.
    void anteprimaSegueOgniClic() {
        Avviato t;
        QVERIFY(t.f);
        const int codici[][3] = {{10, 5, 1}, {11, 5, 2}, {12, 5, 9}, {10, 6, 4}, {11, 6, 5}, {12, 6, 17}};
        for (const auto& c : codici) t.livello().scriviCella(indiceCella(c[0], c[1]), std::uint8_t(c[2]));
        t.seleziona(10, 5, 12, 6);
        t.comando("Copia");
        t.b.piattaforma.inDialog<frmRuota>([&](frmRuota& d) {
            QCOMPARE(t.mappaDiversa(anteprima(10, 5, {{1, 2, 9}, {4, 5, 17}})), QString());
            const struct {
                const char* chiave;
                QList<QList<int>> righe;
                Celle scoperte;  // cells the preview has left: the level again
            } passi[] = {
                {"Antiorario", {{12, 17}, {2, 5}, {1, 4}}, {{12, 5, 9}, {12, 6, 17}}},
                {"Orario", {{1, 2, 9}, {4, 5, 17}}, {{10, 7, 0}, {11, 7, 0}}},
                {"Verticale", {{4, 5, 17}, {1, 2, 9}}, {}},
                {"Orizzontale", {{17, 5, 4}, {11, 2, 1}}, {{10, 7, 0}}},
                {"OK", {{17, 5, 4}, {11, 2, 1}}, {}},
            };
            for (const auto& p : passi) {
                QTest::mouseClick(d.pulsante(p.chiave), Qt::LeftButton);
                QVERIFY2(t.mappaDiversa(anteprima(10, 5, p.righe)).isEmpty(), p.chiave);
                QVERIFY2(t.mappaDiversa(p.scoperte).isEmpty(), p.chiave);
            }
        });
        t.ctrl(Qt::Key_R);
        QVERIFY(t.b.piattaforma.modalActions.isEmpty());
        QCOMPARE(t.mappaDiversa(anteprima(10, 5, {{17, 5, 4}, {11, 2, 1}})), QString());
        for (const auto& c : codici) QCOMPARE(int(t.livello().cella(c[0], c[1])), c[2]);  // not pasted
    }

    // A preview dragged to a negative column keeps it while the dialog shows and after a mirror;
    // the first quarter turn moves it to column 0. A copy then clamps the area into the map.
    void colonnaNegativa() {
        Avviato t;
        QVERIFY(t.f);
        t.livello().scriviCella(indiceCella(12, 5), 4);
        t.seleziona(10, 5, 12, 6);
        t.ctrl(Qt::Key_C);
        t.ctrl(Qt::Key_V);
        t.trascina(12, 5, 0, 5, Qt::RightButton);
        QCOMPARE(t.limiti(), QList<int>({-2, 0, 5, 6}));
        QCOMPARE(t.mappaDiversa({{0, 5, 4 + Anteprima}, {1, 5, 0}}), QString());
        t.b.piattaforma.inDialog<frmRuota>([&](frmRuota& d) {
            QCOMPARE(t.limiti(), QList<int>({-2, 0, 5, 6}));
            QTest::mouseClick(d.pulsante("Verticale"), Qt::LeftButton);
            QCOMPARE(t.limiti(), QList<int>({-2, 0, 5, 6}));
            QCOMPARE(t.mappaDiversa({{0, 6, 4 + Anteprima}}), QString());
            QTest::mouseClick(d.pulsante("Antiorario"), Qt::LeftButton);
            QCOMPARE(t.limiti(), QList<int>({0, 1, 5, 7}));
            QCOMPARE(t.mappaDiversa({{1, 5, 4 + Anteprima}}), QString());
            QTest::mouseClick(d.pulsante("Orario"), Qt::LeftButton);
            QTest::mouseClick(d.pulsante("OK"), Qt::LeftButton);
        });
        t.ctrl(Qt::Key_R);
        QCOMPARE(t.limiti(), QList<int>({0, 2, 5, 6}));
        // Dragged off the left edge again, the copy takes only the column on the map.
        t.trascina(2, 5, 0, 5, Qt::RightButton);
        t.ctrl(Qt::Key_C);
        QCOMPARE(t.limiti(), QList<int>({0, 0, 5, 6}));
        QCOMPARE(t.b.stato.copia.LarghezzaCopia, 1);
        QCOMPARE(int(t.b.stato.copia.Copia[0][0]), 6);  // the border wall
    }

    // A rubber band started in the margin right of the map holds no cell: nothing is copied.
    void copiaSenzaCelle() {
        Avviato t;
        QVERIFY(t.f);
        t.ctrl(Qt::Key_X);
        const QPoint margine = t.f->mappa->mapTo(t.f, QPoint(787, centroCella(0, 3).y()));
        QTest::mouseMove(t.f->windowHandle(), margine);
        QTest::mousePress(t.f->windowHandle(), Qt::LeftButton, Qt::NoModifier, margine);
        QTest::mouseRelease(t.f->windowHandle(), Qt::LeftButton, Qt::NoModifier, margine);
        QCOMPARE(t.limiti(), QList<int>({60, 60, 3, 3}));
        t.comando("Copia");
        QVERIFY(!t.appuntiAbilitati());
        QCOMPARE(t.b.stato.copia.LarghezzaCopia, -1);
        QCOMPARE(t.limiti(), QList<int>({60, 60, 3, 3}));  // the area stays where it was
        t.ctrl(Qt::Key_R);  // still disabled: no dialog, and the tool stays
        QCOMPARE(t.b.stato.Strumento, ChiaveSeleziona);
    }

    // "OK" alone leaves the clipboard; whatever the tool, the command ends with the paste tool.
    void okSoltanto_data() {
        QTest::addColumn<QString>("strumento");
        QTest::newRow("tavolozza") << "S04";
        QTest::newRow("selezione") << "Seleziona";
        QTest::newRow("incolla") << "Incolla";
        QTest::newRow("nessuno") << "";
    }
    void okSoltanto() {
        QFETCH(QString, strumento);
        Avviato t;
        QVERIFY(t.f);
        t.seleziona(20, 10, 20, 10);  // one cell
        t.ctrl(Qt::Key_C);
        QVERIFY(t.appuntiAbilitati());
        if (strumento == "Incolla") t.ctrl(Qt::Key_V);
        else if (strumento.isEmpty()) t.scegli(QStringLiteral("Freccia"));
        else if (strumento != "Seleziona") t.scegli(strumento);
        const AreaCopiata prima = t.b.stato.copia;
        t.b.piattaforma.inDialog<frmRuota>([&](frmRuota& d) {
            QCOMPARE(t.b.stato.Strumento, strumento);
            QVERIFY(!t.f->pulsanteComando("Seleziona")->premuto());
            QCOMPARE(t.f->pulsanteComando("Incolla")->premuto(), strumento == "Incolla");
            for (PulsanteChiave* p : t.f->findChildren<PulsanteChiave*>())
                if (p->parentWidget()->objectName() == "tlbSimboli") QVERIFY(!p->premuto());
            QTest::mouseClick(d.pulsante("OK"), Qt::LeftButton);
        });
        t.comando("Ruota");
        QCOMPARE(t.b.stato.copia.Copia, prima.Copia);
        QCOMPARE(t.b.stato.copia.LarghezzaCopia, 1);
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Incolla"));
        QCOMPARE(t.b.stato.StrumentoPrecedente, strumento);
        QCOMPARE(t.b.stato.Puntatore, 5);
        QCOMPARE(t.area().ModoArea, Anteprima);
        QVERIFY(t.f->pulsanteComando("Incolla")->premuto());
        QVERIFY(!t.f->pulsanteComando("Seleziona")->premuto());
        QVERIFY(!t.b.stato.raccolta.Modificato);
    }

    // At start, with only the empty cell chosen: every empty cell of the field becomes a wall,
    // one undo takes it back.
    void cambiaVuotiInMuri() {
        Avviato t;
        QVERIFY(t.f);
        const Livello prima = t.livello();
        t.b.piattaforma.inDialog<frmCambia>([&](frmCambia& d) {
            QVERIFY(t.f->pulsanteComando("Cambia")->premuto());
            QCOMPARE(d.pos(), t.f->pos() + QPoint(2, 432));
            QCOMPARE(d.focusWidget(), d.cmdAnnulla);
            QCOMPARE(t.mappaDiversa({{10, 10, Selezione}, {0, 0, 41 + Selezione}}), QString());
            QTest::mouseClick(d.pulsanteIN(7), Qt::LeftButton);  // "S06"
        });
        t.comando("Cambia");
        QVERIFY(t.b.piattaforma.modalActions.isEmpty());
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x)
                QCOMPARE(int(t.livello().cella(x, y)), prima.cella(x, y) == 0 ? 6 : prima.cella(x, y));
        QCOMPARE(t.mappaDiversa({{10, 10, 6}, {5, 1, 53}, {6, 2, 7}}), QString());
        QCOMPARE(t.area().ModoArea, 0);
        QVERIFY(!t.f->pulsanteComando("Cambia")->premuto());
        QVERIFY(t.b.stato.raccolta.Modificato);
        QCOMPARE(t.b.piattaforma.beeps, 0);
        t.ctrl(Qt::Key_Z);
        QVERIFY(t.livello() == prima);
        QCOMPARE(t.mappaDiversa({{10, 10, 0}}), QString());
    }

    // The empty FROM set's message; then a kind the level does not hold: nothing matches, and
    // the undo point is still taken. The FROM set stays for the next opening.
    void insiemeVuotoENessunaCorrispondenza() {
        Avviato t;
        QVERIFY(t.f);
        const Livello prima = t.livello();
        t.b.piattaforma.answer(Platform::Answer::Ok);
        t.b.piattaforma.inDialog<frmCambia>([&](frmCambia& d) {
            QTest::mouseClick(d.pulsanteDA(1), Qt::LeftButton);
            QTest::mouseClick(d.pulsanteIN(2), Qt::LeftButton);
            QCOMPARE(t.b.piattaforma.messages.size(), 1);
            QVERIFY(d.isVisible());
            QVERIFY(!t.b.stato.raccolta.Modificato);
            QTest::mouseClick(d.pulsanteDA(30), Qt::LeftButton);  // "S25", the bug
            QTest::mouseClick(d.pulsanteIN(2), Qt::LeftButton);
        });
        t.ctrl(Qt::Key_M);
        QVERIFY(t.livello() == prima);
        QVERIFY(t.b.stato.raccolta.Modificato);
        QVERIFY(t.f->voceMenu("mnuAnnullaItem")->isEnabled());
        QVERIFY(t.f->voceMenu("mnuSalvaItem")->isEnabled());
        t.b.piattaforma.inDialog<frmCambia>([&](frmCambia& d) {
            QVERIFY(!d.pulsanteDA(1)->premuto());
            QVERIFY(d.pulsanteDA(30)->premuto());
            QTest::keyClick(&d, Qt::Key_Return);
        });
        t.ctrl(Qt::Key_M);
        QVERIFY(t.b.piattaforma.modalActions.isEmpty());
        QCOMPARE(t.b.stato.OggettiDaCambiare[30], 1);
    }

    // With the paste tool active, Escape closes the dialog with no change and the command ends in
    // the Select tool with the area framed.
    void escConLoStrumentoIncolla() {
        Avviato t;
        QVERIFY(t.f);
        t.seleziona(10, 5, 12, 6);
        t.ctrl(Qt::Key_C);
        t.ctrl(Qt::Key_V);
        const Livello prima = t.livello();
        t.b.piattaforma.inDialog<frmCambia>([&](frmCambia& d) {
            QCOMPARE(t.area().ModoArea, Selezione);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        t.ctrl(Qt::Key_M);
        QVERIFY(t.livello() == prima);
        QVERIFY(!t.b.stato.raccolta.Modificato);
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Seleziona"));
        QCOMPARE(t.b.stato.StrumentoPrecedente, QStringLiteral("Incolla"));
        QVERIFY(t.f->pulsanteComando("Seleziona")->premuto());
        QVERIFY(!t.f->pulsanteComando("Incolla")->premuto());
        QCOMPARE(t.area().ModoArea, Selezione);
        QCOMPARE(t.mappaDiversa({{11, 5, Selezione}, {13, 5, 0}}), QString());
    }

    // A full table: the ports become plain ports, one beep after the last cell.
    void tabellaPienaUnBeep() {
        auto livelli = Banco::livelliDiProva();
        Livello& l = livelli[4];
        for (int k = 0; k < MassimoPorte; ++k) {
            const int cella = indiceCella(20 + k, 20);
            l.scriviCella(cella, 14);
            prova::scriviVoce(l, k, cella, 1);
        }
        l.campo(offset::ContaPorte) = MassimoPorte;
        Avviato t(livelli);
        QVERIFY(t.f);
        t.seleziona(10, 5, 13, 5);
        t.b.piattaforma.inDialog<frmCambia>(  // "S13on!"
            [](frmCambia& d) { QTest::mouseClick(d.pulsanteIN(14), Qt::LeftButton); });
        t.ctrl(Qt::Key_M);
        for (int x = 10; x <= 13; ++x) QCOMPARE(int(t.livello().cella(x, 5)), 9);
        QCOMPARE(t.b.piattaforma.beeps, 1);
        QCOMPARE(t.f->lblGPorte->text(), QStringLiteral(" 10"));
        QCOMPARE(t.area().ModoArea, Selezione);
    }
};

QTEST_MAIN(TestAppunti)
#include "tst_appunti.moc"
