#include "Banco.h"
#include "game/frmOpzioni.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;

// The current level loses its Murphy (as the test levels place it): the level check then asks
// its question first.
frmVornel* avviaSuLivelloIrregolare(Banco& b) {
    frmVornel* f = b.avviaSuLivelli();
    if (f) b.stato.raccolta.corrente().scriviCella(indiceCella(1 + b.stato.raccolta.LivelloCorrente % 50, 1), 0);
    b.piattaforma.realDialogs = true;
    return f;
}

}  // namespace

// A box that follows another modal box belongs to the same window as one opened directly: the
// dialog that is open, else the main window, although no window is active right after a box.
class TestFinestraRiferimento : public QObject {
    Q_OBJECT
private slots:
    void chiusuraDopoLaVerifica() {
        Banco b;
        frmVornel* f = avviaSuLivelloIrregolare(b);
        QVERIFY(f);
        f->chkGravita->click();  // a change: the save question follows the level check's
        b.piattaforma.answer(A::Yes);
        b.piattaforma.answer(A::Cancel);
        f->close();
        QCOMPARE(b.piattaforma.messages.size(), 2);
        QVERIFY(b.piattaforma.messages[1].text.startsWith("Alcuni Livelli Sono Stati Modificati."));
        QCOMPARE(b.piattaforma.parents, (QList<QWidget*>{f, f}));
        QVERIFY(!b.programmaFinito);
    }

    void stampaDopoLaVerifica() {
        Banco b;
        frmVornel* f = avviaSuLivelloIrregolare(b);
        QVERIFY(f);
        b.piattaforma.answer(A::Yes);
        b.piattaforma.answer(A::Cancel);  // the printer notice
        QTest::keySequence(f, QKeySequence("Ctrl+P"));
        QCOMPARE(b.piattaforma.messages.size(), 2);
        QVERIFY(b.piattaforma.messages[1].text.startsWith("Assicurarsi che la Stampante Predefinita"));
        QCOMPARE(b.piattaforma.parents, (QList<QWidget*>{f, f}));
        QVERIFY(b.piattaforma.printed.isEmpty());
    }

    void cambiaAnnullatoNelleOpzioni() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        b.piattaforma.realDialogs = true;
        QDialog* opzioni = nullptr;
        b.piattaforma.fileSteps.enqueue([](QFileDialog& d) { d.reject(); });
        b.piattaforma.answer(A::Ok);  // no executable chosen: "Nome File NON Lecito."
        b.conDialogo<frmOpzioni>(QKeySequence("Ctrl+O"), [&](frmOpzioni& d) {
            opzioni = &d;
            d.cmdCambia->click();
        });
        QVERIFY(opzioni);
        QCOMPARE(b.piattaforma.texts(), QStringList{"Nome File NON Lecito."});
        QCOMPARE(b.piattaforma.parents, (QList<QWidget*>{opzioni, opzioni}));
    }
};

QTEST_MAIN(TestFinestraRiferimento)
#include "tst_finestrariferimento.moc"
