/*
 * Tests the options dialog through its controls, comparing what the user sees with the live
 * settings, the committed state and the bytes of "Vornel.ini". Most tests open the dialog alone in
 * a Prova, which writes an ini file into a temporary folder and loads it; the last three run the
 * whole main window through a Banco. Questions to the user go to a scripted platform, so file
 * choices and message answers are queued before the click that needs them. Most edits reach the
 * settings at once, while the SPFix flag and the Supaplex folder wait for OK, and Annulla reads
 * everything back from the file.
 */
#include "Banco.h"
#include "Fifo.h"
#include "FileDiProva.h"
#include "LimiteFile.h"
#include "app/Configurazione.h"
#include "app/Lingua.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "game/frmOpzioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

#include <memory>

using namespace vornel;

namespace {
// The ways okFallito makes the writing fail. The value travels through the test table as a plain
// int, so the enum needs no registration with Qt's meta-type system.
enum ModoFallimento { CartellaAlPosto, SolaLettura, FileSystemPieno };
}  // namespace

namespace {

using A = Platform::Answer;

// The ten lines of a valid file, in file order. In "Opzioni" the characters are, in turn: SPFix,
// access profile (N means player profile), debug, fast demo, automatic speed, save run and
// editable border, then the player profile as a letter (A is 1, E is 5, L is 12) and the speed in
// two digits. FormX and FormY are in twips, 15 to a pixel here.
const QStringList Predefinito = {"[Vornel]", "Supaplex=", "Levels1=", "Levels2=", "Levels3=",
                                 "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=000"};

QStringList con(int riga, const QString& testo, QStringList righe = Predefinito) {
    righe[riga - 1] = testo;
    return righe;
}

// A click on a check box's or option button's mark, or in the middle of any other control.
void clic(QWidget* w) {
    // These two controls can be wider than their mark and text, and a click on the empty part may
    // not toggle them, so the click goes near the left edge.
    const bool segno = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, segno ? QPoint(6, w->height() / 2) : w->rect().center());
}

// Types into a text box as the user does: it gets the focus, the whole text is selected, and the
// keys replace it; "" empties the box, and a text after "|" is pasted at once.
void scriviTesto(QLineEdit* t, const QString& tasti) {
    t->setFocus();
    t->selectAll();
    // Keys change the text one step at a time, so the dialog can react between them; insert()
    // makes a single change. The brush tests depend on that difference.
    if (tasti.isEmpty()) QTest::keyClick(t, Qt::Key_Backspace);
    else if (tasti.startsWith(u'|')) t->insert(tasti.mid(1));
    else QTest::keyClicks(t, tasti);
}

// The dialog alone, on a main window stand-in, with the store filled from "Vornel.ini" as
// start-up fills it.
struct Prova {
    // Removed with everything in it when the Prova goes, so a test that takes rights away from
    // this folder has to give them back first.
    QTemporaryDir cartella;
    Stato stato;
    ScriptedPlatform piattaforma;
    QWidget principale;
    // Declared last so that it is destroyed first, while the state, the platform and the window it
    // was built on still exist.
    std::unique_ptr<frmOpzioni> d;

    explicit Prova(const QStringList& righe = Predefinito) {
        stato.CartellaProgramma = cartella.path() + "/";
        scrivi(ini(), testoIni(righe));
        Configurazione c;
        // A failed QVERIFY would merely leave the constructor and let the test go on with a null
        // dialog, so a bad configuration ends the whole program instead.
        if (leggiConfigurazione(stato.CartellaProgramma, c).esito != LetturaConfigurazione::Esito::Letto)
            qFatal("bad test configuration");
        stato.impostazioni = c.impostazioni;
        // The folder is derived from the path just read, so that the dialog starts with the two in
        // agreement.
        stato.CartellaSupaplex = cartellaDi(c.impostazioni.PercorsoSupaplex);
        principale.move(10, 20);
        d = std::make_unique<frmOpzioni>(stato, piattaforma, principale);
    }
    QString ini() const { return stato.CartellaProgramma + "Vornel.ini"; }
    // Shows the dialog and makes it the active window, so that focus changes are delivered.
    void apri() {
        d->show();
        d->windowHandle()->requestActivate();
        // A failure here returns from apri() alone; the calling test is marked as failed but keeps
        // running.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
    }
    // The controls that follow the SPFix box and nothing else. The speed slider and its label are
    // left out because they also depend on the automatic speed.
    QList<QWidget*> seiSPFix() const {
        return {d->optAccesso, d->optGiocatore, d->txtGiocatore, d->chkDebug, d->chkDemoFast, d->chkVelocita};
    }
    // Expects exactly one message since the Prova was built. The size is compared first because a
    // failed comparison returns before messages[0] is read. The text is matched by its beginning,
    // as some messages end with words from the system.
    void controllaMessaggio(const QString& inizio, const QString& titolo) const {
        QCOMPARE(piattaforma.messages.size(), 1);
        const ScriptedPlatform::Message& m = piattaforma.messages[0];
        QVERIFY2(m.text.startsWith(inizio), qPrintable(m.text));
        QCOMPARE(m.title, titolo);
        QCOMPARE(m.buttons, Platform::Buttons::Ok);
        QCOMPARE(m.icon, Platform::Icon::Critical);
    }
};

const QString ProfiloErrato =
    QStringLiteral("Il Numero di Profilo del Giocatore DEVE Essere Compreso tra 1 e 20.");

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with "_data" fills the table for the
// one it is named after, which then runs once per row. Each test builds its own Prova or Banco, so
// the order of the tests doesn't matter.
class TestFrmOpzioni : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots, so the application-wide setup is in place
    // before a dialog is built or a text measured.
    void initTestCase() { impostaLinguaECaratteri(*qApp); }

    void aspetto() {
        Prova p;
        frmOpzioni& d = *p.d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Vornel - Opzioni"));
        QCOMPARE(d.size(), QSize(776, 365));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(140, 195, 189));
        QCOMPARE(d.vscPennelloX->geometry(), QRect(191, 87, 17, 16));
        // The bar is meant to overlap the box, so a layout change that separates them fails here.
        QVERIFY(d.vscPennelloX->geometry().intersects(d.txtPennelloX->geometry()));
        // The bars count down from the largest brush: the width is 119 minus the value and the
        // height 47 minus the value. The maximum values 118 and 46 therefore stand for a size of
        // 1, and the value 0 for the largest.
        QCOMPARE(d.vscPennelloX->maximum(), 118);
        QCOMPARE(d.vscPennelloY->maximum(), 46);
        QCOMPARE(d.sliVelocita->maximum(), 10);
        QCOMPARE(d.sliVelocita->pageStep(), 5);
        QCOMPARE(d.picVornel->geometry(), QRect(134, 112, 53, 53));
        QCOMPARE(d.lblMinMax->text(),
                 "Massima                                    Media                                       Minima");
        // Every text fits its control.
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (!qobject_cast<QPushButton*>(b))
                QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(b->objectName()));
        QVERIFY(d.lblMinMax->sizeHint().width() <= d.lblMinMax->width());
        // The brush label's caption ends before the width box; its "x" stands between the boxes.
        const auto* pennello = d.findChild<QLabel*>(QStringLiteral("lblPennello"));
        const QFontMetrics m(pennello->font());
        QVERIFY(pennello->x() + m.horizontalAdvance(QStringLiteral("Dimensioni del Pennello:")) <= d.txtPennelloX->x());
        // The label is one string that passes behind the width box. Without its last character,
        // its width gives the place where the final "x" begins.
        const int x = pennello->x() + m.horizontalAdvance(pennello->text().chopped(1));
        QVERIFY(x >= d.txtPennelloX->geometry().right());
        QVERIFY(x + m.horizontalAdvance(QStringLiteral("x")) <= d.txtPennelloY->x());
    }

    void regolaSPFix_data() {
        QTest::addColumn<bool>("spfix");
        QTest::addColumn<bool>("automatica");
        QTest::newRow("SPFix, velocità scelta") << true << false;
        QTest::newRow("SPFix, velocità automatica") << true << true;
        QTest::newRow("senza SPFix") << false << false;
        QTest::newRow("senza SPFix, velocità automatica") << false << true;
    }
    void regolaSPFix() {
        QFETCH(bool, spfix);
        QFETCH(bool, automatica);
        Prova p;
        p.apri();
        frmOpzioni& d = *p.d;
        // The speed box is clicked before the SPFix box, because it is disabled once SPFix is off
        // and would ignore the click.
        if (automatica) clic(d.chkVelocita);
        if (!spfix) clic(d.chkSPFix);
        QCOMPARE(d.chkSPFix->isChecked(), spfix);
        QCOMPARE(p.stato.impostazioni.VelocitaAutomatica, automatica);
        // Checks one state of the box: the six controls follow it, the slider and its label also
        // need the automatic speed off, and the path, save, border and brush controls stay enabled
        // either way.
        auto controlla = [&](bool attivo) {
            for (QWidget* w : p.seiSPFix()) QCOMPARE(w->isEnabled(), attivo);
            QCOMPARE(d.sliVelocita->isEnabled(), attivo && !automatica);
            QCOMPARE(d.lblMinMax->isEnabled(), attivo && !automatica);
            for (QWidget* w : std::initializer_list<QWidget*>{d.lblSupaplex, d.cmdCambia, d.chkSaveRun, d.chkBordo,
                                                              d.txtPennelloX, d.vscPennelloX, d.txtPennelloY,
                                                              d.vscPennelloY})
                QVERIFY(w->isEnabled());
        };
        controlla(spfix);
        // The second click tests the opposite change too, so each row covers both switching on and
        // switching off.
        clic(d.chkSPFix);
        controlla(!spfix);
        QCOMPARE(p.stato.impostazioni.EstensioniSPFix, true);  // the committed flag waits for OK
    }

    // Typing into a brush box: the text right after the keys, after the focus leaves, and the size.
    void pennello_data() {
        // The rows show two rules. A text that changes the size is replaced at once by the
        // resulting number: "150" passes through 1 and 15 and is cut to 119. A text that leaves
        // the size as it was stays as typed until the focus goes: from 5, "a" gives 1 and is shown
        // as "1", then "b" makes "1b", still 1.
        QTest::addColumn<bool>("altezza");
        QTest::addColumn<int>("prima");
        QTest::addColumn<QString>("tasti");   // typed one by one; "|" first: pasted whole
        QTest::addColumn<QString>("subito");
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<int>("misura");
        QTest::newRow("0 da 5") << false << 5 << "0" << "1" << "1" << 1;
        QTest::newRow("150") << false << 5 << "150" << "119" << "119" << 119;
        QTest::newRow("1e5") << false << 5 << "1e5" << "119" << "119" << 119;
        QTest::newRow("-3") << false << 5 << "-3" << "13" << "13" << 13;  // "-" shows 1 at once
        QTest::newRow("-3 incollato") << false << 5 << "|-3" << "1" << "1" << 1;
        QTest::newRow("lettere") << false << 5 << "ab" << "1b" << "1" << 1;
        QTest::newRow("lettere incollate") << false << 5 << "|ab" << "1" << "1" << 1;
        QTest::newRow("1e5 incollato") << false << 5 << "|1e5" << "119" << "119" << 119;
        QTest::newRow("vuoto da 5") << false << 5 << "" << "1" << "1" << 1;
        QTest::newRow("vuoto da 1") << false << 1 << "" << "" << "1" << 1;
        // Halves round to the even number. "3" gives 3 and "3.5" gives 4, a change, so the box
        // shows "4"; "2" gives 2 and "2.5" gives 2 again, so the text stays until the focus
        // leaves.
        QTest::newRow("3.5 da 1") << false << 1 << "3.5" << "4" << "4" << 4;
        QTest::newRow("2.5 da 1") << false << 1 << "2.5" << "2.5" << "2" << 2;
        QTest::newRow("cifre") << false << 1 << "42" << "42" << "42" << 42;
        QTest::newRow("altezza 50") << true << 1 << "50" << "47" << "47" << 47;
        QTest::newRow("altezza 0 da 3") << true << 3 << "0" << "1" << "1" << 1;
        QTest::newRow("altezza 1. da 1") << true << 1 << "1." << "1." << "1" << 1;
    }
    void pennello() {
        QFETCH(bool, altezza);
        QFETCH(int, prima);
        QFETCH(QString, tasti);
        QFETCH(QString, subito);
        QFETCH(QString, dopo);
        QFETCH(int, misura);
        Prova p;
        frmOpzioni& d = *p.d;
        QLineEdit* testo = altezza ? d.txtPennelloY : d.txtPennelloX;
        QScrollBar* barra = altezza ? d.vscPennelloY : d.vscPennelloX;
        const int massimo = altezza ? 47 : 119;
        // A reference into the live settings, so each later comparison sees the current value
        // without reading it again.
        int& campo = altezza ? p.stato.impostazioni.AltezzaPennello : p.stato.impostazioni.LarghezzaPennello;
        p.apri();
        // The starting size is set through the bar, which counts backwards: a width of 5 is the
        // value 119 - 5 = 114. The next two checks confirm that box and setting followed before
        // the typing starts.
        barra->setValue(massimo - prima);
        QCOMPARE(testo->text(), QString::number(prima));
        QCOMPARE(campo, prima);
        scriviTesto(testo, tasti);
        QCOMPARE(testo->text(), subito);
        QCOMPARE(campo, misura);
        // The bar must follow the typed size as well, or its next arrow click would start from an
        // old one.
        QCOMPARE(barra->value(), massimo - misura);
        d.cmdCambia->setFocus();  // the box loses the focus
        QCOMPARE(testo->text(), dopo);
        QCOMPARE(campo, misura);
    }

    // The inverted scroll bar: its upper arrow makes the brush bigger.
    void frecceDelPennello() {
        Prova p;
        frmOpzioni& d = *p.d;
        p.apri();
        // Two pixels from the top lies in the upper arrow. It lowers the value from 118 to 117,
        // which is a width of 119 - 117 = 2; the lower arrow then brings back 118 and a width of
        // 1.
        const QPoint su(d.vscPennelloX->width() / 2, 2);
        QTest::mouseClick(d.vscPennelloX, Qt::LeftButton, Qt::NoModifier, su);
        QCOMPARE(d.txtPennelloX->text(), QStringLiteral("2"));
        QCOMPARE(p.stato.impostazioni.LarghezzaPennello, 2);
        QTest::mouseClick(d.vscPennelloX, Qt::LeftButton, Qt::NoModifier,
                          QPoint(su.x(), d.vscPennelloX->height() - 2));
        QCOMPARE(p.stato.impostazioni.LarghezzaPennello, 1);
    }

    // The name chosen sets the SPFix box: SPFIX63 and SUPA switch it on, supaplex.exe switches it
    // off, whatever its case. With SPFIX00 and PLAY the box ends as it began. A name that isn't an
    // .EXE is refused, and path and box keep their values.
    void cambia_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<bool>("spfix");
        QTest::addColumn<QString>("scelta");  // a null string: Cancel
        QTest::addColumn<bool>("rifiutato");
        QTest::addColumn<QString>("dopo");
        QTest::addColumn<bool>("spfixDopo");
        QTest::newRow("SPFIX63") << "" << false << "/g/SPFIX63.EXE" << false << "/g/SPFIX63.EXE" << true;
        QTest::newRow("supaplex.exe") << "" << true << "/g/supaplex.exe" << false << "/g/supaplex.exe" << false;
        QTest::newRow("SUPA") << "" << false << "/g/SUPA.EXE" << false << "/g/SUPA.EXE" << true;
        QTest::newRow("SPFIX00") << "" << false << "/g/SPFIX00.EXE" << false << "/g/SPFIX00.EXE" << false;
        QTest::newRow("PLAY") << "/g/SUPA.EXE" << true << "/g/PLAY.EXE" << false << "/g/PLAY.EXE" << true;
        QTest::newRow("SPFIX63.COM") << "/g/SUPA.EXE" << false << "/g/SPFIX63.COM" << true << "/g/SUPA.EXE" << false;
        // Cancel acts as if the name already there had been chosen again: an empty path is refused
        // with the message, while SPFIX63 is accepted and switches the box on again.
        QTest::newRow("Cancel senza percorso") << "" << true << QString() << true << "" << true;
        QTest::newRow("Cancel su SPFIX63") << "/g/SPFIX63.EXE" << false << QString() << false << "/g/SPFIX63.EXE" << true;
    }
    void cambia() {
        QFETCH(QString, percorso);
        QFETCH(bool, spfix);
        QFETCH(QString, scelta);
        QFETCH(bool, rifiutato);
        QFETCH(QString, dopo);
        QFETCH(bool, spfixDopo);
        Prova p(con(2, "Supaplex=" + percorso));
        frmOpzioni& d = *p.d;
        p.apri();
        if (d.chkSPFix->isChecked() != spfix) clic(d.chkSPFix);  // by hand
        // With the timer stopped beforehand, one that runs after the click must have been started
        // by it. That is expected when the message was shown, and not after an accepted name.
        d.tmrAnimazione->stop();
        // The null string is the table's mark for Cancel; isNull() tells it from an empty but real
        // string, which isEmpty() would not.
        if (scelta.isNull()) p.piattaforma.cancelFile();
        else p.piattaforma.chooseFile(scelta);
        if (rifiutato) p.piattaforma.answer(A::Ok);
        clic(d.cmdCambia);

        QCOMPARE(p.piattaforma.fileRequests.size(), 1);
        const Platform::FileRequest& r = p.piattaforma.fileRequests[0];
        QCOMPARE(r.title, QStringLiteral("Vornel - Opzioni: Indirizzo di Supaplex"));
        QCOMPARE(r.fileName, percorso);
        QCOMPARE(r.filter, QStringLiteral("Supaplex|S*.EXE"));
        QCOMPARE(r.filterIndex, 1);
        QVERIFY(!r.save);
        QVERIFY(r.mustExist);
        if (rifiutato) p.controllaMessaggio("Nome File NON Lecito.", "Attenzione!");
        else QVERIFY(p.piattaforma.messages.isEmpty());
        QCOMPARE(d.tmrAnimazione->isActive(), rifiutato);
        QCOMPARE(d.lblSupaplex->text(), dopo);
        QCOMPARE(p.stato.impostazioni.PercorsoSupaplex, dopo);
        QCOMPARE(d.chkSPFix->isChecked(), spfixDopo);
        for (QWidget* w : p.seiSPFix()) QCOMPARE(w->isEnabled(), spfixDopo);
        // OK commits them.
        QCOMPARE(p.stato.impostazioni.EstensioniSPFix, true);
        // The folder still belongs to the path the test started with, although the path in the
        // settings has already changed.
        QCOMPARE(p.stato.CartellaSupaplex, cartellaDi(percorso));
    }

    void valoriInizialiPoiAnnulla() {
        const QStringList righe =
            con(2, "Supaplex=/g/SPFIX63.EXE", con(6, "Opzioni=NNNSNSSE07", con(7, "Pennello=012x05")));
        Prova p(righe);
        frmOpzioni& d = *p.d;
        // A copy taken before the edits, to prove that Annulla brings back each setting and not
        // just those checked one by one.
        const Impostazioni dalFile = p.stato.impostazioni;
        p.apri();
        clic(d.cmdRipristina);
        // The window started at 10, 20, so this shows that the button moves it: 30 / 15 = 2 and
        // 405 / 15 = 27.
        QCOMPARE(p.principale.pos(), QPoint(2, 27));  // 30, 405 twips
        Impostazioni iniziali;
        // The initial values leave the Supaplex path alone. The SPFix box is set to on, yet the
        // committed flag keeps the file's N, so box and flag differ until OK or Annulla.
        iniziali.PercorsoSupaplex = "/g/SPFIX63.EXE";
        iniziali.EstensioniSPFix = false;  // committed only by OK
        QCOMPARE(p.stato.impostazioni, iniziali);
        QVERIFY(d.chkSPFix->isChecked());
        QVERIFY(d.optAccesso->isChecked() && !d.optGiocatore->isChecked());
        QCOMPARE(d.txtGiocatore->text(), QStringLiteral("1"));
        QCOMPARE(d.txtPennelloX->text(), QStringLiteral("1"));
        QCOMPARE(d.txtPennelloY->text(), QStringLiteral("1"));
        QCOMPARE(d.sliVelocita->value(), 0);
        QVERIFY(d.sliVelocita->isEnabled());
        QCOMPARE(d.lblSupaplex->text(), QStringLiteral("/g/SPFIX63.EXE"));

        clic(d.cmdAnnulla);
        QVERIFY(!d.isVisible());
        QCOMPARE(p.stato.impostazioni, dalFile);
        QVERIFY(!d.chkSPFix->isChecked());
        QVERIFY(!d.sliVelocita->isEnabled() && !d.lblMinMax->isEnabled());  // the file's SPFix is off
        QVERIFY(d.optGiocatore->isChecked());
        QCOMPARE(d.txtGiocatore->text(), QStringLiteral("5"));
        QCOMPARE(d.sliVelocita->value(), 7);
        QCOMPARE(d.txtPennelloX->text(), QStringLiteral("12"));
        QCOMPARE(d.txtPennelloY->text(), QStringLiteral("5"));
        // The file holds the same FormX and FormY, so the window is expected here both from the
        // button and from the file.
        QCOMPARE(p.principale.pos(), QPoint(2, 27));
        QCOMPARE(leggi(p.ini()), testoIni(righe));
        QVERIFY(p.piattaforma.messages.isEmpty());
    }

    // A profile outside 1 to 20, or one that isn't a number, is refused even when the access
    // profile is selected or SPFix is off, cases in which the number isn't in use.
    void profiloErrato_data() {
        QTest::addColumn<QString>("profilo");
        QTest::addColumn<bool>("accesso");  // optAccesso selected
        QTest::addColumn<bool>("spfix");
        QTest::newRow("vuoto") << "" << false << true;
        QTest::newRow("0") << "0" << true << true;
        QTest::newRow("21") << "21" << false << false;
        QTest::newRow("lettere, accesso, senza SPFix") << "ab" << true << false;
    }
    void profiloErrato() {
        QFETCH(QString, profilo);
        QFETCH(bool, accesso);
        QFETCH(bool, spfix);
        Prova p;
        frmOpzioni& d = *p.d;
        const QByteArray file = leggi(p.ini());
        p.apri();
        // The typing comes before the SPFix click, which disables the box and the option buttons;
        // disabled controls ignore keys and clicks.
        scriviTesto(d.txtGiocatore, profilo);
        clic(accesso ? d.optAccesso : d.optGiocatore);
        if (!spfix) clic(d.chkSPFix);
        QVERIFY(!spfix || d.txtGiocatore->isEnabled());
        p.piattaforma.answer(A::Ok);
        clic(d.cmdOK);
        p.controllaMessaggio(ProfiloErrato, "Attenzione!");
        QCOMPARE(p.piattaforma.messages[0].text, ProfiloErrato);
        QVERIFY(d.isVisible());
        // The box is enabled to be corrected even where SPFix is off, since a disabled one could
        // not take the focus. The whole wrong text is selected, so typing replaces it.
        QVERIFY(d.txtGiocatore->isEnabled());
        QCOMPARE(d.focusWidget(), d.txtGiocatore);
        QCOMPARE(d.txtGiocatore->selectedText(), profilo);
        QCOMPARE(d.txtGiocatore->text(), profilo);
        // The check comes before the commit: flag and file are still as they were at the start.
        QCOMPARE(p.stato.impostazioni.EstensioniSPFix, true);
        QCOMPARE(leggi(p.ini()), file);
        QVERIFY(d.tmrAnimazione->isActive());

        // A good profile: the box is enabled by the SPFix flag again, and the file written.
        scriviTesto(d.txtGiocatore, "7");
        clic(d.cmdOK);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.txtGiocatore->isEnabled(), spfix);
        QCOMPARE(p.stato.impostazioni.EstensioniSPFix, spfix);
        // The 7 is written as G, the seventh letter. Focus and typing in the box don't select the
        // player profile, so the second character still shows the button clicked earlier.
        const QString attesa = QString("Opzioni=%1%2SNNNNG00").arg(spfix ? 'S' : 'N').arg(accesso ? 'S' : 'N');
        QVERIFY2(leggi(p.ini()).contains(("\r\n" + attesa + "\r\n").toLatin1()), leggi(p.ini()).constData());
    }

    void okScriveLeDieciRighe() {
        // Each edit below differs from this starting line, so "NSSNNNNA00" must become
        // "SNNSNNSL04": SPFix on, player profile, debug off, fast demo on, border on, profile 12
        // as L and speed 4.
        Prova p(con(2, "Supaplex=/vecchio/SUPAPLEX.EXE", con(6, "Opzioni=NSSNNNNA00")));
        frmOpzioni& d = *p.d;
        p.stato.raccolta.FileLivelli = "/l/LEVELS.D05";
        p.stato.recenti.voci = {"/l/LEVELS.D05", "/l/LEVELS.D01", ""};
        p.stato.raccolta.LivelloCorrente = 41;
        p.apri();
        p.principale.move(-3, 40);
        p.piattaforma.chooseFile("/g/SPFIX63.EXE");
        // This has to come before the clicks on the SPFix controls: the file's flag is off, so
        // they are disabled until this choice switches the box on.
        clic(d.cmdCambia);  // guesses SPFix on
        clic(d.chkDebug);
        clic(d.chkDemoFast);
        clic(d.chkBordo);
        clic(d.txtGiocatore);  // selects the player profile
        scriviTesto(d.txtGiocatore, "12");
        d.sliVelocita->setFocus();
        for (int i = 0; i < 4; ++i) QTest::keyClick(d.sliVelocita, Qt::Key_Right);
        scriviTesto(d.txtPennelloX, "33");
        scriviTesto(d.txtPennelloY, "7");
        clic(d.cmdOK);
        QVERIFY(!d.isVisible());
        QVERIFY(!d.tmrAnimazione->isActive());
        // The whole file is compared, with its CRLF line ends. The window at -3, 40 is written as
        // -45 and 600 twips, the current level 41 as 042, and the level file that is open as the
        // first of the recent ones.
        QCOMPARE(QString::fromLocal8Bit(leggi(p.ini())),
                 QStringLiteral("[Vornel]\r\nSupaplex=/g/SPFIX63.EXE\r\nLevels1=/l/LEVELS.D05\r\n"
                                "Levels2=/l/LEVELS.D01\r\nLevels3=\r\nOpzioni=SNNSNNSL04\r\n"
                                "Pennello=033x07\r\nFormX=-45\r\nFormY=600\r\n#=042\r\n"));
        QVERIFY(p.stato.impostazioni.EstensioniSPFix);
        QCOMPARE(p.stato.CartellaSupaplex, QStringLiteral("/g/"));
        QVERIFY(p.piattaforma.messages.isEmpty());
    }

    // A "Vornel.ini" that cannot be written: the message, the dialog open with the logo at rest,
    // the commit kept; Annulla then takes everything back from the file.
    void okFallito_data() {
        QTest::addColumn<int>("modo");
        QTest::newRow("cartella al posto del file") << int(CartellaAlPosto);
        QTest::newRow("cartella di sola lettura") << int(SolaLettura);
        QTest::newRow("file system pieno") << int(FileSystemPieno);
    }
    void okFallito() {
        QFETCH(int, modo);
        const bool cartella = modo == CartellaAlPosto;
        const QStringList righe = con(2, "Supaplex=/a/SPFIX63.EXE");
        Prova p(righe);
        frmOpzioni& d = *p.d;
        const QString programma = p.cartella.path();
        if (cartella) {
            // A folder takes the file's name, so no file can be opened for writing there.
            QVERIFY(QFile::remove(p.ini()));
            QVERIFY(QDir(programma).mkdir("Vornel.ini"));
        } else if (modo == SolaLettura) {
            QVERIFY(QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // Some users, such as root, can write regardless of the permission bits, and then the
            // failure can't be produced. The rights are restored before the skip, so that the
            // temporary folder can be removed.
            if (QFileInfo(programma).isWritable()) {
                QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("a read-only folder is still written here (run as root)");
            }
        }
        p.apri();
        p.piattaforma.chooseFile("/b/SUPAPLEX.EXE");
        clic(d.cmdCambia);
        QVERIFY(!d.chkSPFix->isChecked());
        p.piattaforma.answer(A::Ok);
        {
            // The inner scope ends the limit right after the click, so it doesn't touch the
            // reading and writing done later by the test. The optional leaves the other two modes
            // without a limit.
            std::optional<LimiteFile> limite;  // the file system refuses the file's last bytes
            if (modo == FileSystemPieno) limite.emplace(20);
            clic(d.cmdOK);
        }
        const QString inizio = "Impossibile Creare Vornel.ini (File di Configurazione):\r\r";
        p.controllaMessaggio(inizio, "Errore!");
        QVERIFY(p.piattaforma.messages[0].text.size() > inizio.size());  // the system's text follows
        if (modo == FileSystemPieno) QCOMPARE(p.piattaforma.messages[0].text, inizio + testoFileTroppoGrande());
        QVERIFY(d.isVisible());
        QVERIFY(!d.tmrAnimazione->isActive());
        // The commit takes place before the writing and isn't undone when that fails: the flag is
        // already off and the folder already that of the new path.
        QVERIFY(!p.stato.impostazioni.EstensioniSPFix);
        QCOMPARE(p.stato.CartellaSupaplex, QStringLiteral("/b/"));
        QVERIFY(!d.txtGiocatore->isEnabled());
        if (cartella) {
            QVERIFY(QDir(programma).rmdir("Vornel.ini"));
            scrivi(p.ini(), testoIni(righe));
        } else {
            // A failed save must not cut or empty the existing file, because Annulla has to read
            // it next.
            QCOMPARE(leggi(p.ini()), testoIni(righe));  // the old file whole
            QVERIFY(QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner));
        }
        clic(d.cmdAnnulla);
        QVERIFY(!d.isVisible());
        QVERIFY(p.stato.impostazioni.EstensioniSPFix);
        QVERIFY(d.chkSPFix->isChecked());
        QCOMPARE(p.stato.CartellaSupaplex, QStringLiteral("/a/"));
        QCOMPARE(d.lblSupaplex->text(), QStringLiteral("/a/SPFIX63.EXE"));
        // Still the one message from the failed OK, so Annulla succeeded without another.
        QCOMPARE(p.piattaforma.messages.size(), 1);
    }

    void annullaFallito_data() {
        QTest::addColumn<QStringList>("righe");  // empty: no file; {"|"}: a FIFO nobody writes to
        QTest::addColumn<bool>("riletti");       // the path and the SPFix flag came back first
        QTest::newRow("file mancante") << QStringList() << false;
        QTest::newRow("FIFO") << QStringList{"|"} << false;
        QTest::newRow("file corto") << Predefinito.mid(0, 1) << false;
        // The speed goes up to 10, so 11 is refused, but only after the path and the SPFix flag
        // have been taken over. The settings end up mixed: both of these from the file, the speed
        // still the 3 set by hand.
        QTest::newRow("velocità 11") << con(2, "Supaplex=/f/SUPA.EXE", con(6, "Opzioni=NSSNNNNA11")) << true;
    }
    void annullaFallito() {
        QFETCH(QStringList, righe);
        QFETCH(bool, riletti);
        Prova p;
        frmOpzioni& d = *p.d;
        p.apri();
        p.piattaforma.chooseFile("/g/SPFIX63.EXE");
        clic(d.cmdCambia);
        d.sliVelocita->setValue(3);
        const bool fifo = righe == QStringList{"|"};
        if (righe.isEmpty() || fifo) QVERIFY(QFile::remove(p.ini()));
        if (fifo) creaFifo(p.ini());
        else if (!righe.isEmpty()) scrivi(p.ini(), testoIni(righe));
        p.piattaforma.answer(A::Ok);
        // Opening a FIFO for reading normally waits for a writer, and here there is none. The
        // click runs inside ritornaDaSola so that a dialog stuck on it shows up as a failure.
        if (fifo) QVERIFY(ritornaDaSola(p.ini(), [&] { clic(d.cmdAnnulla); }));
        else clic(d.cmdAnnulla);
        p.controllaMessaggio("Impossibile Aprire Vornel.ini (File di Configurazione):\r\r", "Errore!");
        QVERIFY(d.isVisible());
        QVERIFY(!d.tmrAnimazione->isActive());
        // A failed Annulla must not create the file that was missing.
        QCOMPARE(QFileInfo::exists(p.ini()), !righe.isEmpty());
        // The FIFO is checked by its type instead of its content, as reading it could wait for a
        // writer.
        if (fifo) QCOMPARE(QFileInfo(p.ini()).isFile(), false);
        else if (!righe.isEmpty()) QCOMPARE(leggi(p.ini()), testoIni(righe));
        QCOMPARE(d.lblSupaplex->text(), QString(riletti ? "/f/SUPA.EXE" : "/g/SPFIX63.EXE"));
        // Without a rereading the folder is still empty, as at the start: the new path was chosen
        // but not confirmed with OK.
        QCOMPARE(p.stato.CartellaSupaplex, QString(riletti ? "/f/" : ""));
        QCOMPARE(d.chkSPFix->isChecked(), !riletti);
        QCOMPARE(p.stato.impostazioni.EstensioniSPFix, !riletti);
        QCOMPARE(d.sliVelocita->value(), 3);
        QCOMPARE(p.stato.impostazioni.Velocita, 3);
    }

    void invioPremeAnnulla() {
        Prova p;
        frmOpzioni& d = *p.d;
        // Changed before the dialog is shown, so that the focus stays where opening puts it, on
        // Annulla, and Enter goes there.
        d.chkDebug->setChecked(false);
        QVERIFY(!p.stato.impostazioni.ModalitaDebug);
        p.apri();
        QCOMPARE(QApplication::focusWidget(), d.cmdAnnulla);
        QTest::keyClick(d.cmdAnnulla, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(p.stato.impostazioni.ModalitaDebug);  // read back
    }

    // Enter in a text box presses OK.
    void invioPremeOK() {
        Prova p;
        frmOpzioni& d = *p.d;
        // With the old file gone, the content found later must come from this OK.
        QFile::remove(p.ini());
        p.apri();
        clic(d.chkDebug);
        scriviTesto(d.txtPennelloX, "9");
        QCOMPARE(QApplication::focusWidget(), d.txtPennelloX);
        QTest::keyClick(d.txtPennelloX, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(leggi(p.ini()).contains("\r\nOpzioni=SSNNNNNA00\r\nPennello=009x01\r\n"));
    }

    // The logo's image, place and step continue from one opening to the next; the image counter
    // starts again.
    void animazione() {
        Prova p;
        frmOpzioni& d = *p.d;
        p.apri();
        QVERIFY(d.tmrAnimazione->isActive());
        QCOMPARE(d.tmrAnimazione->interval(), 6);
        QVERIFY(mostraLogo(d.picVornel, 1));
        // The timer's slot is called by hand, so the steps are counted instead of timed. Each
        // moves the logo by 15 twips, one pixel, from 134 * 15 = 2010; the fourth also brings the
        // second image.
        for (int i = 0; i < 4; ++i) d.tmrAnimazione_Timer();
        QVERIFY(mostraLogo(d.picVornel, 2));
        QCOMPARE(d.picVornel->x() * 15, 2010 + 4 * 15);
        // From 2010 to 3990 there are 1980 / 15 = 132 steps. The other 8 of the 140 go back to the
        // left, hence the step of -15 and the place 3990 - 8 * 15. The counter wraps at 48, so it
        // stands at 140 - 96 = 44.
        for (int i = 4; i < 140; ++i) d.tmrAnimazione_Timer();  // past the right end, at the hop's top
        QCOMPARE(p.stato.PassoAnimazione, -15);
        QCOMPARE(d.picVornel->x() * 15, 3990 - 8 * 15);
        QCOMPARE(d.picVornel->y(), 1680 / 15);
        QCOMPARE(p.stato.FotogrammaAnimazione, 140 % 48);
        clic(d.cmdAnnulla);
        QVERIFY(!d.tmrAnimazione->isActive());
        const QPoint dove = d.picVornel->pos();

        p.apri();
        QVERIFY(d.tmrAnimazione->isActive());
        QCOMPARE(p.stato.FotogrammaAnimazione, 0);
        QVERIFY(mostraLogo(d.picVornel, 1));
        QCOMPARE(d.picVornel->pos(), dove);
        d.tmrAnimazione_Timer();
        // One step further left than at the closing, so the direction was kept along with the
        // place.
        QCOMPARE(d.picVornel->x() * 15, 3990 - 9 * 15);
        QCOMPARE(p.stato.FaseSalto, 15);
    }

    // Through the real window: Ctrl+O, a click on a check box, OK.
    void finestraCtrlOClicOK() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        const QString ini = b.percorso("Vornel.ini");
        // The function receives the dialog while it is open, and must close it before returning
        // control to the window. A check that fails inside leaves just this function, not the
        // test.
        b.conDialogo<frmOpzioni>(QKeySequence(QStringLiteral("Ctrl+O")), [&](frmOpzioni& d) {
            QCOMPARE(d.objectName(), QStringLiteral("frmOpzioni"));
            QVERIFY(f->pulsanteComando("Opzioni")->premuto());
            QCOMPARE(d.pos(), f->pos() + QPoint(7, 41));
            clic(d.chkBordo);
            clic(d.cmdOK);
            QVERIFY(!d.isVisible());
            // The seventh character, the border, is the one that changed from N to S.
            QVERIFY(leggi(ini).contains("\r\nOpzioni=SSSNNNSA00\r\n"));
        });
        QVERIFY(!f->pulsanteComando("Opzioni")->premuto());
        QVERIFY(b.stato.impostazioni.BordoModificabile);
    }

    // Ctrl+O, an edit, Esc: the options as before.
    void finestraModificaEsc() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        const QByteArray file = leggi(b.percorso("Vornel.ini"));
        b.conDialogo<frmOpzioni>(QKeySequence(QStringLiteral("Ctrl+O")), [&](frmOpzioni& d) {
            QVERIFY(f->pulsanteComando("Opzioni")->premuto());
            clic(d.chkDebug);
            scriviTesto(d.txtPennelloX, "7");
            QVERIFY(!b.stato.impostazioni.ModalitaDebug);  // edited live
            QCOMPARE(b.stato.impostazioni.LarghezzaPennello, 7);
            QTest::keyClick(d.txtPennelloX, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(!f->pulsanteComando("Opzioni")->premuto());
        // The bench starts from the default settings, so equality with a fresh object shows that
        // both live edits were taken back.
        QCOMPARE(b.stato.impostazioni, Impostazioni{});
        QCOMPARE(leggi(b.percorso("Vornel.ini")), file);
        QVERIFY(b.piattaforma.messages.isEmpty());
    }

    // Start-up fills the dialog from "Vornel.ini"; the toolbar's button opens it.
    void avvioRiempieIlDialogo() {
        Banco b;
        b.scriviIni(con(2, "Supaplex=/g/SUPAPLEX.EXE", con(6, "Opzioni=NNSNSNSE07", con(7, "Pennello=012x05"))));
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // Registered before the button is clicked, because the dialog is modal and the click
        // returns once it is closed. The function therefore ends with Annulla, and the empty list
        // afterwards proves that it ran.
        b.piattaforma.inDialog<frmOpzioni>([&](frmOpzioni& d) {
            QCOMPARE(d.lblSupaplex->text(), QStringLiteral("/g/SUPAPLEX.EXE"));
            QVERIFY(f->pulsanteComando("Opzioni")->premuto());
            QVERIFY(!d.chkSPFix->isChecked());
            QVERIFY(!d.optAccesso->isEnabled());
            QVERIFY(d.optGiocatore->isChecked());
            QCOMPARE(d.txtGiocatore->text(), QStringLiteral("5"));
            QVERIFY(d.chkDebug->isChecked() && d.chkVelocita->isChecked() && d.chkBordo->isChecked());
            QVERIFY(!d.chkDemoFast->isChecked() && !d.chkSaveRun->isChecked());
            QCOMPARE(d.sliVelocita->value(), 7);
            QCOMPARE(d.txtPennelloX->text(), QStringLiteral("12"));
            QCOMPARE(d.txtPennelloY->text(), QStringLiteral("5"));
            clic(d.cmdAnnulla);
        });
        QTest::mouseClick(f->pulsanteComando("Opzioni"), Qt::LeftButton);
        QVERIFY(b.piattaforma.modalActions.isEmpty());
        QVERIFY(!f->pulsanteComando("Opzioni")->premuto());
        // Start-up derived the folder from the file's path, and Annulla left it the same.
        QCOMPARE(b.stato.CartellaSupaplex, QStringLiteral("/g/"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestFrmOpzioni)
#include "tst_frmopzioni.moc"
