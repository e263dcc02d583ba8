/*
 * Drives the rename dialog through the main window, as a user would, and checks what it leaves in
 * the level collection, the level list and the undo state. Each test starts the editor on a level,
 * gives the bench the actions to run while the modal dialog is open, and compares the level
 * afterwards with a copy or an expected title. The actions have to be handed over before the
 * dialog opens, because the call that opens it does not return until it closes.
 */
#include "Banco.h"
#include "editor/PulsanteChiave.h"
#include "levels/Nome.h"
#include "levels/dialogs/frmNome.h"
#include "platform/Controlli.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

const QKeySequence CtrlN(QStringLiteral("Ctrl+N"));

// Types a text as key presses, letters beyond ASCII too.
void digita(QWidget* w, const QString& testo) {
    for (const QChar c : testo) {
        // The char form of keyClick is for ASCII, so other letters are sent with their own text.
        // Qt's key codes for Latin-1 letters equal the capital's code point: à (U+00E0) goes out
        // with the key À (U+00C0).
        if (c.unicode() < 128) QTest::keyClick(w, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

}  // namespace

class TestFrmNome : public QObject {
    Q_OBJECT
private slots:
    void rinominaConInvio() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // A copy, not a reference: the rename changes the level in place, and the undo checks need
        // its earlier state.
        const Livello prima = b.stato.raccolta.corrente();
        b.conDialogo<frmNome>(CtrlN, [&](frmNome& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Vornel - Rinomina il Livello Corrente"));
            QCOMPARE(d.pos(), f->pos() + QPoint(228, 432));
            // The toolbar button stays down while the dialog is open, even when the shortcut
            // opened it, and is up again after closing.
            QVERIFY(f->pulsanteComando("Nome")->premuto());
            QCOMPARE(d.txtNome->text(), QStringLiteral("E"));  // level 5's title: 11 "-", E, 11 "-"
            // The whole name is selected on opening, so the first key typed replaces it.
            QCOMPARE(d.txtNome->selectedText(), QStringLiteral("E"));
            QTest::keyClicks(d.txtNome, "ciao");
            QTest::keyClick(d.txtNome, Qt::Key_Escape);  // does nothing here
            QVERIFY(d.isVisible());
            QTest::keyClick(d.txtNome, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(!f->pulsanteComando("Nome")->premuto());
        // The name is put in capitals, gets a closing "!" and is centred in the 23 characters of a
        // title: 8 "-", a blank, the 5 of CIAO!, a blank, 8 "-".
        QCOMPARE(b.stato.raccolta.corrente().Titolo(), QByteArray("-------- CIAO! --------"));
        QCOMPARE(f->cboLevel->itemText(4), QStringLiteral("005 -------- CIAO! --------"));
        QCOMPARE(f->cboLevel->currentText(), QStringLiteral("005 -------- CIAO! --------"));
        QVERIFY(b.stato.raccolta.Modificato);
        // The undo copy holds the level as it was before the rename, so Ctrl+Z brings back the
        // title and, with it, the entry in the list.
        QVERIFY(b.stato.raccolta.CopiaAnnulla == prima);
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(b.stato.raccolta.corrente() == prima);
        QCOMPARE(f->cboLevel->itemText(4), QString::fromLatin1(VoceLivello(prima, 4)));
    }

    // The same title again, an empty name or Annulla: nothing is written and no undo point taken.
    void nessunCambiamento_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("stesso titolo") << "stesso";
        QTest::newRow("nome vuoto") << "vuoto";
        QTest::newRow("annulla") << "annulla";
    }
    void nessunCambiamento() {
        QFETCH(QString, modo);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // Writing straight to the level bypasses the dialog, so Modificato stays false and no undo
        // copy exists; anything found later comes from the dialog. The stored name is already
        // CIAO!, and confirming it must not add a second "!".
        b.stato.raccolta.corrente().scriviTitolo(centraNome("CIAO"));
        const Livello prima = b.stato.raccolta.corrente();
        b.conDialogo<frmNome>(CtrlN, [&](frmNome& d) {
            QCOMPARE(d.txtNome->text(), QStringLiteral("CIAO!"));
            if (modo == "vuoto") {
                // Delete empties the box in one stroke because the name is selected on opening.
                QTest::keyClick(d.txtNome, Qt::Key_Delete);
                QVERIFY(d.txtNome->text().isEmpty());
            }
            if (modo == "annulla") {
                QTest::keyClicks(d.txtNome, "NUOVO");  // a new name that Annulla drops
                QCOMPARE(d.txtNome->text(), QStringLiteral("NUOVO"));
                QTest::mouseClick(d.cmdAnnulla, Qt::LeftButton);
            }
            else QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(b.stato.raccolta.corrente() == prima);
        QVERIFY(!b.stato.raccolta.Modificato);
        QCOMPARE(b.stato.raccolta.LivelloAnnulla, NessunaCopiaAnnulla);
        QVERIFY(!f->voceMenu("mnuAnnullaItem")->isEnabled());
    }

    void carattereRifiutatoConUnBeep_data() {
        QTest::addColumn<QString>("nome");
        // The refused characters stand in the middle, alone or at the end, so the whole name has
        // to be examined. In ASCII {, | and ~ come after z; à lies outside ASCII.
        QTest::newRow("graffa") << "a{b";
        QTest::newRow("barra verticale") << "|";
        QTest::newRow("tilde") << "x~";
        QTest::newRow("lettera accentata") << QString::fromUtf8("città");
    }
    void carattereRifiutatoConUnBeep() {
        QFETCH(QString, nome);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        const Livello prima = b.stato.raccolta.corrente();
        b.conDialogo<frmNome>(CtrlN, [&](frmNome& d) {
            digita(d.txtNome, nome);
            // The box takes any of these characters; the refusal comes at Return, with one beep,
            // the dialog still open and the name selected for retyping.
            QCOMPARE(d.txtNome->text(), nome);
            QTest::keyClick(d.txtNome, Qt::Key_Return);
            QCOMPARE(b.piattaforma.beeps, 1);
            QVERIFY(d.isVisible());
            QCOMPARE(d.txtNome->selectedText(), nome);
            QTest::mouseClick(d.cmdAnnulla, Qt::LeftButton);
        });
        QVERIFY(b.stato.raccolta.corrente() == prima);
        QVERIFY(!b.stato.raccolta.Modificato);
    }

    // The toolbar button opens the dialog too; on the blank level its text box is empty, and a
    // single blank becomes 10 "-", three blanks and 10 "-".
    void livelloVuotoDallaBarra() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.stato.raccolta.corrente() = LivelloVuoto();
        // Queued before the click, since the click opens the dialog and waits for it to close.
        b.piattaforma.inDialog<frmNome>([](frmNome& d) {
            QCOMPARE(d.txtNome->text(), QString());
            QTest::keyClick(d.txtNome, Qt::Key_Space);
            QTest::keyClick(d.txtNome, Qt::Key_Return);
        });
        QTest::mouseClick(f->pulsanteComando("Nome"), Qt::LeftButton);
        // An empty queue proves that the button did open the dialog and that the actions ran.
        QVERIFY(b.piattaforma.modalActions.isEmpty());
        // A single blank counts as a name, not as an empty one, and gets no "!". With a blank on
        // each side it fills 3 of the 23 characters.
        QCOMPARE(b.stato.raccolta.corrente().Titolo(), QByteArray("----------   ----------"));
    }
};

QTEST_MAIN(TestFrmNome)
#include "tst_frmnome.moc"
