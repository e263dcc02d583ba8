/*
 * Starts the editor through a Banco, a test bench with its own folder, scripted message boxes and
 * application state, and checks what the user would find after start-up. A test first writes the
 * configuration and level files and scripts the answers to expected boxes, then calls avvia(),
 * which returns the main window or null when start-up ends early. The checks then read the
 * window's widgets, the bench's state, the recorded messages and the files left in the folder.
 * Files and answers have to be in place before avvia(), because the configuration is read and the
 * boxes appear while it runs.
 */
#include "AspettoPulsante.h"
#include "Banco.h"
#include "Fifo.h"
#include "LimiteFile.h"
#include "app/Configurazione.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace vornel;

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name. Each test builds its own Banco, so no state passes from one test or row to the
// next.
class TestAvvio : public QObject {
    Q_OBJECT
private slots:
    // With no configuration file, start-up writes the default one and opens an empty window
    // without showing a message.
    void senzaConfigurazioneScriveIlFilePredefinito() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        QFile ini(b.percorso(QStringLiteral("Vornel.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The file is compared byte for byte, so the CRLF line ends, the key order and the zero
        // padding all count. "#=000" stands for no selected level.
        QCOMPARE(ini.readAll(), QByteArray("[Vornel]\r\nSupaplex=\r\nLevels1=\r\nLevels2=\r\nLevels3=\r\n"
                                           "Opzioni=SSSNNNNA00\r\nPennello=001x01\r\nFormX=30\r\n"
                                           "FormY=405\r\n#=000\r\n"));
        QCOMPARE(f->cboLevel->count(), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Vornel"));
        QVERIFY(!f->voceMenu("mnuUltimoItem")->isVisible());
        QVERIFY(b.piattaforma.messages.isEmpty());
        // Once start-up is over, LivelloIniziale holds the FineAvvio marker instead of a level
        // number.
        QCOMPARE(b.stato.LivelloIniziale, FineAvvio);
        QCOMPARE(b.stato.Puntatore, 0);
    }

    // With no level file loaded, the commands that need a level or an area must be disabled, while
    // those that create, open or configure stay available.
    void statoDeiMenuAllAvvio() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        const QStringList abilitate = {"mnuNuovoTuttiItem", "mnuDefaultItem", "mnuApriItem", "mnuEsciItem",
                                       "mnuDemoItem", "mnuOpzioniItem", "mnuInfoItem"};
        const QStringList disabilitate = {
            "mnuNuovoSingoloItem", "mnuSalvaItem", "mnuEsportaItem", "mnuImportaItem", "mnuStampaItem",
            "mnuAnnullaItem", "mnuSelezionaItem", "mnuCopiaItem", "mnuIncollaItem", "mnuCambiaItem",
            "mnuRuotaItem", "mnuTrovaItem", "mnuNomeItem", "mnuRiordinaItem", "mnuSupaItem",
            "mnuAiutoItem", "mnuCercaAiutoItem"};
        // The entry's name is passed as the failure message, since a failed check inside a loop
        // would otherwise not tell which entry it was.
        for (const QString& n : abilitate) QVERIFY2(f->voceMenu(n)->isEnabled(), qPrintable(n));
        for (const QString& n : disabilitate) QVERIFY2(!f->voceMenu(n)->isEnabled(), qPrintable(n));
        QCOMPARE(f->voceMenu("mnuApriItem")->text(), QStringLiteral("&Apri un File di Livelli..."));
        QCOMPARE(f->voceMenu("mnuApriItem")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
        QCOMPARE(f->voceMenu("mnuInfoItem")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
        QCOMPARE(f->voceMenu("mnuSupaItem")->shortcut(), QKeySequence(Qt::Key_F5));
        // The Nuovo button is expected to be disabled even though the menu entry mnuNuovoTuttiItem
        // is enabled, so button and menu states are listed separately.
        const QStringList comandiAbilitati = {"Apri", "Opzioni", "Info", "Esci"};
        for (const char* k : {"Nuovo", "Apri", "Salva", "Annulla", "Seleziona", "Copia", "Incolla", "Cambia",
                                 "Ruota", "Nome", "Supa!", "Opzioni", "Aiuto", "Info", "Esci"})
            QCOMPARE(f->pulsanteComando(k)->isEnabled(), comandiAbilitati.contains(k));
        QVERIFY(!f->chkGravita->isEnabled());
        // isHidden() reports only an explicit hide, so this check does not depend on whether the
        // parent window is on screen.
        QVERIFY(!f->fraMenu->isHidden());
    }

    // The command toolbar: order, captions, tooltips and the gaps between groups.
    void barraDeiComandi() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // The key finds the button and can differ from its caption: "Seleziona" shows "Area". The
        // last column is the gap in pixels between the right edge of the previous button and the
        // left edge of this one.
        const struct { const char* chiave; const char* testo; const char* suggerimento; int spazio; } attesi[] = {
            {"Nuovo", "Nuovo", "Elimina il Livello Corrente", 0},
            {"Apri", "Apri", "Apri un File di Livelli", 8},
            {"Salva", "Salva", "Salva Tutti i Livelli", 0},
            {"Annulla", "Annulla", "Annulla l'Ultima Operazione Eseguita", 8},
            {"Seleziona", "Area", "Seleziona un'Area", 8},
            {"Copia", "Copia", "Copia l'Area Selezionata", 0},
            {"Incolla", "Incolla", "Incolla l'Area Copiata", 0},
            {"Cambia", "Cambia", "Cambia gli Oggetti nell'Area Selezionata", 0},
            {"Ruota", "Ruota", "Ruota e/o Capovolgi l'Area Copiata", 0},
            {"Nome", "Nome", "Rinomina il Livello Corrente", 8},
            {"Supa!", "Supa!", "Gioca il Livello Corrente", 7},
            {"Opzioni", "Opzioni", "Opzioni di Vornel", 8},
            {"Aiuto", "Aiuto", "Guida di Vornel", 0},
            {"Info", "Info", "Informazioni su Vornel", 0},
            {"Esci", "Esci", "Esci da Vornel", 8},
        };
        // A negative value means there is no previous button yet, so the gap of the first row is
        // not checked.
        int fineDelPrecedente = -1;
        for (const auto& a : attesi) {
            const PulsanteChiave* p = f->pulsanteComando(a.chiave);
            QVERIFY2(p, a.chiave);
            QCOMPARE(p->text(), QString::fromUtf8(a.testo));
            QCOMPARE(p->toolTip(), QString::fromUtf8(a.suggerimento));
            QVERIFY(!p->icon().isNull());
            if (fineDelPrecedente >= 0) QCOMPARE(p->x() - fineDelPrecedente, a.spazio);
            // x() + width() is the first pixel column after the button, so two touching buttons
            // give a gap of 0.
            fineDelPrecedente = p->x() + p->width();
        }
    }

    // The palette: 45 buttons of 23 x 22 in rows of 15, in palette order, the arrow last.
    void tavolozza() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        QStringList chiavi;
        // The number is padded to two digits, so 1 gives "S01" and 12 gives "S12".
        for (int i = 1; i <= 12; ++i) chiavi << QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0'));
        // The eight gravity port keys sit between S12 and S17 and take indexes 12 to 19. The order
        // of this list is the order on screen, because the index alone decides the expected
        // position below.
        for (const char* c : {"S13on!", "S14on!", "S15on!", "S16on!", "S13off", "S14off", "S15off", "S16off"}) chiavi << c;
        for (int i = 17; i <= 40; ++i) chiavi << QStringLiteral("S%1").arg(i);
        chiavi << "Freccia";
        for (int n = 0; n < chiavi.size(); ++n) {
            const PulsanteChiave* p = f->pulsantePalette(chiavi[n]);
            QVERIFY2(p, qPrintable(chiavi[n]));
            // The remainder gives the column and the quotient the row. Index 20, "S17", is in
            // column 5 of row 1, so its corner is at 115, 22; the arrow, index 44, is at 322, 44.
            QCOMPARE(p->geometry(), QRect((n % 15) * 23, (n / 15) * 22, 23, 22));
        }
        QCOMPARE(f->pulsantePalette("S08")->toolTip(), QStringLiteral("Dischetto Esplosivo [DPS]"));
        QCOMPARE(f->pulsantePalette("S14off")->toolTip(), QStringLiteral("Porta ANTIgravitazionale (Basso) [D]"));
        QCOMPARE(f->pulsantePalette("Freccia")->toolTip(), QStringLiteral("Nessun Oggetto"));
    }

    // A pressed button of the palette or of the command toolbar is plain to see.
    void pulsantePremutoSiVede_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<bool>("comando");
        // The image number is looked up among the command icons or the palette images depending on
        // the "comando" column, so the same number can mean two different pictures.
        QTest::addColumn<int>("immagine");
        QTest::addColumn<QPoint>("posto");
        QTest::newRow("S01") << "S01" << false << 1 << QPoint(3, 3);
        // The image number need not follow the key: S13off uses palette image 41, while S40 uses
        // 40.
        QTest::newRow("S13off") << "S13off" << false << 41 << QPoint(3, 3);
        QTest::newRow("S40") << "S40" << false << 40 << QPoint(3, 3);
        QTest::newRow("Seleziona") << "Seleziona" << true << 12 << QPoint(15, 3);
        QTest::newRow("Opzioni") << "Opzioni" << true << 11 << QPoint(15, 3);
    }
    void pulsantePremutoSiVede() {
        QFETCH(QString, chiave);
        QFETCH(bool, comando);
        QFETCH(int, immagine);
        QFETCH(QPoint, posto);
        Banco b;
        // The bench starts on loaded levels here because "Seleziona" is disabled without them, and
        // the test requires an enabled button.
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        PulsanteChiave* p = comando ? f->pulsanteComando(chiave) : f->pulsantePalette(chiave);
        QVERIFY(p->isEnabled());
        const QPixmap attesa = comando ? risorse::iconaComando(immagine) : risorse::immaginePalette(immagine);
        // The helper returns a description of the difference, and an empty string means that the
        // pressed button looks as expected.
        const QString errore = differenzaPremuto(*p, attesa.toImage(), posto);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // The configuration holds a level number counted from 1, the combo box an index counted from
    // 0: "005" selects index 4 and "111" index 110. Text outside 001 to 111, or not a number,
    // selects nothing and gives -1.
    void livelloIniziale_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("selezionato");
        QTest::newRow("005") << "005" << 4;
        QTest::newRow("111") << "111" << 110;
        QTest::newRow("001") << "001" << 0;
        QTest::newRow("000") << "000" << -1;
        QTest::newRow("112") << "112" << -1;
        QTest::newRow("abc") << "abc" << -1;
    }
    void livelloIniziale() {
        QFETCH(QString, numero);
        QFETCH(int, selezionato);
        Banco b;
        const QString file = b.scriviLivelli(QStringLiteral("LEVELS.DAT"), Banco::livelliDiProva());
        b.scriviIniCon(file, numero);
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // All 111 levels are listed even when the starting number is unusable; only the selection
        // is missing.
        QCOMPARE(f->cboLevel->count(), 111);
        QCOMPARE(f->cboLevel->itemText(0).left(3), QStringLiteral("001"));
        QCOMPARE(f->cboLevel->itemText(110).left(3), QStringLiteral("111"));
        QCOMPARE(f->cboLevel->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(f->cboLevel->currentIndex(), selezionato);
        // The combo box and the collection each hold the current index, and the two must agree
        // after start-up.
        QCOMPARE(b.stato.raccolta.LivelloCorrente, selezionato);
        QCOMPARE(f->windowTitle(), QStringLiteral("Vornel - ") + file);
        // Export needs only a loaded file, so it is enabled in every row, whereas area selection
        // and the gravity box also need a selected level.
        QVERIFY(f->voceMenu("mnuEsportaItem")->isEnabled());
        QCOMPARE(f->voceMenu("mnuSelezionaItem")->isEnabled(), selezionato >= 0);
        QCOMPARE(f->chkGravita->isEnabled(), selezionato >= 0);
        QVERIFY(f->voceMenu("mnuUltimoItem")->isVisible());
        QCOMPARE(f->voceMenu("mnuUltimoItem")->text(), QStringLiteral("&1 ") + file);
    }

    // The recent entries come from the values that survive the probes.
    void vociRecentiAllAvvio_data() {
        QTest::addColumn<bool>("primo");
        QTest::addColumn<bool>("secondo");
        QTest::addColumn<bool>("terzo");
        QTest::newRow("tutti") << true << true << true;
        QTest::newRow("solo il secondo") << false << true << false;
        QTest::newRow("primo e terzo") << true << false << true;
        QTest::newRow("nessuno") << false << false << false;
    }
    void vociRecentiAllAvvio() {
        QFETCH(bool, primo);
        QFETCH(bool, secondo);
        QFETCH(bool, terzo);
        Banco b;
        const auto livelli = Banco::livelliDiProva();
        // A file that is not written leaves an empty path, so its line in the configuration
        // becomes a bare key such as "Levels1=".
        const QString a = primo ? b.scriviLivelli("LEVELS.DAT", livelli) : QString();
        const QString c = secondo ? b.scriviLivelli("LEVELS.D01", livelli) : QString();
        const QString d = terzo ? b.scriviLivelli("LEVELS.D02", livelli) : QString();
        b.scriviIni({"[Vornel]", "Supaplex=", "Levels1=" + a, "Levels2=" + c, "Levels3=" + d,
                     "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=000"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        QCOMPARE(f->voceMenu("mnuUltimoItem")->isVisible(), primo);
        // The separator follows the first entry alone: with only the second file present it stays
        // hidden.
        QCOMPARE(f->voceMenu("mnuSeparatore02")->isVisible(), primo);
        QCOMPARE(f->voceMenu("mnuPenultimoItem")->isVisible(), secondo);
        QCOMPARE(f->voceMenu("mnuTerzultimoItem")->isVisible(), terzo);
        // The texts are set for hidden entries too, where only the prefix remains. Each entry
        // keeps its own number, so a lone second file is still "&2" and does not move up to "&1".
        QCOMPARE(f->voceMenu("mnuUltimoItem")->text(), "&1 " + a);
        QCOMPARE(f->voceMenu("mnuPenultimoItem")->text(), "&2 " + c);
        QCOMPARE(f->voceMenu("mnuTerzultimoItem")->text(), "&3 " + d);
    }

    // A level file of the wrong length in Levels1 is reported once and dropped, but the window
    // still opens, with an empty level list.
    void levels1CorrottoVieneSegnalatoEScartato() {
        Banco b;
        QFile corto(b.percorso("LEVELS.DAT"));
        QVERIFY(corto.open(QIODevice::WriteOnly));
        // One byte short of the 170496 that a level file must have, the nearest length that has to
        // be refused.
        corto.write(QByteArray(170495, '\0'));
        corto.close();
        b.scriviIniCon(b.percorso("LEVELS.DAT"), "001");
        b.piattaforma.answer(Platform::Answer::Ok);
        frmVornel* f = b.avvia();
        QVERIFY(f);
        QCOMPARE(b.piattaforma.texts(), QStringList{"File " + b.percorso("LEVELS.DAT") + " Corrotto."});
        QCOMPARE(b.piattaforma.messages[0].title, QStringLiteral("Errore!"));
        QCOMPARE(b.piattaforma.messages[0].icon, Platform::Icon::Exclamation);
        QCOMPARE(f->cboLevel->count(), 0);
        // The rejected path must not stay in the collection, or it would still count as the open
        // file.
        QVERIFY(b.stato.raccolta.FileLivelli.isEmpty());
    }

    // A configuration that cannot be parsed ends start-up: avvia() returns null and the box
    // carries the critical icon, unlike the exclamation used for a bad level file.
    void configurazioneCorrottaTerminaSenzaFinestra() {
        Banco b;
        // The header is compared with case, so this single line already makes the file corrupt.
        b.scriviIni({"[vornel]"});
        b.piattaforma.answer(Platform::Answer::Ok);
        QVERIFY(!b.avvia());
        QCOMPARE(b.piattaforma.texts(), QStringList{"Vornel.ini (File di Configurazione) Corrotto."});
        QCOMPARE(b.piattaforma.messages[0].icon, Platform::Icon::Critical);
    }

    // Something other than a regular file under the name cannot be read: the start-up ends as
    // for a corrupt file, at once, and leaves it as it is.
    void configurazioneNonRegolare_data() {
        QTest::addColumn<bool>("fifo");  // else a folder
        QTest::newRow("FIFO senza scrittore") << true;
        QTest::newRow("cartella") << false;
    }
    void configurazioneNonRegolare() {
        QFETCH(bool, fifo);
        Banco b;
        const QString ini = b.percorso("Vornel.ini");
        if (fifo) creaFifo(ini);
        else QVERIFY(QDir(b.cartella.path()).mkdir("Vornel.ini"));
        b.piattaforma.answer(Platform::Answer::Ok);
        frmVornel* f = nullptr;
        // Opening a FIFO for reading blocks until a writer appears, so the start runs inside a
        // helper whose result tells whether the call came back by itself. The window pointer is
        // handed out through the captured variable.
        QVERIFY(ritornaDaSola(ini, [&] { f = b.avvia(); }));
        QVERIFY(!f);
        QCOMPARE(b.piattaforma.messages,
                 (QList<ScriptedPlatform::Message>{{MessaggioConfigurazioneCorrotta, QStringLiteral("Errore!"),
                                                   Platform::Buttons::Ok, Platform::Icon::Critical,
                                                   Platform::Answer::Ok}}));
        const QFileInfo info(ini);
        // A FIFO exists but is neither a regular file nor a folder, which is how this check
        // recognizes that it was not replaced.
        QVERIFY(fifo ? !info.isFile() && !info.isDir() && info.exists() : info.isDir());
        // QDir::System is needed for the listing to include a FIFO. The single expected name also
        // proves that no other file was left beside it.
        QCOMPARE(QDir(b.cartella.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Vornel.ini"});
    }

    // The file system refuses the last bytes of the default file: the program ends with the
    // message and leaves no file behind, so the next start writes the default file again.
    void filePredefinitoRifiutato() {
        Banco b;
        b.piattaforma.answer(Platform::Answer::Ok);
        frmVornel* f = nullptr;
        {
            // The limit is one byte below the size of the default text, 115 for its 116 bytes, so
            // the write fails only at the very end. The inner block ends the limit's lifetime
            // before the checks below run.
            const LimiteFile rifiuta(testoConfigurazione(Configurazione{}, -1).size() - 1);
            f = b.avvia();
        }
        QVERIFY(!f);
        QCOMPARE(b.piattaforma.texts(),
                 QStringList{"Impossibile Creare Vornel.ini (File di Configurazione):\r\r" + testoFileTroppoGrande()});
        QCOMPARE(b.piattaforma.messages[0].icon, Platform::Icon::Critical);
        QCOMPARE(b.piattaforma.messages[0].title, QStringLiteral("Errore!"));
        // Hidden files are included in the check so that a leftover temporary file would be
        // noticed as well as a partial Vornel.ini.
        QVERIFY(QDir(b.cartella.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // A message box shown by the first activation activates the window again when it closes:
    // that activation only gives the focus.
    void primaAttivazioneUnaSolaVolta() {
        Banco b;
        auto livelli = Banco::livelliDiProva();
        // Index 1 is level 002, the one the configuration selects, so its faulty port table comes
        // up during the first activation and causes the message box.
        livelli[1].campo(offset::ContaPorte) = 1;  // an entry naming cell 0, a wall
        b.scriviIniCon(b.scriviLivelli("LEVELS.D01", livelli), "002");
        b.piattaforma.answer(Platform::Answer::Ok);
        // Each box calls Form_Activate() again while the first activation is still running. The
        // window pointer is tested because a box may appear before the window exists.
        b.piattaforma.onMessage = [&b](const ScriptedPlatform::Message&) {
            if (b.finestra) b.finestra->Form_Activate();
        };
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // If the nested activation repeated the start-up work, there would be a second message or
        // a list filled twice, with 222 entries in place of 111.
        QCOMPARE(b.piattaforma.messages.size(), 1);
        QCOMPARE(f->cboLevel->count(), 111);
        QCOMPARE(f->cboLevel->currentIndex(), 1);
    }

    void attivazioniSuccessiveDannoSoloIlFuoco() {
        Banco b;
        const QString file = b.scriviLivelli("LEVELS.DAT", Banco::livelliDiProva());
        b.scriviIniCon(file, "003");
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // 99 is a marker value: a later activation has to leave it alone, and must not refill the
        // list or move the selection either.
        b.stato.Puntatore = 99;
        f->Form_Activate();
        QCOMPARE(b.stato.Puntatore, 99);
        QCOMPARE(f->cboLevel->count(), 111);
        QCOMPARE(f->cboLevel->currentIndex(), 2);
    }
};

// The tests need a full application object because they create widgets. The .moc include that
// follows is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAvvio)
#include "tst_avvio.moc"
