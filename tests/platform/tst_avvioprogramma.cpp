/*
 * Follows the start of a game from the file on disk to the running program. tipoProgramma sorts a
 * path into native, DOS or neither; avvioDosbox turns a DOS program and its arguments into a
 * DOSBox command line, or refuses; QtPlatform::startProgram does the real start. The first tests
 * need no program to run, while the later ones start a native program and a DOS one and wait for
 * the files these write. What DOS could not open or its shell would misread has to be refused
 * before anything starts.
 */
#include "FileDiProva.h"
#include "Fifo.h"
#include "ProgrammaDos.h"
#include "platform/AvvioProgramma.h"
#include "platform/QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel;

namespace {

// Sets the owner's permissions outright and gives none to group and others, so the outcome does
// not depend on the mode the file was created with.
void eseguibile(const QString& percorso, bool esegui) {
    QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner |
                                        (esegui ? QFile::ExeOwner : QFile::Permissions()));
}

}  // namespace

class TestAvvioProgramma : public QObject {
    Q_OBJECT
private slots:
    void tipoDelProgramma_data() {
        QTest::addColumn<QString>("nome");
        // The two cases differ only in Qt's notion of null: QByteArray("") is empty but not null,
        // while QByteArray() is both.
        QTest::addColumn<QByteArray>("contenuto");  // empty: a folder of that name; null: nothing there
        QTest::addColumn<bool>("esegui");
        QTest::addColumn<int>("tipo");
        // The literal is split because a hex escape takes every hex digit that follows: "\x7fELF"
        // would read the E as part of the number.
        const QByteArray elf = QByteArray("\x7f" "ELF\x02\x01\x01", 7);
        const int nativo = int(TipoProgramma::Nativo), dos = int(TipoProgramma::Dos),
                  nessuno = int(TipoProgramma::Nessuno);
        // Contents together with the run permission come before the extension, so a native build
        // that kept its .EXE name is not sent to DOSBox.
        QTest::newRow("binario nativo col nome di un eseguibile DOS") << "SPFIX63.EXE" << elf << true << nativo;
        QTest::newRow("script eseguibile") << "gioco" << QByteArray("#!/bin/sh\n") << true << nativo;
        // The same kind of script without the run permission cannot be started natively, so the
        // extension decides and the file counts as DOS.
        QTest::newRow("script senza permesso, .EXE") << "SUPA.EXE" << QByteArray("#!/bin/sh\n") << false << dos;
        // The length is given because the bytes end in a zero, at which a plain C string would
        // stop.
        QTest::newRow("programma DOS") << "supaplex.exe" << QByteArray("MZ\x90\x00", 4) << false << dos;
        QTest::newRow("programma DOS eseguibile, .com") << "GIOCO.Com" << QByteArray("\xB4\x4C\xCD\x21", 4) << true << dos;
        QTest::newRow("file batch") << "AVVIA.BAT" << QByteArray("@echo off\r\n") << false << dos;
        QTest::newRow("binario senza permesso") << "gioco" << elf << false << nessuno;
        // The run permission is not enough: the contents are neither a native binary nor a script
        // with "#!", and .sh is no DOS extension.
        QTest::newRow("altro file eseguibile") << "gioco.sh" << QByteArray("echo\n") << true << nessuno;
        QTest::newRow("cartella col nome di un eseguibile") << "SPFIX63.EXE" << QByteArray("") << false << nessuno;
        QTest::newRow("file mancante") << "mancante.exe" << QByteArray() << false << nessuno;
    }
    void tipoDelProgramma() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, esegui);
        QFETCH(int, tipo);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(nome);
        // A null array is empty too, so isNull has to be tested along with isEmpty, or the row for
        // the missing file would create a folder.
        if (!contenuto.isNull() && contenuto.isEmpty()) {
            QVERIFY(QDir().mkdir(percorso));
        } else if (!contenuto.isNull()) {
            scrivi(percorso, contenuto);
            eseguibile(percorso, esegui);
        }
        QCOMPARE(int(tipoProgramma(percorso)), tipo);
    }

    // A FIFO under an executable's name, even with the run permission, is no program and is
    // never waited on.
    void fifoNonEUnProgramma() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("SPFIX63.EXE"));
        creaFifo(percorso);
        eseguibile(percorso, true);
        // Starts from a value the test does not expect, so a call that never assigned the result
        // could not pass by accident.
        TipoProgramma tipo = TipoProgramma::Dos;
        QVERIFY(ritornaDaSola(percorso, [&] { tipo = tipoProgramma(percorso); }));
        QCOMPARE(int(tipo), int(TipoProgramma::Nessuno));
    }

    // Each row gives a program, its arguments and the game folder, with the one command that
    // DOSBox's shell should run. The folder becomes drive C, and the program is named by its path
    // below it.
    void argomentiDiDosbox_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<QString>("cartella");
        QTest::addColumn<QString>("comando");  // null: refused
        const QString gioco = QStringLiteral("/giochi/super plex/"), exe = gioco + QStringLiteral("SPFIX63.EXE");
        const QString rifiutato;
        QTest::newRow("livello") << exe << QStringList{"/5", "#", "D", "*3", "!07"} << gioco
                                 << "C:\\SPFIX63.EXE /5 # D *3 !07";
        // An argument beginning with ":" names a demo file, so its slashes become backslashes.
        // Other arguments keep theirs, as the next row shows with "/5" and "&1/".
        QTest::newRow("demo in una sottocartella") << exe << QStringList{":DEMOS/X.SP", "@", "&2"} << gioco
                                                   << "C:\\SPFIX63.EXE :DEMOS\\X.SP @ &2";
        QTest::newRow("barre fuori dal demo") << exe << QStringList{"/5", "&1/", "*3/"} << gioco
                                              << "C:\\SPFIX63.EXE /5 &1/ *3/";
        QTest::newRow("gioco senza argomenti") << "/g/SUPAPLEX.EXE" << QStringList{} << "/g/" << "C:\\SUPAPLEX.EXE";
        QTest::newRow("gioco in una sottocartella") << "/g/BIN/SUPAPLEX.EXE" << QStringList{} << "/g/"
                                                    << "C:\\BIN\\SUPAPLEX.EXE";
        // By its full name: no command of DOSBox's shell, no "@" stripped; a batch game through "call".
        QTest::newRow("gioco col nome di un comando") << "/g/DIR.EXE" << QStringList{"/5"} << "/g/"
                                                      << "C:\\DIR.EXE /5";
        QTest::newRow("gioco che comincia con @") << "/g/SUB/@SP.EXE" << QStringList{"/5"} << "/g/"
                                                  << "C:\\SUB\\@SP.EXE /5";
        // Without "call", a batch file started from another batch does not return to it, and the
        // "exit" that follows the game would not be reached.
        QTest::newRow("gioco batch") << "/g/SPFIX.BAT" << QStringList{"/5", "#"} << "/g/" << "call C:\\SPFIX.BAT /5 #";
        QTest::newRow("gioco batch in minuscole") << "/g/bin/spfix.Bat" << QStringList{} << "/g/"
                                                  << "call C:\\bin\\spfix.Bat";
        // Only the game folder is mounted, so a program outside it has no path on drive C.
        QTest::newRow("programma fuori dalla cartella") << "/altrove/SUPA.EXE" << QStringList{} << "/g/" << rifiutato;

        // The folder never reaches a DOSBox command, whatever it holds.
        const QString lunga = QStringLiteral("/giochi/") + QString(150, u'a') + QStringLiteral("/super plex ") +
                              QString(150, u'b') + QLatin1Char('/');
        // The folder is over 300 characters long and holds a blank, yet the command is the usual
        // short one, because the mount is given as "." and not by name.
        QTest::newRow("cartella lunga con uno spazio") << lunga + "SPFIX63.EXE" << QStringList{"/5"} << lunga
                                                       << "C:\\SPFIX63.EXE /5";
        // Each of these characters would upset a DOS command line: a quote, a line break, a
        // variable between percent signs, a letter outside ASCII.
        const QList<std::pair<const char*, QString>> cartelle{{"virgolette", "/g\"h/"}, {"a capo", "/g\nh/"},
                                                              {"percentuali", "/g%PATH%/"},
                                                              {"lettera accentata", "/g\u00e9 h/"}};
        for (const auto& [nome, cartella] : cartelle)
            QTest::addRow("%s nella cartella", nome) << cartella + "SUPA.EXE" << QStringList{} << cartella
                                                     << "C:\\SUPA.EXE";

        // What DOS cannot open.
        for (const char* nome : {"SPFIX63-PATCHED.EXE", "SUPA PLEX.EXE", "SPFIX63.EXEC", "S.P.EXE", ".EXE",
                                 "SUPA\u00e9.EXE", "LUNGONOME/SUPA.EXE", "B*N/SUPA.EXE", "B+N/SUPA.EXE"})
            QTest::addRow("programma %s", nome) << "/g/" + QString::fromUtf8(nome) << QStringList{} << "/g/"
                                                << rifiutato;
        // A demo's path is held to the DOS form of at most eight characters, a dot and at most
        // three. Also refused are an empty name or part, "..", a backslash already present, and
        // characters such as "[", ",", "=" and ";".
        for (const char* nome : {"DEMOSLONGNAME/X.SP", "my demo.sp", "\u00e9.SP", "X.SPFX", "A.B.SP", "X.", "",
                                 "DEMOS//X.SP", "../X.SP", "A\\B.SP", "A[1].SP", "A,B.SP", "A=B.SP", "A;B.SP"})
            QTest::addRow("demo %s", nome) << exe << QStringList{":" + QString::fromUtf8(nome)} << gioco << rifiutato;
        // DOS devices, in any case and with any extension; folders so named are folders.
        for (const char* nome : {"CON.EXE", "con.exe", "Nul.Com", "AUX.BAT", "PRN.EXE", "CLOCK$.EXE", "COM1.EXE",
                                 "COM4.EXE", "LPT1.EXE", "LPT3.EXE", "EMMXXXX0.EXE", "BIN/NUL.EXE"})
            QTest::addRow("programma %s", nome) << "/g/" + QString::fromUtf8(nome) << QStringList{} << "/g/"
                                                << rifiutato;
        // A demo named like a device would open the device and not a file. The extension does not
        // help, since DOS takes CON.SP for CON.
        for (const char* nome : {"CON.SP", "con.sp", "NUL", "Aux.D07", "DEMOS/PRN.SP", "CLOCK$.SP", "COM2.SP",
                                 "LPT2.SP", "emmxxxx0.sp"})
            QTest::addRow("demo %s", nome) << exe << QStringList{":" + QString::fromUtf8(nome)} << gioco << rifiutato;
        QTest::newRow("cartelle col nome di un dispositivo") << "/g/CON/SUPA.EXE" << QStringList{":NUL/X.SP"} << "/g/"
                                                             << "C:\\CON\\SUPA.EXE :NUL\\X.SP";
        // The devices stop at COM4 and LPT3, and the match is on the whole name, so COM5, LPT4 and
        // CONS are ordinary files.
        QTest::newRow("nomi vicini a un dispositivo") << "/g/COM5.EXE" << QStringList{":LPT4.SP", ":CONS.SP"} << "/g/"
                                                      << "C:\\COM5.EXE :LPT4.SP :CONS.SP";
        // The folder and both halves of the demo's name are exactly eight characters long, and the
        // extension is three. The "%" comes out doubled, but the limit applies to the name before
        // doubling.
        QTest::newRow("nomi DOS al limite, ogni carattere ammesso")
            << "/g/abcdefgh/Gioco.Exe" << QStringList{":!#$%&'()/-@^_`{}~.z09", ":DEMO"} << "/g/"
            << "C:\\abcdefgh\\Gioco.Exe :!#$%%&'()\\-@^_`{}~.z09 :DEMO";

        // The longest names DOSBox opens a file by: a demo's path of 79 characters, C:\\ and 76.
        const QString otto = QStringLiteral("DDDDDDDD/").repeated(8), sette = QStringLiteral("DDDDDDDD/").repeated(7);
        const auto dos = [](QString percorso) { return percorso.replace(QLatin1Char('/'), QLatin1Char('\\')); };
        // Eight folders of 9 characters with their slash make 72, and "ABCD.SP" adds 7, which
        // gives 79. One more letter in the next row goes over the limit.
        QTest::newRow("demo di 79 caratteri") << exe << QStringList{":" + otto + "ABCD.SP"} << gioco
                                              << "C:\\SPFIX63.EXE :" + dos(otto) + "ABCD.SP";
        QTest::newRow("demo di 80 caratteri") << exe << QStringList{":" + otto + "ABCDE.SP"} << gioco << rifiutato;
        // Here "C:\" counts as well: 3 + 63 for seven folders + 5 for "DDDD/" + 8 for "ABCD.EXE" =
        // 79.
        QTest::newRow("gioco di 79 caratteri") << "/g/" + sette + "DDDD/ABCD.EXE" << QStringList{} << "/g/"
                                               << "C:\\" + dos(sette) + "DDDD\\ABCD.EXE";
        QTest::newRow("gioco di 80 caratteri") << "/g/" + sette + "DDDDD/ABCD.EXE" << QStringList{} << "/g/"
                                               << rifiutato;

        // What the DOS shell would take as a command of its own, quoting or redirection.
        for (const char* testo : {"\"", "<", ">", "|", "\n", "\r", "\t", "\x7f", "\u0085", "\u009f", "\u2028",
                                  "\u2029"})
            QTest::addRow("carattere U+%04X", QString::fromUtf8(testo)[0].unicode())
                << exe << QStringList{"&2" + QString::fromUtf8(testo) + "X"} << gioco << rifiutato;
        // Passed on as it is, the line break would end the game's command and have the shell run
        // "mount d /" as a command of its own.
        QTest::newRow("a capo nel nome del demo")
            << "/g/SUPA.EXE" << QStringList{":A\nmount d /\nrem .SP"} << "/g/" << rifiutato;
        // In a batch line %PATH% would be replaced by the variable's value and %1 by a parameter;
        // doubling each sign makes the shell hand over a single plain "%".
        QTest::newRow("percentuali raddoppiate") << "/g/SUPA.EXE" << QStringList{":A%PATH%B.SP", "&%1"} << "/g/"
                                                 << "C:\\SUPA.EXE :A%%PATH%%B.SP &%%1";

        // The tail in bytes, as DOSBox receives it: with its leading blank, before "%" is doubled.
        QTest::newRow("coda di 126 byte") << "/g/SUPA.EXE" << QStringList{"&" + QString(124, u'X')} << "/g/"
                                          << "C:\\SUPA.EXE &" + QString(124, u'X');
        QTest::newRow("coda di 127 byte") << "/g/SUPA.EXE" << QStringList{"&" + QString(125, u'X')} << "/g/"
                                          << rifiutato;
        // Each accented letter takes two bytes in UTF-8: 1 + 1 + 62 * 2 = 126. Counting characters
        // would give 64 and let longer tails through, which the next row guards against.
        QTest::newRow("coda di 126 byte in UTF-8") << "/g/SUPA.EXE" << QStringList{"&" + QString(62, u'\u00e9')}
                                                   << "/g/" << "C:\\SUPA.EXE &" + QString(62, u'\u00e9');
        QTest::newRow("coda di 65 caratteri e 127 byte")
            << "/g/SUPA.EXE" << QStringList{"&" + QString(62, u'\u00e9') + "X"} << "/g/" << rifiutato;
        // Two blanks, 8 characters of demo and 1 + 115 of the last argument make 126. The command
        // then carries 230 signs, so a check made after the doubling would wrongly refuse it.
        QTest::newRow("coda di 126 byte con percentuali")
            << "/g/SUPA.EXE" << QStringList{":DEMO.SP", "&" + QString(115, u'%')} << "/g/"
            << "C:\\SUPA.EXE :DEMO.SP &" + QString(230, u'%');
    }
    void argomentiDiDosbox() {
        QFETCH(QString, programma);
        QFETCH(QStringList, argomenti);
        QFETCH(QString, cartella);
        QFETCH(QString, comando);
        const auto avvio = avvioDosbox(QStringLiteral("/usr/bin/dosbox"), programma, argomenti, cartella);
        // A null comando stands for refusal, so a row is right only if avvioDosbox returns nothing
        // exactly when no command is expected.
        QCOMPARE(avvio.has_value(), !comando.isNull());
        if (!avvio) return;
        QCOMPARE(avvio->programma, QStringLiteral("/usr/bin/dosbox"));
        // The order matters: the drive is mounted, made current, the game run and DOSBox closed.
        // "mount c ." refers to DOSBox's working folder, so the process has to be started in the
        // game folder.
        QCOMPARE(avvio->argomenti, (QStringList{"-noconsole", "-noautoexec", "-c", "mount c .", "-c", "c:", "-c",
                                                comando, "-c", "exit"}));
    }

    // The platform's start on a real native program, whose names DOS could not open, and on a
    // real DOS program in DOSBox.
    void avvioNativo() {
        QTemporaryDir cartella;
        const QString gioco = cartella.filePath(QStringLiteral("SUPA PLEX-PATCHED.EXE"));
        scriviGiocoNativo(gioco);
        QtPlatform piattaforma;
        // Blanks, ";", "$", "&" and "*" have to arrive untouched and still as one argument, which
        // shows that no shell stands between the platform and the program.
        QVERIFY(piattaforma.startProgram(
            gioco, {QStringLiteral("/5"), QStringLiteral("a b;$x&*"), QStringLiteral(":my demo.sp")}, cartella.path()));
        // startProgram does not wait for the game to end, so the test polls the files the game
        // writes. The folder is compared in canonical form because the temporary path may run
        // through a symbolic link.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(cartella.filePath(QStringLiteral("cartella.txt"))).trimmed(),
                                  QDir(cartella.path()).canonicalPath().toLocal8Bit(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(leggi(cartella.filePath(QStringLiteral("argomenti.txt"))),
                                  QByteArray("/5|a b;$x&*|:my demo.sp|"), 10000);
    }

    void avvioInDosbox_data() { cartelleDiGiocoDos(); }
    void avvioInDosbox() {
        QFETCH(QString, cartella);
        // A machine without DOSBox fails this test instead of skipping it, so the gap does not
        // pass unnoticed.
        QVERIFY2(dosboxInstallato(), "dosbox is not installed: run scripts/setup.sh");
        QTemporaryDir radice;
        preparaDosboxSenzaSchermo(radice.filePath(QStringLiteral("casa")));
        // The user's own settings mount a drive C of their own: it must not stand in the way.
        QDir().mkpath(radice.filePath(QStringLiteral("casa/.dosbox")));
        // This puts the temporary root on drive C. If it took effect, the game would be looked for
        // in the wrong folder; the "-noautoexec" option keeps the section from running.
        scrivi(radice.filePath(QStringLiteral("casa/.dosbox/dosbox-0.74-3.conf")),
               "[autoexec]\nmount c " + radice.path().toLocal8Bit() + "\n");
        const QString gioco = radice.filePath(cartella);
        QVERIFY(QDir().mkpath(gioco));
        // The file name is appended directly, so each folder from cartelleDiGiocoDos has to end in
        // a slash.
        scriviProgrammaCoda(gioco + QStringLiteral("SPFIX63.EXE"));
        QtPlatform piattaforma;
        QVERIFY(piattaforma.startProgram(gioco + QStringLiteral("SPFIX63.EXE"),
                                         {QStringLiteral("/5"), QStringLiteral("#"), QStringLiteral("D"),
                                          QStringLiteral("*3"), QStringLiteral("!07")},
                                         gioco));
        // The expected text begins with a blank because a DOS command tail includes the one after
        // the program's name. The long limit leaves time for DOSBox to start up.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(gioco + QStringLiteral("CODA.TXT")), QByteArray(" /5 # D *3 !07"), 30000);
    }

    // The game by the longest full name DOSBox runs, C:\\ and a path of 76 characters.
    void avvioInDosboxDelNomePiuLungo() {
        QVERIFY2(dosboxInstallato(), "dosbox is not installed: run scripts/setup.sh");
        QTemporaryDir radice;
        preparaDosboxSenzaSchermo(radice.filePath(QStringLiteral("casa")));
        const QString gioco = radice.filePath(QStringLiteral("gioco/"));
        // 7 * 9 + 5 = 68 characters of folders and 8 for "ABCD.EXE" make the 76 that may follow
        // "C:\".
        const QString cartella = gioco + QStringLiteral("DDDDDDDD/").repeated(7) + QStringLiteral("DDDD/");
        QVERIFY(QDir().mkpath(cartella));
        scriviProgrammaCoda(cartella + QStringLiteral("ABCD.EXE"));
        QtPlatform piattaforma;
        QVERIFY(piattaforma.startProgram(cartella + QStringLiteral("ABCD.EXE"), {QStringLiteral("/5")}, gioco));
        // The result is looked for in the game folder and not beside the program: the current
        // folder on drive C is its root, however deep the program lies.
        QTRY_COMPARE_WITH_TIMEOUT(leggi(gioco + QStringLiteral("CODA.TXT")), QByteArray(" /5"), 30000);
    }

    void avvioImpossibile() {
        QTemporaryDir cartella;
        QtPlatform piattaforma;
        // In each case here startProgram has to return false itself, so the caller learns at once
        // that nothing was started and no result file needs waiting for.
        QVERIFY(!piattaforma.startProgram(cartella.filePath(QStringLiteral("mancante.exe")), {}, cartella.path()));
        QVERIFY(!piattaforma.startProgram(cartella.path(), {}, cartella.path()));  // a folder
        const QString testo = cartella.filePath(QStringLiteral("gioco"));
        scrivi(testo, "niente");
        // The text has neither a "#!" line nor a DOS extension, so there is no way to run it.
        QVERIFY(!piattaforma.startProgram(testo, {}, cartella.path()));
        const QString dos = cartella.filePath(QStringLiteral("SUPA PLEX.EXE"));  // a name DOS cannot open
        // The contents are a working DOS program, so only the blank in the name and its length can
        // cause the refusal.
        scriviProgrammaCoda(dos);
        QVERIFY(!piattaforma.startProgram(dos, {}, cartella.path()));
    }
};

// No window is involved, so a QCoreApplication is enough and the tests run without a display of
// their own.
QTEST_GUILESS_MAIN(TestAvvioProgramma)
#include "tst_avvioprogramma.moc"
