/*
 * Checks the dialog that swaps kinds of object in a selected area: its layout, its two sets of
 * buttons, and what each click does to the shared state. Every test builds a fresh dialog over its
 * own state and scripted platform, so nothing carries over between tests or data rows. Clicks on
 * the FROM side edit stato.OggettiDaCambiare, while a click on the IN side closes the dialog and
 * leaves a key in chiaveScelta(), or brings up a message if the FROM set is empty. The tests read
 * both the state and the buttons, since the two must agree.
 */
#include "AspettoPulsante.h"
#include "ScriptedPlatform.h"
#include "app/Stato.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "editor/Sostituzione.h"
#include "editor/dialogs/frmCambia.h"

#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

// The dialog is built from stato and piattaforma, so both must be declared before it: members are
// built in order and destroyed in reverse.
struct Aperto {
    Stato stato;
    ScriptedPlatform piattaforma;
    frmCambia d{stato, piattaforma, nullptr};

    // Lists the chosen kinds, counted from 1, and adds -i where the button's look disagrees with
    // the state. If kind 5 is set but its button is up, the result is {5, -5}, so comparing with a
    // plain {5} checks both at once.
    QList<int> scelti() const {
        QList<int> s;
        for (int i = 1; i <= NumeroTipi; ++i) {
            if (stato.OggettiDaCambiare[std::size_t(i)]) s << i;
            if (d.pulsanteDA(i)->premuto() != (stato.OggettiDaCambiare[std::size_t(i)] == 1)) s << -i;
        }
        return s;
    }
};

}  // namespace

class TestFrmCambia : public QObject {
    Q_OBJECT
private slots:
    void aspetto() {
        Aperto t;
        QCOMPARE(t.d.windowTitle(), QStringLiteral("Vornel - Cambia gli Oggetti nell'Area Selezionata"));
        QCOMPARE(t.d.size(), QSize(785, 70));
        QCOMPARE(t.d.cmdTutto->geometry(), QRect(352, 3, 81, 33));
        QCOMPARE(t.d.cmdTutto->text(), QStringLiteral("Seleziona Tutto"));
        QCOMPARE(t.d.cmdAnnulla->geometry(), QRect(352, 44, 81, 25));
        QCOMPARE(t.d.cmdAnnulla->text(), QStringLiteral("Annulla"));
        QVERIFY(t.d.cmdAnnulla->isDefault());
        QCOMPARE(t.d.pulsanteDA(1)->parentWidget()->geometry(), QRect(0, 1, 345, 70));
        QCOMPARE(t.d.pulsanteIN(1)->parentWidget()->geometry(), QRect(440, 1, 345, 70));
        QCOMPARE(t.scelti(), QList<int>{1});  // the empty cell alone at start
    }

    void pulsanti_data() {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("immagine");
        QTest::newRow("1") << 1 << "S00" << "Spazio Vuoto" << 0;
        QTest::newRow("2") << 2 << "S01" << "Pietra [DPS]" << 1;
        QTest::newRow("14") << 14 << "S13on!" << "Porta Gravitazionale (Destra) [D]" << 13;
        // Position and picture do not keep one offset: kinds 1 to 14 here sit one above their
        // picture number, 22 and 45 sit five above, and this one takes picture 41.
        QTest::newRow("18") << 18 << "S13off" << "Porta ANTIgravitazionale (Destra) [D]" << 41;
        QTest::newRow("22") << 22 << "S17" << "Forbici [D]" << 17;
        QTest::newRow("45") << 45 << "S40" << "Muro Invisibile [D]" << 40;
    }
    void pulsanti() {
        QFETCH(int, indice);
        QFETCH(QString, chiave);
        QFETCH(QString, nome);
        QFETCH(int, immagine);
        Aperto t;
        for (PulsanteChiave* b : {t.d.pulsanteDA(indice), t.d.pulsanteIN(indice)}) {
            QCOMPARE(b->chiave(), chiave);
            // The buttons fill their toolbar in rows, in reading order.
            QVERIFY(b->parentWidget()->rect().contains(b->geometry()));
            // The first button has no predecessor to compare with.
            if (indice > 1) {
                const PulsanteChiave* prima = b == t.d.pulsanteDA(indice) ? t.d.pulsanteDA(indice - 1)
                                                                           : t.d.pulsanteIN(indice - 1);
                // QRect::right() is x + width - 1, so buttons that touch still pass, while an
                // overlap of one pixel fails.
                QVERIFY(prima->y() < b->y() || (prima->y() == b->y() && prima->geometry().right() < b->x()));
            }
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->icon().pixmap(16).toImage(), risorse::immaginePalette(immagine).toImage());
        }
        QCOMPARE(t.d.pulsanteDA(indice)->toolTip(), "Cambia DA: " + nome);
        QCOMPARE(t.d.pulsanteIN(indice)->toolTip(), "Cambia IN: " + nome);
    }

    // A chosen kind is plain to see on its button, and so is a button held down by the mouse.
    void premutoSiVede_data() {
        QTest::addColumn<bool>("da");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("immagine");
        QTest::newRow("DA S00") << true << 1 << 0;
        QTest::newRow("DA S13off") << true << 18 << 41;
        QTest::newRow("IN S40") << false << 45 << 40;
    }
    void premutoSiVede() {
        QFETCH(bool, da);
        QFETCH(int, indice);
        QFETCH(int, immagine);
        Aperto t;
        t.d.show();
        PulsanteChiave* b = da ? t.d.pulsanteDA(indice) : t.d.pulsanteIN(indice);
        const QString errore = differenzaPremuto(*b, risorse::immaginePalette(immagine).toImage(), QPoint(3, 3));
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // Single clicks toggle one kind and leave the caption; the caption button sets or clears all.
    void insiemeDA() {
        Aperto t;
        t.d.show();
        QTest::mouseClick(t.d.pulsanteDA(5), Qt::LeftButton);
        // Kind 1 is chosen at start, so this click removes it and only 5 remains.
        QTest::mouseClick(t.d.pulsanteDA(1), Qt::LeftButton);
        QCOMPARE(t.scelti(), QList<int>{5});
        QTest::mouseClick(t.d.cmdTutto, Qt::LeftButton);
        QCOMPARE(t.d.cmdTutto->text(), QStringLiteral("DEseleziona Tutto"));
        QCOMPARE(t.scelti().size(), NumeroTipi);
        QTest::mouseClick(t.d.pulsanteDA(20), Qt::LeftButton);
        QCOMPARE(t.d.cmdTutto->text(), QStringLiteral("DEseleziona Tutto"));
        QVERIFY(!t.scelti().contains(20));
        QCOMPARE(t.scelti().size(), NumeroTipi - 1);
        // With 20 missing the set is no longer full, yet the click clears the rest instead of
        // filling the gap: the action follows the caption, not the set.
        QTest::mouseClick(t.d.cmdTutto, Qt::LeftButton);
        QCOMPARE(t.d.cmdTutto->text(), QStringLiteral("Seleziona Tutto"));
        QCOMPARE(t.scelti(), QList<int>{});
        // Emptying the set is silent; the message waits until a destination is clicked.
        QVERIFY(t.piattaforma.messages.isEmpty());
    }

    void sceltaDellaDestinazione() {
        Aperto t;
        t.d.show();
        QCOMPARE(t.d.focusWidget(), t.d.cmdAnnulla);
        QTest::mouseClick(t.d.pulsanteIN(14), Qt::LeftButton);
        QVERIFY(!t.d.isVisible());
        QCOMPARE(t.d.chiaveScelta(), QStringLiteral("S13on!"));
        // Moves the focus away first, so the last check can't pass on focus left from the first
        // opening.
        t.d.cmdTutto->setFocus();
        t.d.show();  // a new opening forgets the last choice and gives the focus to "Annulla"
        QCOMPARE(t.d.chiaveScelta(), QString());
        QCOMPARE(t.d.focusWidget(), t.d.cmdAnnulla);
    }

    // An empty FROM set: the message, and the dialog stays open with nothing chosen.
    void insiemeVuoto() {
        Aperto t;
        t.d.show();
        // Takes out the one kind chosen at start, which leaves the set empty.
        QTest::mouseClick(t.d.pulsanteDA(1), Qt::LeftButton);
        // The reply must be ready before the next click, because the message comes up during it.
        t.piattaforma.answer(Platform::Answer::Ok);
        QTest::mouseClick(t.d.pulsanteIN(7), Qt::LeftButton);
        QCOMPARE(t.piattaforma.messages.size(), 1);
        const ScriptedPlatform::Message& m = t.piattaforma.messages[0];
        QCOMPARE(m.text, QStringLiteral("Selezionare Almeno un Elemento dalla Pulsantiera di Sinistra (Cambia DA:)."));
        QCOMPARE(m.title, QStringLiteral("Attenzione!"));
        QCOMPARE(m.buttons, Platform::Buttons::Ok);
        QCOMPARE(m.icon, Platform::Icon::Exclamation);
        QVERIFY(t.d.isVisible());
        QCOMPARE(t.d.chiaveScelta(), QString());
    }

    // "Annulla", Enter and Escape close the dialog with nothing chosen.
    void chiusura_data() {
        QTest::addColumn<int>("modo");
        QTest::newRow("Annulla") << 0;
        QTest::newRow("Invio") << 1;
        QTest::newRow("Esc") << 2;
    }
    void chiusura() {
        QFETCH(int, modo);
        Aperto t;
        t.d.show();
        // The key goes to the dialog itself, not to the focused button, so Enter depends on
        // "Annulla" being the default button.
        if (modo == 0) QTest::mouseClick(t.d.cmdAnnulla, Qt::LeftButton);
        else QTest::keyClick(&t.d, modo == 1 ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!t.d.isVisible());
        QCOMPARE(t.d.chiaveScelta(), QString());
        // Cancelling leaves the FROM set as it was.
        QCOMPARE(t.scelti(), QList<int>{1});
    }
};

// The buttons and pixmaps need a GUI application object, which this macro creates before running
// the slots.
QTEST_MAIN(TestFrmCambia)
#include "tst_frmcambia.moc"
