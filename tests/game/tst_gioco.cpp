#include "Banco.h"
#include "Fifo.h"
#include "FileDiProva.h"
#include "ProgrammaDos.h"
#include "editor/PulsanteChiave.h"

#include <QAction>
#include <QToolButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace vornel;

namespace {

using A = Platform::Answer;
// These texts are compared whole with the recorded messages, so every space, capital and \r must
// match what the program shows.
const QString FuoriCartella = QStringLiteral("Il Livello Corrente NON Risiede nella Cartella di Supaplex.");
const QString CopiaSicurezza =
    QStringLiteral("Impossibile Sovrascrivere la Copia di Sicurezza dei Livelli Originali.");
const QString Salvataggio = QStringLiteral("Alcuni Livelli Sono Stati Modificati.\rSalvare le Modifiche?");
const QString Aggiuntivi =
    QStringLiteral("La Versione Originale di Supaplex NON Consente di Giocare Livelli Aggiuntivi.");
const QString NonTrovato = QStringLiteral("Supaplex NON Trovato.\rControllare l'Indirizzo nelle Opzioni.");
// The middle line names the one fault that Opzioni::murphy = false puts into level 5. A level with
// another irregularity would need another expected text.
const QString Irregolare = QStringLiteral(
    "Irregolarità Riscontrate nel Livello Corrente:\r\rNESSUN Murphy Presente.\r\r\r"
    "Si Desidera Ancora Provare il Livello Corrente?");

// The program started with a game in "super plex/" and level 5 of a levels file shown.
struct Gioco {
    Banco b;
    frmVornel* f = nullptr;
    QString cartellaGioco, gioco, file;
    std::optional<DosboxSorvegliato> dosbox;

    struct Opzioni {
        QString nomeFile = QStringLiteral("super plex/LEVELS.D07");  // relative to the program folder
        QString cartella = QStringLiteral("super plex/");             // the game's, likewise
        QString eseguibile = QStringLiteral("SPFIX63.EXE");           // in the game's folder
        bool spfix = true;
        bool salvaPrima = false;
        bool vuoto = false;    // level 5 is the blank level
        bool murphy = true;
        QString livello = QStringLiteral("005");  // "#=" of the configuration

        // The game and its levels file LEVELS.D07 in `cartella`.
        static Opzioni nellaCartella(const QString& cartella) {
            Opzioni o;
            o.cartella = cartella;
            o.nomeFile = cartella + QStringLiteral("LEVELS.D07");
            return o;
        }
    };
    explicit Gioco(const Opzioni& o) {
        cartellaGioco = b.percorso(o.cartella);
        QDir().mkpath(cartellaGioco);
        gioco = cartellaGioco + o.eseguibile;
        auto livelli = Banco::livelliDiProva();
        if (o.vuoto) livelli[4] = LivelloVuoto();
        if (!o.murphy) livelli[4].scriviCella(indiceCella(5, 1), 0);
        file = b.scriviLivelli(o.nomeFile, livelli);
        const QString opzioni = QStringLiteral("Opzioni=") + (o.spfix ? u'S' : u'N') + QStringLiteral("SSNN") +
                                (o.salvaPrima ? u'S' : u'N') + QStringLiteral("NA03");
        b.scriviIni({"[Vornel]", "Supaplex=" + gioco, "Levels1=" + file, "Levels2=", "Levels3=", opzioni,
                     "Pennello=001x01", "FormX=30", "FormY=405", "#=" + o.livello});
        f = b.avvia();
    }
    void modifica() {
        QTest::mouseClick(f->pulsantePalette(QStringLiteral("S04")), Qt::LeftButton);
        b.tratto(20, 10, Qt::LeftButton);
    }
    void gioca() { QTest::keyClick(f, Qt::Key_F5); }
    void demo() { QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier); }
    // The game started for real: a native script, or a DOS program in DOSBox.
    void giocoNativo() {
        scriviGiocoNativo(gioco);
        b.piattaforma.realStart = true;
    }
    // A batch game hands its five arguments to the DOS program P.COM beside it.
    void giocoDos() {
        preparaDosboxSenzaSchermo(b.percorso(QStringLiteral("casa")));
        if (gioco.endsWith(QStringLiteral(".BAT"))) {
            scrivi(gioco, "P.COM %1 %2 %3 %4 %5\r\n");
            scriviProgrammaCoda(cartellaGioco + QStringLiteral("P.COM"));
        } else {
            scriviProgrammaCoda(gioco);
        }
        dosbox.emplace(b.percorso(QStringLiteral("sorveglianza")));
        b.piattaforma.realStart = true;
    }
    // A demo file in the game folder whose record is the blank level, followed by its moves.
    QString scriviDemo(const QString& nome) {
        QDir().mkpath(QFileInfo(cartellaGioco + nome).path());
        scrivi(cartellaGioco + nome, LivelloVuoto().comeBytes() + QByteArray(300, '\x11'));
        return cartellaGioco + nome;
    }
};

// Expected both for a file shorter than a level record and for a full-length record with an
// invalid value.
const QString DemoCorrotto = QStringLiteral("File Demo Corrotto.");
const QString DemoFuori = QStringLiteral("Il File Demo Selezionato NON Risiede nella Cartella di Supaplex.");

}  // namespace

class TestGioco : public QObject {
    Q_OBJECT
private slots:
    // The checks stop the command in their order, each with its message and nothing started.
    void controlliInOrdine_data() {
        QTest::addColumn<QString>("nomeFile");
        QTest::addColumn<bool>("spfix");
        QTest::addColumn<bool>("salvaPrima");
        QTest::addColumn<bool>("vuoto");
        QTest::addColumn<bool>("murphy");
        QTest::addColumn<bool>("modificato");
        QTest::addColumn<QList<int>>("risposte");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<bool>("cartellaCambiata");
        // Answers travel through the table as ints and are cast back to Platform::Answer in the
        // test.
        const QList<int> ok{int(A::Ok)};
        // The file also lies outside the game folder, yet no message is expected: a blank level
        // ends the command silently before the folder test.
        QTest::newRow("livello vuoto fuori dalla cartella")
            << "LEVELS.D07" << true << false << true << true << false << QList<int>{} << QStringList{} << false;
        // Saving comes first here, so the refusal to overwrite the safety copy appears and
        // FuoriCartella does not, although the file is outside the folder too.
        QTest::newRow("copia di sicurezza modificata fuori dalla cartella")
            << "LEVELS.DAT" << true << true << false << true << true << ok << QStringList{CopiaSicurezza} << false;
        QTest::newRow("fuori dalla cartella") << "LEVELS.D07" << true << false << false << true << false << ok
                                              << QStringList{FuoriCartella} << false;
        QTest::newRow("controllo del livello, No") << "super plex/LEVELS.D07" << true << false << false << false
                                                   << false << QList<int>{int(A::No)} << QStringList{Irregolare}
                                                   << false;
        // The level is both irregular and modified. No at the first question ends the command, so
        // the save question must not appear.
        QTest::newRow("controllo del livello prima del salvataggio")
            << "super plex/LEVELS.D07" << true << false << false << false << true << QList<int>{int(A::No)}
            << QStringList{Irregolare} << false;
        QTest::newRow("salvataggio, Annulla") << "super plex/LEVELS.D07" << true << false << false << true << true
                                              << QList<int>{int(A::Cancel)} << QStringList{Salvataggio} << false;
        // The only row that expects a folder change: the SPFix test comes after the program has
        // already moved to the game folder, but before the start.
        QTest::newRow("file aggiuntivo senza SPFix") << "super plex/LEVELS.D07" << false << false << false << true
                                                     << false << ok << QStringList{Aggiuntivi} << true;
    }
    void controlliInOrdine() {
        QFETCH(QString, nomeFile);
        QFETCH(bool, spfix);
        QFETCH(bool, salvaPrima);
        QFETCH(bool, vuoto);
        QFETCH(bool, murphy);
        QFETCH(bool, modificato);
        QFETCH(QList<int>, risposte);
        QFETCH(QStringList, messaggi);
        QFETCH(bool, cartellaCambiata);
        Gioco::Opzioni o;
        o.nomeFile = nomeFile;
        o.spfix = spfix;
        o.salvaPrima = salvaPrima;
        o.vuoto = vuoto;
        o.murphy = murphy;
        Gioco g(o);
        QVERIFY(g.f);
        if (modificato) g.modifica();
        // One answer per expected message, in the order in which the boxes appear.
        for (int r : risposte) g.b.piattaforma.answer(A(r));
        g.gioca();
        // The whole list is compared, so an additional message fails the test just as a missing
        // one does.
        QCOMPARE(g.b.piattaforma.texts(), messaggi);
        for (const auto& m : g.b.piattaforma.messages) {
            QCOMPARE(m.title, QStringLiteral("Attenzione!"));
            // Only these two texts ask something; the others are plain errors with the critical
            // icon. Both questions default to No, so a careless Enter neither plays an irregular
            // level nor saves.
            const bool domanda = m.text == Irregolare || m.text == Salvataggio;
            QCOMPARE(m.icon, domanda ? Platform::Icon::Question : Platform::Icon::Critical);
            if (domanda) QCOMPARE(m.defaultButton, A::No);
        }
        QVERIFY(g.b.piattaforma.starts.isEmpty());
        QCOMPARE(g.b.piattaforma.folders, cartellaCambiata ? QStringList{g.cartellaGioco} : QStringList{});
        // A stopped command must neither save nor drop the pending changes, so the flag is the
        // same as before F5.
        QCOMPARE(g.b.stato.raccolta.Modificato, modificato);
    }

    // The game starts in its folder, with the command line or, SPFix off, as the plain game.
    void avvio_data() {
        QTest::addColumn<QString>("nomeFile");
        QTest::addColumn<bool>("spfix");
        QTest::addColumn<QStringList>("argomenti");
        // "/5" matches the level shown and "!07" the ending of LEVELS.D07; neither appears in the
        // arguments of a demo.
        QTest::newRow("linea di comando") << "super plex/LEVELS.D07" << true
                                          << QStringList{"/5", "#", "D", "*3", "!07"};
        // LEVELS.DAT is needed here: with SPFix off, a file such as LEVELS.D07 is refused before
        // the start.
        QTest::newRow("gioco originale") << "super plex/LEVELS.DAT" << false << QStringList{};
    }
    void avvio() {
        QFETCH(QString, nomeFile);
        QFETCH(bool, spfix);
        QFETCH(QStringList, argomenti);
        Gioco::Opzioni o;
        o.nomeFile = nomeFile;
        o.spfix = spfix;
        Gioco g(o);
        QVERIFY(g.f);
        g.gioca();
        QVERIFY(g.b.piattaforma.messages.isEmpty());
        QCOMPARE(g.b.piattaforma.folders, QStringList{g.cartellaGioco});
        QCOMPARE(g.b.piattaforma.starts.size(), 1);
        const auto& avvio = g.b.piattaforma.starts[0];
        QCOMPARE(avvio.program, g.gioco);
        QCOMPARE(avvio.arguments, argomenti);
        QCOMPARE(avvio.folder, g.cartellaGioco);
    }

    // No at the save question starts the game on the file as stored, the changes pending; Yes saves
    // them first.
    // The safety copy in the game folder: Yes at the save question writes nothing and starts nothing.
    void salvataggioSiSullaCopiaDiSicurezza() {
        Gioco::Opzioni o;
        // An empty folder makes the program folder the game folder, so LEVELS.DAT there passes the
        // folder test and the command gets as far as the save question.
        o.cartella.clear();
        o.nomeFile = QStringLiteral("LEVELS.DAT");
        Gioco g(o);
        QVERIFY(g.f);
        const QByteArray prima = leggi(g.file);
        g.modifica();
        // Yes answers the save question, Ok closes the refusal that follows. In the other order
        // the answers would go to the wrong boxes.
        g.b.piattaforma.answer(A::Yes);
        g.b.piattaforma.answer(A::Ok);
        g.gioca();
        QCOMPARE(g.b.piattaforma.texts(), (QStringList{Salvataggio, CopiaSicurezza}));
        QVERIFY(g.b.piattaforma.starts.isEmpty());
        QCOMPARE(leggi(g.file), prima);
    }

    void salvataggioNoAvviaSulFileComEra() {
        Gioco g({});
        QVERIFY(g.f);
        const QByteArray prima = leggi(g.file);
        g.modifica();
        g.b.piattaforma.answer(A::No);
        g.gioca();
        QCOMPARE(g.b.piattaforma.messages.at(0).icon, Platform::Icon::Question);
        QCOMPARE(g.b.piattaforma.messages.at(0).defaultButton, A::No);
        QCOMPARE(g.b.piattaforma.starts.size(), 1);
        QCOMPARE(leggi(g.file), prima);
        // No discards nothing: the change stays pending in memory, which is why the second F5
        // below asks again.
        QVERIFY(g.b.stato.raccolta.Modificato);
        // Yes saves first, then starts the game on the saved file.
        g.b.piattaforma.answer(A::Yes);
        g.gioca();
        // Starts accumulate over the life of the bench, so 2 means one more start since the first
        // F5.
        QCOMPARE(g.b.piattaforma.starts.size(), 2);
        // Records lie one after another, so level 5 begins after four of them. With 1536 bytes per
        // record that is offset 6144.
        QCOMPARE(leggi(g.file).mid(4 * DimensioneLivello, DimensioneLivello), g.b.stato.raccolta.corrente().comeBytes());
        QVERIFY(!g.b.stato.raccolta.Modificato);
    }

    // Saving before playing writes the file first; a save that fails reports itself and the game
    // starts all the same.
    void salvaPrimaDiAvviare() {
        Gioco::Opzioni o;
        o.salvaPrima = true;
        Gioco g(o);
        QVERIFY(g.f);
        g.modifica();
        QVERIFY(g.b.piattaforma.starts.isEmpty());
        g.gioca();
        // With saving before play switched on, the Salvataggio question is skipped altogether.
        QVERIFY(g.b.piattaforma.messages.isEmpty());
        QCOMPARE(g.b.piattaforma.starts.size(), 1);
        QCOMPARE(leggi(g.file).mid(4 * DimensioneLivello, DimensioneLivello), g.b.stato.raccolta.corrente().comeBytes());
        QVERIFY(!g.b.stato.raccolta.Modificato);

        g.modifica();
        const QString lista = g.cartellaGioco + QStringLiteral("LEVEL.L07");
        // A folder of the same name blocks the writing whatever rights the test runs with; a
        // read-only file would not stop an administrator. The removal must succeed too, which
        // shows that the list file existed.
        QVERIFY(QFile::remove(lista) && QDir().mkdir(lista));  // the list file cannot be written now
        g.b.piattaforma.answer(A::Ok);
        g.gioca();
        QCOMPARE(g.b.piattaforma.messages.size(), 1);
        QVERIFY(g.b.piattaforma.messages[0].text.startsWith(QStringLiteral("Errore nella Creazione del File ")));
        QCOMPARE(g.b.piattaforma.starts.size(), 2);
        // The failure concerns the list file; the levels file must still have its full size.
        QCOMPARE(leggi(g.file).size(), DimensioneFileLivelli);
    }

    void avvioFallito() {
        Gioco g({});
        QVERIFY(g.f);
        // The platform still records the attempt but reports failure, so this first F5 accounts
        // for the single entry counted at the end.
        g.b.piattaforma.startResult = false;
        g.b.piattaforma.answer(A::Ok);
        g.gioca();
        QCOMPARE(g.b.piattaforma.texts(), QStringList{NonTrovato});
        // Fails one step earlier, at the folder change. The user sees the same message, so only
        // the unchanged number of starts tells the two cases apart.
        g.b.piattaforma.changeFolderResult = false;
        g.b.piattaforma.answer(A::Ok);
        g.gioca();
        QCOMPARE(g.b.piattaforma.texts(), (QStringList{NonTrovato, NonTrovato}));
        QCOMPARE(g.b.piattaforma.starts.size(), 1);  // the failed folder change starts nothing
    }

    // With no game chosen the folder test lets every file pass, and the start fails.
    void nessunGiocoScelto() {
        Gioco g({});
        QVERIFY(g.f);
        // The game's path and its folder are kept separately in the state, so both have to be
        // emptied to stand for no game chosen.
        g.b.stato.impostazioni.PercorsoSupaplex.clear();
        g.b.stato.CartellaSupaplex.clear();
        // The start is really attempted with an empty program, so the failure comes from the
        // attempt and not from a preset result.
        g.b.piattaforma.realStart = true;
        g.b.piattaforma.answer(A::Ok);
        g.gioca();
        QCOMPARE(g.b.piattaforma.texts(), QStringList{NonTrovato});
    }

    // F5 through the real window on a real native game: its arguments and its working folder.
    void giocoNativoVero() {
        Gioco g({});
        QVERIFY(g.f);
        g.giocoNativo();
        g.gioca();
        // The game runs as a separate process, so its output is polled for up to 10 seconds. The
        // script ends each argument with a bar, which shows that five separate arguments arrived
        // and not one joined string.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("argomenti.txt")),
                                  QByteArray("/5|#|D|*3|!07|"), 10000);
        // The canonical path is compared because the folder may be reached through a symbolic
        // link; trimmed() drops the line end after the path in the file.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("cartella.txt")).trimmed(),
                                  QDir(g.cartellaGioco).canonicalPath().toLocal8Bit(), 10000);
        QVERIFY(g.b.piattaforma.messages.isEmpty());
    }

    // F5 on a DOS game in a folder with a blank, also a long one: DOSBox runs it with the command tail.
    void giocoDosInDosbox_data() { cartelleDiGiocoDos(); }
    void giocoDosInDosbox() {
        QFETCH(QString, cartella);
        QVERIFY2(dosboxInstallato(), "dosbox is not installed: run scripts/setup.sh");
        Gioco g(Gioco::Opzioni::nellaCartella(cartella));
        QVERIFY(g.f);
        g.giocoDos();
        g.gioca();
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("CODA.TXT")), QByteArray(" /5 # D *3 !07"),
                                  30000);
        QVERIFY(g.b.piattaforma.messages.isEmpty());
    }

    // A DOS game's names in the real DOSBox. Names that DOS cannot open or takes for a device: the
    // game is not started, and the command says so. Names that DOSBox's shell would take for
    // something else, a demo in a folder named like a device and one at the longest path DOSBox
    // opens: the game runs with its tail, opens the demo, and DOSBox ends after it.
    void nomiDelGiocoDos_data() {
        QTest::addColumn<QString>("eseguibile");
        QTest::addColumn<QString>("demo");      // in the game folder; empty: F5
        QTest::addColumn<QByteArray>("coda");  // null: not started
        const QByteArray rifiutato;
        const QString otto = QStringLiteral("DDDDDDDD/").repeated(8);
        QTest::newRow("gioco dal nome lungo") << "SPFIX63-PATCHED.EXE" << "" << rifiutato;
        QTest::newRow("gioco con uno spazio") << "SUPA PLEX.EXE" << "" << rifiutato;
        QTest::newRow("demo in una cartella dal nome lungo") << "SPFIX63.EXE" << "DEMOSLONGNAME/X.SP" << rifiutato;
        QTest::newRow("demo con uno spazio") << "SPFIX63.EXE" << "my demo.sp" << rifiutato;
        QTest::newRow("demo con una lettera accentata") << "SPFIX63.EXE" << "\u00e9.SP" << rifiutato;
        QTest::newRow("demo CON.SP") << "SPFIX63.EXE" << "CON.SP" << rifiutato;
        QTest::newRow("gioco Nul.exe") << "Nul.exe" << "" << rifiutato;
        QTest::newRow("demo di 80 caratteri") << "SPFIX63.EXE" << otto + "ABCDE.SP" << rifiutato;

        const QByteArray livello(" /5 # D *3 !07");
        QTest::newRow("gioco col nome di un comando di DOSBox") << "DIR.EXE" << "" << livello;
        QTest::newRow("gioco che comincia con @") << "@SP.EXE" << "" << livello;
        QTest::newRow("gioco batch") << "SPFIX.BAT" << "" << livello;
        QTest::newRow("demo in una cartella NUL") << "SPFIX63.EXE" << "NUL/X.SP"
                                                  << QByteArray(" :NUL\\X.SP # D *3|aperto");
        QTest::newRow("demo di 79 caratteri") << "SPFIX63.EXE" << otto + "ABCD.SP"
                                              << (" :" + QString(otto).replace(u'/', u'\\') + "ABCD.SP # D *3|aperto")
                                                     .toLatin1();
    }
    void nomiDelGiocoDos() {
        QFETCH(QString, eseguibile);
        QFETCH(QString, demo);
        QFETCH(QByteArray, coda);
        QVERIFY2(dosboxInstallato(), "dosbox is not installed: run scripts/setup.sh");
        Gioco::Opzioni o;
        o.eseguibile = eseguibile;
        Gioco g(o);
        QVERIFY(g.f);
        g.giocoDos();
        if (coda.isNull()) g.b.piattaforma.answer(A::Ok);
        if (demo.isEmpty()) {
            g.gioca();
        } else {
            g.b.piattaforma.chooseFile(g.scriviDemo(demo));
            g.demo();
        }
        QCOMPARE(g.b.piattaforma.starts.size(), 1);
        if (coda.isNull()) {
            QCOMPARE(g.b.piattaforma.texts(), QStringList{NonTrovato});
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("CODA.TXT")), coda, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(g.dosbox->finito(), 30000);
        QVERIFY(g.b.piattaforma.messages.isEmpty());
    }

    // The demo command's steps: each failure with its message, nothing started.
    void demoInOrdine_data() {
        QTest::addColumn<bool>("spfix");
        QTest::addColumn<QString>("scelta");  // relative to the game folder; empty: cancelled
        QTest::addColumn<int>("lunghezza");   // of the record at the head of the demo file
        QTest::addColumn<bool>("corrotto");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<bool>("dialogo");
        QTest::addColumn<QStringList>("argomenti");  // empty: nothing started
        const QStringList nessuno;
        // No dialog is expected: the SPFix test comes before the file is asked for. In the later
        // rows the dialog has been shown and the chosen file is judged afterwards.
        QTest::newRow("SPFix spente") << false << "" << 1536 << false
                                      << QStringList{"La Versione Originale di Supaplex NON Consente di Visualizzare File Demo."}
                                      << false << nessuno;
        QTest::newRow("annullato") << true << "" << 1536 << false << nessuno << true << nessuno;
        QTest::newRow("fuori dalla cartella") << true << "../DEMO1.D01" << 1536 << false << QStringList{DemoFuori}
                                              << true << nessuno;
        QTest::newRow("1536 byte") << true << "DEMO1.D01" << 1536 << false << nessuno << true
                                   << QStringList{":DEMO1.D01", "#", "D", "*3"};
        // The argument keeps the path relative to the game folder, so a demo in a subfolder is
        // accepted while one beside the folder is not.
        QTest::newRow("sottocartella") << true << "DEMOS/X.SP" << 1536 << false << nessuno << true
                                       << QStringList{":DEMOS/X.SP", "#", "D", "*3"};
        // One byte below the record length, the largest size that must still be refused as too
        // short.
        QTest::newRow("1535 byte") << true << "DEMO1.D01" << 1535 << false << QStringList{DemoCorrotto} << true
                                   << nessuno;
        QTest::newRow("record corrotto") << true << "DEMO1.D01" << 1536 << true << QStringList{DemoCorrotto} << true
                                         << nessuno;
    }
    void demoInOrdine() {
        QFETCH(bool, spfix);
        QFETCH(QString, scelta);
        QFETCH(int, lunghezza);
        QFETCH(bool, corrotto);
        QFETCH(QStringList, messaggi);
        QFETCH(bool, dialogo);
        QFETCH(QStringList, argomenti);
        Gioco::Opzioni o;
        o.spfix = spfix;
        o.livello = QStringLiteral("000");  // the command needs no level
        Gioco g(o);
        QVERIFY(g.f);
        QByteArray record = LivelloVuoto().comeBytes();
        // The length stays right, so only a check of the record's contents can refuse this file.
        if (corrotto) record[1444] = 2;  // an initial gravity of 2
        if (scelta.isEmpty()) {
            // A cancel is queued only if a dialog is expected; with SPFix off nothing would
            // consume it.
            if (dialogo) g.b.piattaforma.cancelFile();
        } else {
            // "../" leaves the game folder for the program folder beside it.
            const QString percorso = scelta.startsWith(QStringLiteral("../")) ? g.b.percorso(scelta.mid(3))
                                                                              : g.cartellaGioco + scelta;
            QDir().mkpath(QFileInfo(percorso).path());
            // A shortened record gets no moves after it. With them, the 1535-byte case would be a
            // file of 1835 bytes and would no longer test the length; the full record gives 1836.
            scrivi(percorso, record.left(lunghezza) + QByteArray(lunghezza < DimensioneLivello ? 0 : 300, '\x11'));
            g.b.piattaforma.chooseFile(percorso);
        }
        for (int i = 0; i < messaggi.size(); ++i) g.b.piattaforma.answer(A::Ok);
        g.demo();
        QCOMPARE(g.b.piattaforma.texts(), messaggi);
        for (const auto& m : g.b.piattaforma.messages) {
            QCOMPARE(m.title, QStringLiteral("Attenzione!"));
            QCOMPARE(m.buttons, Platform::Buttons::Ok);
            QCOMPARE(m.icon, Platform::Icon::Critical);
        }
        QCOMPARE(g.b.piattaforma.fileRequests.size(), dialogo ? 1 : 0);
        if (dialogo) {
            const auto& r = g.b.piattaforma.fileRequests[0];
            QCOMPARE(r.title, QStringLiteral("Vornel - Esegui un Demo"));
            QCOMPARE(r.fileName, g.cartellaGioco + QStringLiteral("DEMO?.B??;*.SP"));
            QCOMPARE(r.filter, QStringLiteral("Demo di SPFix|DEMO?.D??;*.SP"));
            QCOMPARE(r.filterIndex, 1);
            QVERIFY(r.mustExist);
            // The open command finds its levels filter again, the second entry selected.
            QCOMPARE(g.f->filtroDialogo(),
                     QStringLiteral("Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??"));
            QCOMPARE(g.f->indiceFiltroDialogo(), 2);
        }
        // An empty list can stand for no start because a demo that does start has at least its ":"
        // argument.
        if (argomenti.isEmpty()) {
            QVERIFY(g.b.piattaforma.starts.isEmpty());
        } else {
            QCOMPARE(g.b.piattaforma.starts.size(), 1);
            QCOMPARE(g.b.piattaforma.starts[0].program, g.gioco);
            QCOMPARE(g.b.piattaforma.starts[0].arguments, argomenti);
            QCOMPARE(g.b.piattaforma.folders, QStringList{g.cartellaGioco});
        }
    }

    // A FIFO chosen as the demo, which no program writes to, is no demo: the message at once,
    // nothing started.
    void demoFifo() {
        Gioco g({});
        QVERIFY(g.f);
        const QString fifo = g.cartellaGioco + QStringLiteral("DEMO1.D01");
        creaFifo(fifo);
        g.b.piattaforma.chooseFile(fifo);
        g.b.piattaforma.answer(A::Ok);
        QVERIFY(ritornaDaSola(fifo, [&] { g.demo(); }));
        QCOMPARE(g.b.piattaforma.texts(), QStringList{DemoCorrotto});
        QVERIFY(g.b.piattaforma.starts.isEmpty());
    }

    // The paint lock: strokes while the dialog is open and until the rounded end time paint
    // nothing; the first one at the end time paints.
    void bloccoDellaPittura() {
        Gioco g({});
        QVERIFY(g.f);
        QTest::mouseClick(g.f->pulsantePalette(QStringLiteral("S04")), Qt::LeftButton);
        // A copy taken before any stroke, to be compared with the whole level later.
        const Livello prima = g.b.stato.raccolta.corrente();
        g.b.piattaforma.clock = 1000.4;  // the lock ends at round(1000.6) = 1001
        // Runs inside g.demo(), while the dialog counts as open. A QVERIFY that fails in here
        // leaves only the lambda, but the test is still marked as failed.
        g.b.piattaforma.onFileDialog = [&](const Platform::FileRequest&) {
            QVERIFY(g.b.stato.Attesa);
            g.b.tratto(20, 10, Qt::LeftButton);  // the click that closes the dialog over the map
        };
        g.b.piattaforma.cancelFile();
        g.demo();
        // Removed so that the callback, which refers to local variables, is not called again.
        g.b.piattaforma.onFileDialog = nullptr;
        QCOMPARE(g.b.stato.FineAttesa, 1001.0);
        // Later than the unrounded end of 1000.6 but before 1001, so this stroke would paint if
        // the end time were not rounded. Each stroke uses its own column, so none can hide the
        // effect of another.
        g.b.piattaforma.clock = 1000.9;
        g.b.tratto(21, 10, Qt::LeftButton);
        QVERIFY(g.b.stato.raccolta.corrente() == prima);
        // Exactly the end time: the lock covers times below 1001 only, so this stroke goes through
        // and paints the 4 of S04.
        g.b.piattaforma.clock = 1001.0;
        g.b.tratto(22, 10, Qt::LeftButton);
        QCOMPARE(int(g.b.stato.raccolta.corrente().cella(22, 10)), 4);
        QVERIFY(!g.b.stato.Attesa);
    }

    // Ctrl+D through the real window: a real native game and a real DOS game in DOSBox play a
    // demo of a subfolder, also in a long game folder.
    void demoVero_data() { cartelleDiGiocoDos(); }
    void demoVero() {
        QFETCH(QString, cartella);
        Gioco g(Gioco::Opzioni::nellaCartella(cartella));
        QVERIFY(g.f);
        const QString demo = g.scriviDemo(QStringLiteral("DEMOS/X.SP"));
        g.giocoNativo();
        g.b.piattaforma.chooseFile(demo);
        g.demo();
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("argomenti.txt")),
                                  QByteArray(":DEMOS/X.SP|#|D|*3|"), 10000);

        QVERIFY2(dosboxInstallato(), "dosbox is not installed: run scripts/setup.sh");
        g.giocoDos();
        g.b.piattaforma.chooseFile(demo);
        g.demo();
        QTRY_COMPARE_WITH_TIMEOUT(leggi(g.cartellaGioco + QStringLiteral("CODA.TXT")),
                                  QByteArray(" :DEMOS\\X.SP # D *3|aperto"), 30000);
        QVERIFY(g.b.piattaforma.messages.isEmpty());
    }
};

// Supplies main() with the application object that the window needs. The moc file is included
// below it because a class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestGioco)
#include "tst_gioco.moc"
