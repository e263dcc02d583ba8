#include "Banco.h"
#include "levels/dialogs/frmTrova.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;

// Opens the find dialog with Ctrl+T and runs `azione` inside it.
void trova(Banco& b, const std::function<void(frmTrova&)>& azione) {
    b.conDialogo<frmTrova>(QKeySequence(QStringLiteral("Ctrl+T")), azione);
}

void cerca(frmTrova& d, const QString& testo) {
    QTest::keyClicks(d.txtTrova, testo);
    QTest::keyClick(d.txtTrova, Qt::Key_Return);
}

}  // namespace

class TestFrmTrova : public QObject {
    Q_OBJECT
private slots:
    // The test levels carry the letter 'A' + i % 26 in their titles: "-C-" is in levels 3, 29, ...
    void trovaUnTestoConInvio() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        trova(b, [&](frmTrova& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Vornel - Trova una Sequenza di Caratteri"));
            QCOMPARE(d.pos(), f->pos() + QPoint(2, 432));
            QCOMPARE(d.cboDirezione->currentIndex(), 0);
            QCOMPARE(d.cboDirezione->count(), 4);
            cerca(d, "-c-");
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(f->cboLevel->currentIndex(), 28);
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 28);
        // The dialog keeps its text, selected at each opening, and its options.
        b.piattaforma.answer(A::Ok);
        trova(b, [&](frmTrova& d) {
            QCOMPARE(d.txtTrova->selectedText(), QStringLiteral("-c-"));
            QTest::keyClick(d.cboDirezione, Qt::Key_Down);  // from the previous level backwards
            QTest::keyClick(d.chkDifferenze, Qt::Key_Space);
            QTest::keyClick(d.txtTrova, Qt::Key_Return);
            QCOMPARE(b.piattaforma.messages,
                     (QList<ScriptedPlatform::Message>{{QStringLiteral("Il Testo Cercato NON È Stato Trovato."),
                                                       QStringLiteral("Attenzione!"), Platform::Buttons::Ok,
                                                       Platform::Icon::Exclamation, A::Ok}}));
            QVERIFY(d.isVisible());
            QCOMPARE(d.txtTrova->selectedText(), QStringLiteral("-c-"));
            cerca(d, "-C-");
        });
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 2);
        trova(b, [&](frmTrova& d) {
            QCOMPARE(d.cboDirezione->currentIndex(), 1);
            QVERIFY(d.chkDifferenze->isChecked());
            QTest::keyClick(d.txtTrova, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 2);
    }
    void nonTrovato() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        trova(b, [&](frmTrova& d) {
            cerca(d, "ZZZ");
            QVERIFY(d.isVisible());
            QTest::mouseClick(d.cmdAnnulla, Qt::LeftButton);
        });
        QCOMPARE(b.piattaforma.messages.size(), 1);
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 4);
    }

    // A number shows its level without a search; the level check's No keeps the old level and
    // closes the dialog all the same.
    void numeroEDomandaDelControllo() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        trova(b, [&](frmTrova& d) { cerca(d, "12abc"); });
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 11);
        b.stato.raccolta.corrente().scriviCella(indiceCella(1 + 11, 1), 0);  // level 12 loses Murphy
        b.piattaforma.answer(A::No);
        trova(b, [&](frmTrova& d) {
            cerca(d, "111");
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(b.piattaforma.messages.size(), 1);
        QVERIFY(b.piattaforma.messages.at(0).text.endsWith("Si Desidera Ancora Cambiare il Livello Corrente?"));
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 11);
        QCOMPARE(f->cboLevel->currentIndex(), 11);
    }

    // Found only in the level shown: the list keeps it, no question.
    void soloNelLivelloCorrente() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.stato.raccolta.corrente().scriviCella(indiceCella(1 + 4, 1), 0);  // irregular: no Murphy
        b.stato.raccolta.corrente().scriviTitolo("UNICO");
        trova(b, [&](frmTrova& d) { cerca(d, "unico"); });
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 4);
        QVERIFY(b.piattaforma.messages.isEmpty());
    }

    // With no level shown, backwards visits 110 down to 1, then 111.
    void senzaLivelloMostrato() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "000");
        QVERIFY(f);
        QCOMPARE(b.stato.raccolta.LivelloCorrente, -1);
        trova(b, [&](frmTrova& d) {
            d.cboDirezione->setCurrentIndex(1);
            cerca(d, "-A-");
        });
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 104);
    }
};

QTEST_MAIN(TestFrmTrova)
#include "tst_frmtrova.moc"
