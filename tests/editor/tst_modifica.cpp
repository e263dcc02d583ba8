/*
 * Drives the editor's main window with simulated mouse and key input, then compares the level's
 * bytes, the shared state in b.stato, the labels and the tiles drawn in the map image. Most tests
 * start from an Avviato, which writes the test levels and opens one of them; the two on damaged or
 * doubled port entries use Banco directly, because they alter the levels before the start. A
 * stroke or band needs its tool chosen first, then a press, moves and a release. Answers to
 * message boxes have to be queued before the action that raises them.
 */
#include "Banco.h"
#include "editor/Mappa.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "editor/TabellaOggetti.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;

// Keeps the bench and the window it started together for the length of one test. f can be null
// after a failed start, so a test checks it before anything else.
struct Avviato {
    Banco b;
    frmVornel* f = nullptr;
    explicit Avviato(const QString& livello = QStringLiteral("005")) {
        const QString file = b.scriviLivelli("LEVELS.D05", Banco::livelliDiProva());
        // avvia takes no arguments, so the level file and the settings naming it must be written
        // first.
        b.scriviIniCon(file, livello);
        f = b.avvia();
    }
    // Refers to the level that is current at the call; a test that needs an earlier state has to
    // copy it first.
    Livello& livello() { return b.stato.raccolta.corrente(); }
    void scegli(const QString& chiave) { QTest::mouseClick(f->pulsantePalette(chiave), Qt::LeftButton); }
};

}  // namespace

class TestModifica : public QObject {
    Q_OBJECT
private slots:
    void trattoETrascinamento() {
        Avviato t;
        QVERIFY(t.f);
        t.b.stato.impostazioni.LarghezzaPennello = 3;
        t.b.stato.impostazioni.AltezzaPennello = 3;
        t.scegli("S04");
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("S04"));
        QCOMPARE(t.b.stato.Puntatore, 99);
        QVERIFY(t.f->pulsantePalette("S04")->premuto());
        t.b.muovi(10, 10);
        t.b.premi(10, 10, Qt::LeftButton);
        t.b.muovi(14, 10);
        t.b.rilascia(14, 10, Qt::LeftButton);
        for (int y = 8; y <= 12; ++y)
            for (int x = 8; x <= 16; ++x) {
                // The pointer jumps from column 10 to 14 in one move, so the 3x3 brush leaves two
                // squares, columns 9 to 11 and 13 to 15, and column 12 stays empty. The loop also
                // checks a rim one cell wide around them.
                const bool dipinto = y >= 9 && y <= 11 && ((x >= 9 && x <= 11) || (x >= 13 && x <= 15));
                QCOMPARE(int(t.livello().cella(x, y)), dipinto ? 4 : 0);
                QCOMPARE(cellaMappa(*t.f, x, y), tessera(dipinto ? 4 : 0));
            }
        QVERIFY(t.b.stato.raccolta.Modificato);
        QVERIFY(t.f->voceMenu("mnuAnnullaItem")->isEnabled());
        QCOMPARE(t.f->lblInfotroniTOT->text(), QStringLiteral("18 + 0x9  =  18"));
        QCOMPARE(t.f->lblOggetto->text(), QStringLiteral("Infotrone"));
        QCOMPARE(t.f->lblXY->text(), QStringLiteral("(14,10)"));
        // The right button erases with the same brush.
        t.b.muovi(10, 10);
        t.b.premi(10, 10, Qt::RightButton);
        t.b.rilascia(10, 10, Qt::RightButton);
        QCOMPARE(int(t.livello().cella(10, 10)), 0);
        QCOMPARE(int(t.livello().cella(11, 11)), 0);
        QCOMPARE(int(t.livello().cella(13, 10)), 4);
        QCOMPARE(t.f->lblInfotroniTOT->text(), QStringLiteral("9 + 0x9  =  9"));
    }

    void bordoProtettoPrendeIlPuntoDiAnnullamento() {
        Avviato t;
        QVERIFY(t.f);
        const Livello prima = t.livello();
        t.scegli("S01");
        t.b.tratto(0, 10, Qt::LeftButton);
        // The protected edge refuses the tile, yet the stroke still marks the file modified and
        // makes undo available.
        QVERIFY(t.livello() == prima);
        QVERIFY(t.b.stato.raccolta.Modificato);
        QVERIFY(t.f->voceMenu("mnuAnnullaItem")->isEnabled());
        QVERIFY(t.f->voceMenu("mnuSalvaItem")->isEnabled());
        // With border editing on, a wall on the edge shows its border piece.
        t.b.stato.impostazioni.BordoModificabile = true;
        t.scegli("S06");
        t.b.tratto(30, 0, Qt::LeftButton);
        QCOMPARE(cellaMappa(*t.f, 30, 0), tessera(42));
    }

    // Undo is its own reverse: a second undo brings the stroke back. The button and the menu entry
    // are used in turn, to show that they lead to the same result.
    void annullaERipeti() {
        Avviato t;
        QVERIFY(t.f);
        const Livello prima = t.livello();
        t.scegli("S24");
        t.b.tratto(20, 12, Qt::LeftButton);
        const Livello dopo = t.livello();
        QCOMPARE(int(dopo.cella(20, 12)), 24);
        QTest::mouseClick(t.f->pulsanteComando("Annulla"), Qt::LeftButton);
        QVERIFY(t.livello() == prima);
        QCOMPARE(cellaMappa(*t.f, 20, 12), tessera(0));
        t.f->voceMenu("mnuAnnullaItem")->trigger();
        QVERIFY(t.livello() == dopo);
        QCOMPARE(cellaMappa(*t.f, 20, 12), tessera(24));
    }

    void cambioLivelloConDomanda() {
        Avviato t;
        QVERIFY(t.f);
        t.scegli("S03");
        t.b.stato.impostazioni.LarghezzaPennello = 1;
        // Erase Murphy (level 5 has it at (5, 1)): the level check then finds no Murphy.
        t.b.tratto(5, 1, Qt::RightButton);
        // Queued before the key press, because the question comes up while the press is being
        // handled.
        t.b.piattaforma.answer(A::No);
        QTest::keyClick(t.f->cboLevel, Qt::Key_Down);
        QCOMPARE(t.b.piattaforma.messages.size(), 1);
        QCOMPARE(t.b.piattaforma.messages[0].text,
                 QStringLiteral("Irregolarità Riscontrate nel Livello Corrente:\r\rNESSUN Murphy Presente."
                                "\r\r\rSi Desidera Ancora Cambiare il Livello Corrente?"));
        QCOMPARE(t.b.piattaforma.messages[0].defaultButton, A::No);
        // After No, both the box and the collection must be on index 4, level 005; if they
        // differed, the box would name a level other than the one being edited.
        QCOMPARE(t.f->cboLevel->currentIndex(), 4);
        QCOMPARE(t.b.stato.raccolta.LivelloCorrente, 4);
        t.b.piattaforma.answer(A::Yes);
        QTest::keyClick(t.f->cboLevel, Qt::Key_Down);
        QCOMPARE(t.b.stato.raccolta.LivelloCorrente, 5);
        // The undo copy belongs to index 4, so undo is off while index 5 is current, or it would
        // put one level's cells into another.
        QVERIFY(!t.f->voceMenu("mnuAnnullaItem")->isEnabled());
        QTest::keyClick(t.f->cboLevel, Qt::Key_Up);  // back to the level owning the undo copy
        QVERIFY(t.f->voceMenu("mnuAnnullaItem")->isEnabled());
    }

    // A rubber band from (10, 5) in each direction: the pointer while it runs, the size text, the
    // frame on the far corner, and the bounds put in order at the release.
    void elasticoNelleQuattroDirezioni_data() {
        QTest::addColumn<QPoint>("angolo");
        QTest::addColumn<int>("puntatore");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QList<int>>("limiti");  // x1, x2, y1, y2 after the release
        QTest::newRow("in basso a destra") << QPoint(12, 7) << 8 << "(12,7)  3x3" << QList<int>{10, 12, 5, 7};
        // The size counts both end cells: columns 7 to 10 and rows 5 to 8 are 4 each. The pointer
        // is 6 on this diagonal and 8 on the other.
        QTest::newRow("in basso a sinistra") << QPoint(7, 8) << 6 << "(7,8)  4x4" << QList<int>{7, 10, 5, 8};
        QTest::newRow("in alto a destra") << QPoint(13, 2) << 6 << "(13,2)  4x4" << QList<int>{10, 13, 2, 5};
        QTest::newRow("in alto a sinistra") << QPoint(8, 3) << 8 << "(8,3)  3x3" << QList<int>{8, 10, 3, 5};
    }
    void elasticoNelleQuattroDirezioni() {
        QFETCH(QPoint, angolo);
        QFETCH(int, puntatore);
        QFETCH(QString, testo);
        QFETCH(QList<int>, limiti);
        Avviato t;
        QVERIFY(t.f);
        t.f->mnuSelezionaItem_Click();
        QCOMPARE(t.b.stato.area.ModoArea, 54);
        t.b.muovi(10, 5);
        t.b.premi(10, 5, Qt::LeftButton);
        QCOMPARE(t.f->lblXY->text(), QStringLiteral("(10,5)  1x1"));
        QCOMPARE(t.f->puntatoreFinestra(), 8);
        t.b.muovi(angolo.x(), angolo.y());
        QCOMPARE(t.f->puntatoreFinestra(), puntatore);
        QCOMPARE(t.f->lblXY->text(), testo);
        // A framed cell shows its tile number plus 54, so an empty cell shows 0 + 54.
        QCOMPARE(cellaMappa(*t.f, angolo.x(), angolo.y()), tessera(54));
        t.b.rilascia(angolo.x(), angolo.y(), Qt::LeftButton);
        const Area& a = t.b.stato.area;
        QCOMPARE(QList<int>({a.AreaX1, a.AreaX2, a.AreaY1, a.AreaY2}), limiti);
        QCOMPARE(t.f->puntatoreFinestra(), 5);
        // The cells just outside the band, beside its far corner, keep no frame.
        const int fuoriX = angolo.x() + (angolo.x() < 10 ? -1 : 1);
        // For the corner (7, 8) these are column 6 and row 9, one step further away from the start
        // cell (10, 5).
        const int fuoriY = angolo.y() + (angolo.y() < 5 ? -1 : 1);
        QCOMPARE(cellaMappa(*t.f, fuoriX, angolo.y()), tessera(0));
        QCOMPARE(cellaMappa(*t.f, angolo.x(), fuoriY), tessera(0));
        QCOMPARE(cellaMappa(*t.f, 10, 5), tessera(54));
        QVERIFY(!t.b.stato.raccolta.Modificato);
    }

    void trascinamentoDellAreaFuoriMappa() {
        Avviato t;
        QVERIFY(t.f);
        t.f->mnuSelezionaItem_Click();
        t.b.muovi(2, 5);
        t.b.premi(2, 5, Qt::LeftButton);
        t.b.muovi(6, 7);
        t.b.rilascia(6, 7, Qt::LeftButton);
        t.b.premi(6, 7, Qt::RightButton);
        t.b.muovi(0, 7);
        // The pointer went from column 6 to 0, so the band's columns 2 to 6 shift by -6 and become
        // -4 to 0. The bounds are not clipped at the map's edge, which keeps the size at 5x3.
        QCOMPARE(t.b.stato.area.AreaX1, -4);
        QCOMPARE(t.b.stato.area.AreaX2, 0);
        QCOMPARE(t.f->lblXY->text(), QStringLiteral("(0,7)  5x3"));
        // Column 0 holds a border wall, tile 48, now framed; column 1 lies just outside the moved
        // band.
        QCOMPARE(cellaMappa(*t.f, 0, 6), tessera(48 + 54));
        QCOMPARE(cellaMappa(*t.f, 1, 6), tessera(0));
        t.b.rilascia(0, 7, Qt::RightButton);
        QVERIFY(!t.b.stato.Spostando);
    }

    // Presses on the panel's and status line's labels and frames are no presses on the map.
    void clicSuiControlliNonToccanoLaMappa() {
        Avviato t;
        QVERIFY(t.f);
        t.scegli("S04");
        // The clicks go to the window at the label's position rather than to the label itself, so
        // Qt's own delivery decides who receives them.
        for (QWidget* w : {static_cast<QWidget*>(t.f->lblOggetto), static_cast<QWidget*>(t.f->lblGPorte)})
            QTest::mouseClick(t.f->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(t.f, QPoint(2, 2)));
        QVERIFY(!t.b.stato.raccolta.Modificato);
        t.f->mnuSelezionaItem_Click();
        QTest::mouseClick(t.f->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          t.f->lblInfotroniTOT->mapTo(t.f, QPoint(2, 2)));
        QVERIFY(!t.b.stato.Selezionando);
        QCOMPARE(t.b.stato.area.AreaX1, 0);
        QCOMPARE(t.b.stato.area.AreaX2, 59);
    }

    void doppioClicUnSoloPuntoDiAnnullamento() {
        Avviato t;
        QVERIFY(t.f);
        t.scegli("S04");
        t.b.muovi(20, 10);
        QTest::mouseDClick(t.f->windowHandle(), Qt::LeftButton, Qt::NoModifier, t.b.nellaFinestra(20, 10));
        QCOMPARE(int(t.livello().cella(20, 10)), 4);
        // A double click brings two presses on the cell. If the second took its own undo point,
        // one undo would return to the state with tile 4 already painted.
        t.f->mnuAnnullaItem_Click();
        QCOMPARE(int(t.livello().cella(20, 10)), 0);
    }

    // The menus' shortcut keys work while the infotrons box has the focus.
    void scorciatoieNelRiquadroInfotroni() {
        Avviato t;
        QVERIFY(t.f);
        t.f->txtInfotroniNec->setFocus();
        QVERIFY(t.f->txtInfotroniNec->hasFocus());
        // A line edit takes Ctrl+X as cut by default; here it must reach the menu and pick the
        // area tool.
        QTest::keyClick(t.f->txtInfotroniNec, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(t.b.stato.area.ModoArea, 54);
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Seleziona"));
    }

    void tastiDegliStrumenti() {
        Avviato t;
        QVERIFY(t.f);
        t.scegli("S40");
        QTest::keyClick(t.f->cboLevel, '+');
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("S01"));
        QVERIFY(t.f->pulsantePalette("S01")->premuto());
        QVERIFY(!t.f->pulsantePalette("S40")->premuto());
        // p exchanges the current and the previous tool. The keys go to the combo box, whose own
        // search by typed letters must not change the level.
        QTest::keyClick(t.f->cboLevel, 'p');
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("S40"));
        QCOMPARE(t.b.stato.StrumentoPrecedente, QStringLiteral("S01"));
        QCOMPARE(t.f->cboLevel->currentIndex(), 4);
        // The arrow ends the palette tool and keeps it as the previous one.
        t.f->mnuSelezionaItem_Click();
        t.scegli(ChiaveFreccia);
        QCOMPARE(t.b.stato.Strumento, QString());
        QCOMPARE(t.b.stato.area.ModoArea, 0);
        QVERIFY(!t.f->pulsanteComando("Seleziona")->premuto());
        QTest::keyClick(t.f->cboLevel, 'P');
        QCOMPARE(t.b.stato.Strumento, QStringLiteral("Seleziona"));
        QCOMPARE(t.b.stato.area.ModoArea, 54);
    }

    void pannello() {
        Avviato t;
        QVERIFY(t.f);
        QCOMPARE(t.f->txtInfotroniNec->text(), QStringLiteral("Tutti"));
        QCOMPARE(t.f->lblGPorte->text(), QStringLiteral(" 0"));
        t.f->txtInfotroniNec->setFocus();
        // Emptied first so that the typed keys do not join the word Tutti; of 50abc only the
        // number 50 is to reach the level.
        t.f->txtInfotroniNec->clear();
        QTest::keyClicks(t.f->txtInfotroniNec, "50abc");
        QTest::keyClick(t.f->txtInfotroniNec, Qt::Key_Return);
        QCOMPARE(int(t.livello().InfotroniNecessari()), 50);
        QVERIFY(t.f->cboLevel->hasFocus());
        QVERIFY(t.b.stato.raccolta.Modificato);
        t.f->txtInfotroniNec->setFocus();
        // 256 is refused when the box loses the focus: one beep, and the text returns to the
        // level's 50. The total of 1 also shows that entering 50 made no sound.
        t.f->txtInfotroniNec->setText(QStringLiteral("256"));
        t.f->cboLevel->setFocus();
        QCOMPARE(t.b.piattaforma.beeps, 1);
        QCOMPARE(t.f->txtInfotroniNec->text(), QStringLiteral("50"));
        QCOMPARE(int(t.livello().InfotroniNecessari()), 50);
    }

    // Two entries "00 7A 00" name the antigravity port at (1, 1): painting a gravity port over it
    // leaves a single entry, and the stroke shows what a full redraw shows.
    void voceDoppiaRidipinta() {
        Banco b;
        auto livelli = Banco::livelliDiProva();
        Livello& l = livelli[4];
        l.scriviCella(indiceCella(1, 1), 13);
        l.campo(offset::ContaPorte) = 2;
        for (int k = 0; k < 2; ++k) {
            // 0x7A is 122 = 2 x 61, and cell 61 is column 1, row 1. Byte 0 is the high byte of
            // that value and byte 2 holds the gravity.
            l.vocePorta(k, 1) = 0x7A;
            // A different last byte in each entry shows later which of the two was kept.
            l.vocePorta(k, 3) = std::uint8_t(0xA0 + k);
        }
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "005", livelli);
        QVERIFY(f);
        QVERIFY(b.piattaforma.messages.isEmpty());
        QCOMPARE(cellaMappa(*f, 1, 1), tessera(49));
        QTest::mouseClick(f->pulsantePalette("S13on!"), Qt::LeftButton);
        b.tratto(1, 1, Qt::LeftButton);

        const Livello& dopo = b.stato.raccolta.corrente();
        QCOMPARE(int(dopo.ContaPorte()), 1);
        QCOMPARE(QList<int>({dopo.vocePorta(0, 0), dopo.vocePorta(0, 1), dopo.vocePorta(0, 2), dopo.vocePorta(0, 3)}),
                 QList<int>({0, 0x7A, 1, 0xA0}));
        // The second entry's last byte is still there beyond the count: dropping the entry lowers
        // ContaPorte and leaves this byte alone.
        QCOMPARE(int(dopo.vocePorta(1, 3)), 0xA1);
        QCOMPARE(f->lblGPorte->text(), QStringLiteral(" 1"));
        QCOMPARE(f->lblOggetto->text(), QStringLiteral("Porta Gravitazionale (Destra)"));
        QCOMPARE(cellaMappa(*f, 1, 1), tessera(13));
        f->Disegna();
        QCOMPARE(cellaMappa(*f, 1, 1), tessera(13));
    }

    void voceCorrottaDellaTabella() {
        Banco b;
        auto livelli = Banco::livelliDiProva();
        livelli[0].campo(offset::ContaPorte) = 2;
        livelli[0].vocePorta(0, 1) = 2 * 70;   // cell 70 holds no port
        // As the high byte this makes the value at least 0xFF00, cell 32640 or beyond, while the
        // map has 60 x 24 = 1440 cells.
        livelli[0].vocePorta(1, 0) = 0xFF;     // far outside the map
        // Two message boxes are expected during the start, so both answers are queued before it.
        b.piattaforma.answer(A::Ok);
        b.piattaforma.answer(A::Ok);
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "001", livelli);
        QVERIFY(f);
        QCOMPARE(b.piattaforma.messages.size(), 2);
        QVERIFY(b.piattaforma.messages[0].text.startsWith("La Struttura delle Informazioni"));
        QCOMPARE(f->lblGPorte->text(), QStringLiteral(" 2"));
    }
};

QTEST_MAIN(TestModifica)
#include "tst_modifica.moc"
