/*
 * Drives the dialog that reorders the levels and checks the collection, the main window and the
 * undo state after it closes. Levels move between a list in the old order and one in the new
 * order, where the row of a level decides its new number. OK applies the new list; if levels are
 * still left in the old one, it first asks whether to append them. Answers to that question are
 * queued before the dialog opens, and the levels are copied beforehand so that each place can be
 * compared.
 */
#include "Banco.h"
#include "levels/dialogs/frmRiordina.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vornel;

namespace {

using A = Platform::Answer;

// Opens the reorder dialog with Ctrl+W and runs `azione` inside it.
void riordina(Banco& b, const std::function<void(frmRiordina&)>& azione) {
    b.conDialogo<frmRiordina>(QKeySequence(QStringLiteral("Ctrl+W")), azione);
}

// The point is in viewport coordinates, so the row must be scrolled into view before a click can
// reach it.
QPoint centro(QListWidget* l, int riga) { return l->visualItemRect(l->item(riga)).center(); }

void clic(QListWidget* l, int riga, Qt::KeyboardModifiers tasti = Qt::NoModifier) {
    // Item views take mouse events on their viewport; a click sent to the list widget itself would
    // select nothing.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, tasti, centro(l, riga));
}

// A double click as the system delivers it: press, release, double click, release.
void doppioClic(QListWidget* l, int riga) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centro(l, riga));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro(l, riga));
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, centro(l, riga));
}

void sposta(frmRiordina& d, const char* chiave) {
    // The buttons are found by object name, and the check comes before the click because an
    // unknown name gives null.
    auto* b = d.findChild<QToolButton*>(QString::fromLatin1(chiave));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

QStringList numeri(const QListWidget* l) {
    QStringList t;
    // Shortens an entry to "old>new". The level number takes 3 characters, then come a blank, the
    // 23 of the title and the 7 of the arrow with its blanks, so the new number starts at 34.
    // Level 3 in first place reads 003>001.
    for (int i = 0; i < l->count(); ++i) t << l->item(i)->text().left(3) + ">" + l->item(i)->text().mid(34);
    return t;
}

}  // namespace

class TestFrmRiordina : public QObject {
    Q_OBJECT
private slots:
    // Level 5 alone to the new order, OK and OK at the question: level 5 becomes level 1 and
    // levels 1 to 4 move down; the level shown keeps its record under its new number.
    void livello5InTesta() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // A copy of the whole collection, because OK reorders the levels in place.
        const auto prima = b.stato.raccolta.Livelli;
        // One answer is enough: OK is pressed once, with 110 levels still in the old list.
        b.piattaforma.answer(A::Ok);
        riordina(b, [&](frmRiordina& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Vornel - Modifica l'Ordinamento dei Livelli"));
            QCOMPARE(d.pos(), f->pos() + QPoint(7, 41));
            QCOMPARE(d.lstOrdineVecchio->count(), NumeroLivelli);
            QCOMPARE(d.lstOrdineNuovo->count(), 0);
            QCOMPARE(d.focusWidget(), d.cmdAnnulla);
            clic(d.lstOrdineVecchio, 4);
            sposta(d, "AS");
            // The entry keeps its old number in front and shows its new one after the arrow.
            QCOMPARE(d.lstOrdineNuovo->item(0)->text(), QStringLiteral("005 -----------E-----------   =>  001"));
            QCOMPARE(d.lstOrdineVecchio->count(), 110);
            QCOMPARE(d.lstOrdineNuovo->currentRow(), 0);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(b.piattaforma.messages,
                 (QList<ScriptedPlatform::Message>{{
                     QStringLiteral("L'Elenco dei Livelli nel Nuovo Ordinamento È Incompleto.\r\r"
                                    "Si Desidera Aggiungere i Livelli Rimanenti in Coda all'Elenco Nuovo Ordinamento?"),
                     QStringLiteral("Attenzione!"), Platform::Buttons::OkCancel, Platform::Icon::Question, A::Cancel}}));
        const auto& dopo = b.stato.raccolta.Livelli;
        // The new list runs 5, 1, 2, 3, 4, 6 and so on. Index 0 therefore takes old index 4,
        // indexes 1 to 4 take old 0 to 3, and from index 5 on nothing moves.
        QVERIFY(dopo[0] == prima[4]);
        for (int i = 1; i <= 4; ++i) QVERIFY(dopo[std::size_t(i)] == prima[std::size_t(i - 1)]);
        for (int i = 5; i < NumeroLivelli; ++i) QVERIFY(dopo[std::size_t(i)] == prima[std::size_t(i)]);
        // The current index follows the level from 4 to 0 instead of staying on the same number,
        // and the level list must be rebuilt to match: its fifth entry now shows D, the old level
        // 4.
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 0);
        QCOMPARE(f->cboLevel->currentIndex(), 0);
        QCOMPARE(f->cboLevel->itemText(0), QStringLiteral("001 -----------E-----------"));
        QCOMPARE(f->cboLevel->itemText(4), QStringLiteral("005 -----------D-----------"));
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
    }

    // Extended selection, double clicks, the four buttons, the numbering.
    void mosseNellaFinestra() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        riordina(b, [&](frmRiordina& d) {
            // Level 10 is picked before level 3, yet they move in list order, not in the order of
            // the clicks: 003 comes first.
            clic(d.lstOrdineVecchio, 9);
            clic(d.lstOrdineVecchio, 2, Qt::ControlModifier);
            sposta(d, "AS");
            // A double click sends one level to the end of the other list, so level 1 lands behind
            // level 10 and becomes 003.
            doppioClic(d.lstOrdineVecchio, 0);
            QCOMPARE(numeri(d.lstOrdineNuovo), (QStringList{"003>001", "010>002", "001>003"}));
            QCOMPARE(d.lstOrdineVecchio->item(0)->text().left(3), QStringLiteral("002"));
            // Taking level 10 out of the middle closes the gap: level 1 moves up from 003 to 002.
            doppioClic(d.lstOrdineNuovo, 1);
            QCOMPARE(numeri(d.lstOrdineNuovo), (QStringList{"003>001", "001>002"}));
            // A level sent back returns to its numeric place and loses the arrow part. With 1 and
            // 3 still away the old list runs 2, 4, 5, 6, 7, 8, 9, 10, which puts level 10 at row
            // 7.
            QCOMPARE(d.lstOrdineVecchio->item(7)->text(), QStringLiteral("010 -----------J-----------"));
            clic(d.lstOrdineNuovo, 0);
            clic(d.lstOrdineNuovo, 1, Qt::ShiftModifier);
            sposta(d, "ES");
            QCOMPARE(d.lstOrdineNuovo->count(), 0);
            QCOMPARE(d.lstOrdineVecchio->count(), NumeroLivelli);
            sposta(d, "AT");
            QCOMPARE(d.lstOrdineVecchio->count(), 0);
            // With all 111 levels across, the last row is 110 and its new number 111.
            QCOMPARE(d.lstOrdineNuovo->item(110)->text().mid(34), QStringLiteral("111"));
            sposta(d, "ET");
            QCOMPARE(d.lstOrdineNuovo->count(), 0);
            // Sending everything back restores the old order to its end.
            QCOMPARE(d.lstOrdineVecchio->item(110)->text().left(3), QStringLiteral("111"));
            // Escape closes the dialog from within a list too, and the moves made so far leave the
            // collection unmarked.
            QTest::keyClick(d.lstOrdineVecchio, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(!b.stato.raccolta.Modificato);
    }

    // Annulla is the default and the cancel button; every opening starts afresh. The new order
    // built first (level 5 at its head) is not the identity, so an OK would show.
    void invioEdEscNonCambianoNulla() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        const auto prima = b.stato.raccolta.Livelli;
        riordina(b, [&](frmRiordina& d) {
            d.lstOrdineVecchio->item(4)->setSelected(true);
            sposta(d, "AS");
            // Return is pressed in the list, not on a button, so it must reach the default button
            // from there.
            QTest::keyClick(d.lstOrdineNuovo, Qt::Key_Return);
            QVERIFY(!d.isVisible());
        });
        riordina(b, [&](frmRiordina& d) {
            QCOMPARE(d.lstOrdineNuovo->count(), 0);
            QCOMPARE(d.lstOrdineVecchio->count(), NumeroLivelli);
            d.lstOrdineVecchio->item(4)->setSelected(true);
            sposta(d, "AS");
            QTest::keyClick(d.lstOrdineNuovo, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(b.stato.raccolta.Livelli == prima);
        QVERIFY(!b.stato.raccolta.Modificato);
        // Cancelling skips the question about missing levels, even though 110 of them had not been
        // moved.
        QVERIFY(b.piattaforma.messages.isEmpty());
    }

    // Cancel at the question keeps the dialog and its lists; OK then appends the rest after level 1,
    // which is the identity: nothing changes.
    void ordineIncompletoEIdentita() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        const auto prima = b.stato.raccolta.Livelli;
        // Answers are used in the order they are queued: the first press of OK meets Cancel, the
        // second meets OK.
        b.piattaforma.answer(A::Cancel);
        b.piattaforma.answer(A::Ok);
        riordina(b, [&](frmRiordina& d) {
            d.lstOrdineVecchio->item(0)->setSelected(true);  // level 1 first: still the identity
            sposta(d, "AS");
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            QVERIFY(d.isVisible());
            // After the refusal level 1 is still in the new list and the other 110 in the old one,
            // so the second OK starts from the same state.
            QCOMPARE(d.lstOrdineNuovo->count(), 1);
            QCOMPARE(d.lstOrdineVecchio->count(), NumeroLivelli - 1);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(b.piattaforma.messages.size(), 2);
        QVERIFY(b.stato.raccolta.Livelli == prima);
        QVERIFY(!b.stato.raccolta.Modificato);
        QVERIFY(!f->voceMenu("mnuSalvaItem")->isEnabled());
    }

    // The level owning the undo copy moves with it: Annulla still undoes its change.
    void copiaAnnullaSegueIlLivello() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "003");
        QVERIFY(f);
        // The edit takes an undo copy for level 3, index 2; that index has to be changed along
        // with the order.
        f->chkGravita->click();  // level 3 edited
        QVERIFY(f->voceMenu("mnuAnnullaItem")->isEnabled());
        riordina(b, [&](frmRiordina& d) {
            // The last two levels, 110 and 111, are to go first. Scrolling brings their rows into
            // view for the click, and Ctrl keeps the first one selected when the second is added.
            for (int riga : {109, 110}) {
                d.lstOrdineVecchio->scrollToBottom();
                clic(d.lstOrdineVecchio, riga, Qt::ControlModifier);
            }
            sposta(d, "AS");
            // Moving the rest as well completes the new list, so OK asks nothing and no answer is
            // queued.
            sposta(d, "AT");
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        // The new order is 110, 111, 1, 2, 3, so level 3 goes from index 2 to index 4. Both the
        // current level and the undo owner must move there, or Ctrl+Z would write the old copy
        // over another level.
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 4);
        QCOMPARE(b.stato.raccolta.LivelloAnnulla, 4);
        QCOMPARE(f->cboLevel->currentText(), QStringLiteral("005 -----------C-----------"));
        QVERIFY(f->voceMenu("mnuAnnullaItem")->isEnabled());
        QVERIFY(b.stato.raccolta.corrente().GravitaIniziale() == 1);
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Z")));
        // The undo acts on the level in its new place: its initial gravity returns to 0 and the
        // order stays.
        QVERIFY(b.stato.raccolta.corrente().GravitaIniziale() == 0);
    }

    // On the safety copy the new order marks the collection modified but leaves Save disabled;
    // with no level shown none is selected afterwards.
    void copiaDiSicurezzaSenzaLivello() {
        Banco b;
        // Starting with 000 leaves no level selected, which the collection holds as -1.
        frmVornel* f = b.avviaSuLivelli("LEVELS.DAT", "000");
        QVERIFY(f);
        QCOMPARE(b.stato.raccolta.LivelloCorrente, -1);
        const auto prima = b.stato.raccolta.Livelli;
        // The 110 levels not moved will raise the question, so its answer must be ready.
        b.piattaforma.answer(A::Ok);
        riordina(b, [&](frmRiordina& d) {
            d.lstOrdineVecchio->scrollToBottom();
            // Row 110, level 111, goes to the head of the new list with one double click.
            doppioClic(d.lstOrdineVecchio, 110);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        });
        QVERIFY(b.stato.raccolta.Livelli[0] == prima[110]);
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(!f->voceMenu("mnuSalvaItem")->isEnabled());
        // With no current level there is no index to follow: -1 must stay -1 and not turn into the
        // first level.
        QCOMPARE(b.stato.raccolta.LivelloCorrente, -1);
        QCOMPARE(f->cboLevel->currentIndex(), -1);
        QCOMPARE(f->cboLevel->itemText(0).left(3), QStringLiteral("001"));
        // The number is left out of the comparison: the level was 111 and is now 001, but the rest
        // of its entry must be the same.
        QCOMPARE(f->cboLevel->itemText(0).mid(3), QString::fromLatin1(VoceLivello(prima[110], 110)).mid(3));
    }
};

QTEST_MAIN(TestFrmRiordina)
#include "tst_frmriordina.moc"
