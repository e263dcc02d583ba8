/*
 * Checks which paths are accepted as level files and in what spelling they are kept. NomeLecito
 * accepts a path by its last ten characters and returns the path to use, and sostituisceNonChiesto
 * then tells whether writing there would replace a file the user did not pick. The first table is
 * about spelling alone; the second creates real files, because the answer depends on what already
 * exists.
 */
#include "levels/NomeLecito.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel;

class TestNomeLecito : public QObject {
    Q_OBJECT
private slots:
    // The last ten characters, in any letter case, have to read LEVELS.DAT or LEVELS.D with two
    // digits. Only those ten are put in upper case; whatever stands before them keeps its
    // spelling.
    void regola_data() {
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<bool>("lecito");
        QTest::addColumn<QString>("daConservare");

        QTest::newRow("LEVELS.DAT") << "/giochi/LEVELS.DAT" << true << "/giochi/LEVELS.DAT";
        QTest::newRow("minuscolo, cartella intatta")
            << "/Giochi/levels.d07" << true << "/Giochi/LEVELS.D07";
        QTest::newRow("capitali miste") << "/g/Levels.Dat" << true << "/g/LEVELS.DAT";
        QTest::newRow("MIOLEVELS.DAT: contano solo dieci caratteri")
            << "/g/miolevels.dat" << true << "/g/mioLEVELS.DAT";
        QTest::newRow("solo il nome") << "levels.d00" << true << "LEVELS.D00";
        QTest::newRow("LEVELS.D99") << "/g/LEVELS.D99" << true << "/g/LEVELS.D99";
        // With the folder in front, the last ten characters here are "/LEVELS.D7", so a name that
        // is one digit short fails on its first character.
        QTest::newRow("LEVELS.D7") << "/g/LEVELS.D7" << false << QString();
        QTest::newRow("LEVELS.DXY") << "/g/LEVELS.DXY" << false << QString();
        QTest::newRow("LEVELS.DBT") << "/g/LEVELS.DBT" << false << QString();
        QTest::newRow("LEVELS.D0A") << "/g/LEVELS.D0A" << false << QString();
        QTest::newRow("LEVELS.DA5") << "/g/LEVELS.DA5" << false << QString();
        QTest::newRow("LEVEL.DAT") << "/g/LEVEL.DAT" << false << QString();
        // The window of ten slides with the end of the path: here it reads "EVELS.DATX", so the
        // correct name inside it does not count.
        QTest::newRow("LEVELS.DATX") << "/g/LEVELS.DATX" << false << QString();
        // Nine characters and no folder: there are not even ten to compare.
        QTest::newRow("nove caratteri") << "EVELS.DAT" << false << QString();
        QTest::newRow("vuoto") << "" << false << QString();
        // "Vornel.ini" holds the path on one line.
        QTest::newRow("a capo nella cartella") << "/g/a\nb/LEVELS.DAT" << false << QString();
        QTest::newRow("ritorno a capo nella cartella") << "/g/a\rb/LEVELS.D01" << false << QString();
        // The last ten characters are right, so it is the tab before them that refuses the path.
        // Control characters and line separators are looked for along the whole path.
        QTest::newRow("tabulazione nel nome") << "/g/\tLEVELS.DAT" << false << QString();
        QTest::newRow("controllo C1") << QString("/g/a") + QChar(0x85) + "/LEVELS.DAT" << false << QString();
        QTest::newRow("separatore di riga") << QString("/g/a") + QChar(0x2028) + "/LEVELS.DAT" << false
                                            << QString();
        // Characters outside ASCII and blanks are fine in the folder, which has to come back
        // unchanged.
        QTest::newRow("accenti e spazi") << "/g/più vecchi/levels.d01" << true << "/g/più vecchi/LEVELS.D01";
    }
    void regola() {
        QFETCH(QString, percorso);
        QFETCH(bool, lecito);
        QFETCH(QString, daConservare);
        const Nome nome = NomeLecito(percorso);
        QCOMPARE(nome.lecito, lecito);
        // For a refused name only the verdict is checked; the path that comes with it is left
        // open.
        if (lecito) QCOMPARE(nome.percorso, daConservare);
    }

    // Where letter cases count, the file chosen is the file used; the upper-cased path stands
    // only for a name that names no file, and replacing a file under it must be asked.
    void fileEsistenti_data() {
        QTest::addColumn<QStringList>("esistenti");
        QTest::addColumn<QString>("scelto");
        QTest::addColumn<QString>("daConservare");
        QTest::addColumn<bool>("domanda");  // the write replaces a file the dialog did not name

        QTest::newRow("solo levels.dat") << QStringList{"levels.dat"} << "levels.dat" << "levels.dat" << false;
        QTest::newRow("solo Levels.D05") << QStringList{"Levels.D05"} << "Levels.D05" << "Levels.D05" << false;
        // Both spellings exist, so turning the choice into upper case would open the wrong file.
        QTest::newRow("entrambi, scelto levels.dat")
            << QStringList{"levels.dat", "LEVELS.DAT"} << "levels.dat" << "levels.dat" << false;
        QTest::newRow("entrambi, scelto LEVELS.DAT")
            << QStringList{"levels.dat", "LEVELS.DAT"} << "LEVELS.DAT" << "LEVELS.DAT" << false;
        // No file is called levels.DAT, so the path becomes LEVELS.DAT. That file exists and the
        // dialog was given another name, so the replacement has to be asked about.
        QTest::newRow("solo LEVELS.DAT, scelto levels.DAT")
            << QStringList{"LEVELS.DAT"} << "levels.DAT" << "LEVELS.DAT" << true;
        QTest::newRow("solo LEVELS.D44, scelto LEVELS.d44")
            << QStringList{"LEVELS.D44"} << "LEVELS.d44" << "LEVELS.D44" << true;
        // The existing file is neither the one chosen nor the one to be written, so there is
        // nothing to ask.
        QTest::newRow("solo levels.d05, scelto levels.DAT")
            << QStringList{"levels.d05"} << "levels.DAT" << "LEVELS.DAT" << false;
        QTest::newRow("nessuno (esportazione)") << QStringList{} << "levels.d12" << "LEVELS.D12" << false;
    }
    void fileEsistenti() {
        QFETCH(QStringList, esistenti);
        QFETCH(QString, scelto);
        QFETCH(QString, daConservare);
        QFETCH(bool, domanda);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& nome : esistenti) {
            // Creates an empty file, closed at the end of each pass. The two rows with both
            // spellings need a file system that tells letter cases apart; elsewhere the two names
            // would be a single file.
            QFile f(dir.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const Nome nome = NomeLecito(dir.filePath(scelto));
        QVERIFY(nome.lecito);
        QCOMPARE(nome.percorso, dir.filePath(daConservare));
        // Takes the path as chosen and the path to be written. The rows expect true only where the
        // two differ and the second already exists.
        QCOMPARE(sostituisceNonChiesto(dir.filePath(scelto), nome.percorso), domanda);
    }
};

QTEST_GUILESS_MAIN(TestNomeLecito)
#include "tst_nomelecito.moc"
