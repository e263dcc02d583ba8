/*
 * Closes the main window under many conditions and checks which questions appear, whether the
 * program ends and what is left on disk. The closing runs in a fixed order: the current level is
 * checked, Vornel.ini is written, then comes either the question about saving or, if nothing else
 * has been asked, the plain confirmation. An answer that stops one step keeps the window open and
 * skips the later ones. Tests queue the answers before closing, since the questions draw on that
 * queue while the close runs, and the recorded messages are compared afterwards.
 */
#include "Banco.h"
#include "FileDiProva.h"
#include "LimiteFile.h"
#include "app/Configurazione.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;
const QString Conferma = QStringLiteral("Uscire da Vornel?");
const QString Salvataggio = QStringLiteral("Alcuni Livelli Sono Stati Modificati.\rSalvare le Modifiche?");
const QString Irregolare = QStringLiteral(
    "Irregolarità Riscontrate nel Livello Corrente:\r\rNESSUN Murphy Presente.\r\r\r"
    "Si Desidera Ancora Uscire da Vornel?");

}  // namespace

class TestChiusura : public QObject {
    Q_OBJECT
private slots:
    // risposte are given in order, one for each text in domande, which may hold just the start of
    // a message. iniScritto differs from finisce: the configuration is written before the last
    // question, so cancelling the confirmation still leaves a new file.
    void sequenza_data() {
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<bool>("irregolare");
        QTest::addColumn<bool>("iniBloccato");
        QTest::addColumn<QList<int>>("risposte");
        QTest::addColumn<QStringList>("domande");
        QTest::addColumn<bool>("finisce");
        QTest::addColumn<bool>("iniScritto");
        const QString errore = QStringLiteral("Impossibile Creare Vornel.ini");
        QTest::newRow("niente, OK") << false << false << false << QList<int>{int(A::Ok)}
                                    << QStringList{Conferma} << true << true;
        QTest::newRow("niente, Annulla") << false << false << false << QList<int>{int(A::Cancel)}
                                         << QStringList{Conferma} << false << true;
        QTest::newRow("modificato, No") << true << false << false << QList<int>{int(A::No)}
                                        << QStringList{Salvataggio} << true << true;
        QTest::newRow("modificato, Annulla") << true << false << false << QList<int>{int(A::Cancel)}
                                             << QStringList{Salvataggio} << false << true;
        QTest::newRow("irregolare, Sì") << false << true << false << QList<int>{int(A::Yes)}
                                        << QStringList{Irregolare} << true << true;
        // The level check comes before the write, so No here leaves no Vornel.ini, unlike the
        // cancelled questions above.
        QTest::newRow("irregolare, No") << false << true << false << QList<int>{int(A::No)}
                                        << QStringList{Irregolare} << false << false;
        QTest::newRow("ini bloccato, Sì") << false << false << true << QList<int>{int(A::Yes)}
                                          << QStringList{errore} << true << false;
        QTest::newRow("ini bloccato, No") << false << false << true << QList<int>{int(A::No)}
                                          << QStringList{errore} << false << false;
        // Going on after the failed write does not skip the save question: two answers are needed,
        // and the plain confirmation is not asked.
        QTest::newRow("ini bloccato e modificato") << true << false << true << QList<int>{int(A::Yes), int(A::No)}
                                                   << QStringList{errore, Salvataggio} << true << false;
    }
    void sequenza() {
        QFETCH(bool, modificato);
        QFETCH(bool, irregolare);
        QFETCH(bool, iniBloccato);
        QFETCH(QList<int>, risposte);
        QFETCH(QStringList, domande);
        QFETCH(bool, finisce);
        QFETCH(bool, iniScritto);
        Banco b;
        const QString file = b.scriviLivelli("LEVELS.D03", Banco::livelliDiProva());
        b.scriviIniCon(file, "002");
        frmVornel* f = b.avvia();
        QVERIFY(f);
        const QString ini = b.percorso("Vornel.ini");
        // Start-up left the file there, so it is removed: finding it after the close then proves
        // that the close wrote it.
        QFile::remove(ini);
        // A folder of the same name keeps the file from being created.
        if (iniBloccato) QVERIFY(QDir(b.cartella.path()).mkdir("Vornel.ini"));
        if (modificato) f->chkGravita->click();
        // Cell (2, 1) is overwritten straight in the data, which leaves the level without Murphy
        // but does not mark it as modified, so the save question stays out of this case.
        if (irregolare) b.stato.raccolta.corrente().scriviCella(indiceCella(2, 1), 0);
        for (int r : risposte) b.piattaforma.answer(A(r));
        f->close();
        // The counts must agree first, because the loop below indexes both lists by the size of
        // domande.
        QCOMPARE(b.piattaforma.messages.size(), domande.size());
        for (int i = 0; i < domande.size(); ++i)
            QVERIFY2(b.piattaforma.messages[i].text.startsWith(domande[i]), qPrintable(b.piattaforma.messages[i].text));
        QCOMPARE(b.programmaFinito, finisce);
        // isFile() is false for the blocking folder, so a folder of that name does not count as a
        // written file.
        QCOMPARE(QFileInfo(ini).isFile(), iniScritto);
        QCOMPARE(f->isVisible(), !finisce);
        // Each question's text, buttons, icon, default and title.
        for (const ScriptedPlatform::Message& m : b.piattaforma.messages) {
            if (m.text == Conferma) {
                QCOMPARE(m.buttons, Platform::Buttons::OkCancel);
                QCOMPARE(m.icon, Platform::Icon::Question);
                QCOMPARE(m.defaultButton, A::Cancel);
                QCOMPARE(m.title, QStringLiteral("Attenzione!"));
            } else if (m.text == Salvataggio) {
                QCOMPARE(m.buttons, Platform::Buttons::YesNoCancel);
                QCOMPARE(m.icon, Platform::Icon::Question);
                QCOMPARE(m.defaultButton, A::Yes);
            } else if (m.text == Irregolare) {
                QCOMPARE(m.buttons, Platform::Buttons::YesNo);
                QCOMPARE(m.icon, Platform::Icon::Question);
                QCOMPARE(m.defaultButton, A::No);
            } else {
                // The system's reason stands between the fixed start and end, and its wording can
                // vary, so just the two ends are compared.
                QVERIFY(m.text.startsWith("Impossibile Creare Vornel.ini (File di Configurazione):\r\r"));
                QVERIFY(m.text.endsWith("\r\r\rUscire Ugualmente da Vornel?"));
                QCOMPARE(m.buttons, Platform::Buttons::YesNo);
                QCOMPARE(m.icon, Platform::Icon::Critical);
                QCOMPARE(m.defaultButton, A::Yes);
                QCOMPARE(m.title, QStringLiteral("Errore!"));
            }
        }
    }

    // The file system refuses the last bytes of "Vornel.ini": the question after a failed write,
    // and the file written by the attempt before stays whole.
    void configurazioneRifiutata_data() {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("finisce");
        QTest::newRow("Sì") << int(A::Yes) << true;
        QTest::newRow("No") << int(A::No) << false;
    }
    void configurazioneRifiutata() {
        QFETCH(int, risposta);
        QFETCH(bool, finisce);
        Banco b;
        b.scriviIni({"[Vornel]", "Supaplex=/home/gioco/SUPAPLEX.EXE", "Levels1=", "Levels2=", "Levels3=",
                     "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=000"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // The first attempt is cancelled, but it has written Vornel.ini by then; that file is the
        // old content the second attempt must not harm.
        b.piattaforma.answer(A::Cancel);
        f->mnuEsciItem_Click();
        const QString ini = b.percorso("Vornel.ini");
        const QByteArray vecchio = leggi(ini);
        QCOMPARE(vecchio.size(), 140);

        b.piattaforma.answer(A(risposta));
        {
            // The same content is written again, 140 bytes, so a limit of 139 refuses the last
            // one.
            const LimiteFile rifiuta(vecchio.size() - 1);
            f->close();
        }
        // texts() covers both attempts: the cancelled confirmation, then the failed write. A Yes
        // to the second ends the program without another confirmation.
        QCOMPARE(b.piattaforma.texts(),
                 QStringList({Conferma, "Impossibile Creare Vornel.ini (File di Configurazione):\r\r" +
                                            testoFileTroppoGrande() + "\r\r\rUscire Ugualmente da Vornel?"}));
        QCOMPARE(b.piattaforma.messages[1].buttons, Platform::Buttons::YesNo);
        QCOMPARE(b.piattaforma.messages[1].icon, Platform::Icon::Critical);
        QCOMPARE(b.programmaFinito, finisce);
        QCOMPARE(f->isVisible(), !finisce);
        QCOMPARE(leggi(ini), vecchio);
        // Nothing but Vornel.ini may be left, hidden files counted, so the failed write must clear
        // what it had begun.
        QCOMPARE(QDir(b.cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Vornel.ini"});
    }

    void laConfigurazioneScritta() {
        Banco b;
        const QString file = b.scriviLivelli("LEVELS.D03", Banco::livelliDiProva());
        // Values away from the defaults, so that one lost on the way would show, and two lines
        // past the tenth, which are ignored and not written back.
        b.scriviIni({"[Vornel]", "Supaplex=/giochi/supaplex/SPFIX.EXE", "Levels1=" + file, "Levels2=/a/LEVELS.D01",
                     "Levels3=", "Opzioni=NNSNSNSE07", "Pennello=012x05", "FormX=-150", "FormY=405", "#=009",
                     "riga in più", "ancora"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        f->mnuEsciItem_Click();
        QVERIFY(b.programmaFinito);
        QFile ini(b.percorso("Vornel.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Levels2 named a missing file: it was dropped at start-up.
        QCOMPARE(ini.readAll(), ("[Vornel]\r\nSupaplex=/giochi/supaplex/SPFIX.EXE\r\nLevels1=" + file +
                                 "\r\nLevels2=\r\nLevels3=\r\nOpzioni=NNSNSNSE07\r\nPennello=012x05\r\n"
                                 "FormX=-150\r\nFormY=405\r\n#=009\r\n").toLocal8Bit());
    }

    // A position too large to read back is placed at the limit; what the close writes then reads
    // back and places the window where it was.
    void posizioneEnormeRiletta() {
        Banco b;
        b.scriviIni({"[Vornel]", "Supaplex=", "Levels1=", "Levels2=", "Levels3=", "Opzioni=SSSNNNNA00",
                     "Pennello=001x01", "FormX=1.7976931348623157e308", "FormY=-1.7976931348623157e308", "#=000"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        // FormX is held at 1000000000 and divided by 15 for the pixel position: 66666666.67,
        // rounded to 66666667.
        QCOMPARE(f->pos(), QPoint(66666667, -66666667));
        b.piattaforma.answer(A::Ok);
        f->mnuEsciItem_Click();
        QVERIFY(b.programmaFinito);
        Configurazione riletta;
        QCOMPARE(leggiConfigurazione(b.cartella.path() + "/", riletta).esito, LetturaConfigurazione::Esito::Letto);
        QCOMPARE(QPoint(qRound(riletta.FormX / 15), qRound(riletta.FormY / 15)), f->pos());
    }

    void salvataggioFallitoTieneAperto() {
        Banco b;
        const QString file = b.scriviLivelli("LEVELS.D03", Banco::livelliDiProva());
        b.scriviIniCon(file, "002");
        frmVornel* f = b.avvia();
        QVERIFY(f);
        f->chkGravita->click();
        // Saving LEVELS.D03 also writes LEVEL.L03, so a folder in its place makes the save fail.
        // Yes asks for the save, Ok closes the error message, and the collection must stay marked
        // as modified.
        QVERIFY(QDir(b.cartella.path()).mkdir("LEVEL.L03"));
        b.piattaforma.answer(A::Yes);
        b.piattaforma.answer(A::Ok);
        f->mnuEsciItem_Click();
        QVERIFY(!b.programmaFinito);
        QVERIFY(b.piattaforma.messages.at(1).text.startsWith("Errore nella Creazione del File "));
        QVERIFY(b.stato.raccolta.Modificato);
    }

    void raccoltaSenzaNomeEsporta() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        f->mnuNuovoTuttiItem_Click();
        f->chkGravita->click();  // the level is no longer blank: the checks ask
        // The same answers are queued for each attempt, since a cancelled choice of file abandons
        // the close and the next one asks everything again. With a file chosen, the collection is
        // exported there and the program ends.
        for (int i = 0; i < 3; ++i) b.piattaforma.answer(A::Yes);
        b.piattaforma.cancelFile();
        f->mnuEsciItem_Click();
        QVERIFY(!b.programmaFinito);
        for (int i = 0; i < 3; ++i) b.piattaforma.answer(A::Yes);
        b.piattaforma.chooseFile(b.percorso("LEVELS.D04"));
        f->mnuEsciItem_Click();
        QVERIFY(b.programmaFinito);
        QVERIFY(QFile::exists(b.percorso("LEVELS.D04")));
    }
};

QTEST_MAIN(TestChiusura)
#include "tst_chiusura.moc"
