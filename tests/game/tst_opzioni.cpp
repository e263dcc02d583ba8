/*
 * Checks three free functions with tables of rows: the brush size read from typed text, the test
 * of a profile number, and the test and SPFix guess made on an executable's path. Qt Test calls
 * each `_data` slot first, then runs the slot of the same name once per row, where QFETCH reads
 * the columns by name. The rows share no state, so a new case needs only a new row.
 */
#include "game/Opzioni.h"

#include <QTest>

#include <optional>

using namespace vornel;

// Lets a test column carry the optional through QVariant; it must stand at global scope, ahead of
// the addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(std::optional<bool>)

class TestOpzioni : public QObject {
    Q_OBJECT
private slots:
    // The expected size stays within 1 and `massimo`: text with no leading number gives 1, and
    // trailing letters are ignored.
    void misura_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("massimo");
        QTest::addColumn<int>("misura");
        QTest::newRow("cifre") << "12" << 119 << 12;
        QTest::newRow("zero") << "0" << 119 << 1;
        QTest::newRow("oltre") << "150" << 119 << 119;
        // The exponent counts: 100000 is cut to 119, whereas reading only the leading digit would
        // give 1.
        QTest::newRow("esponente") << "1e5" << 119 << 119;
        QTest::newRow("negativo") << "-3" << 119 << 1;
        // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
        QTest::newRow("mezzo pari") << "2.5" << 119 << 2;
        QTest::newRow("mezzo dispari") << "3.5" << 119 << 4;
        QTest::newRow("vuoto") << "" << 119 << 1;
        QTest::newRow("lettere") << "ab" << 119 << 1;
        QTest::newRow("cifre e lettere") << "7x" << 119 << 7;
        QTest::newRow("punto") << "." << 119 << 1;
        QTest::newRow("altezza massima") << "47" << 47 << 47;
        QTest::newRow("altezza oltre") << "48" << 47 << 47;
        // Rounding half up would give 47 here, so this row tells the two roundings apart just
        // below the maximum.
        QTest::newRow("altezza 46.5") << "46.5" << 47 << 46;
    }
    void misura() {
        QFETCH(QString, testo);
        QFETCH(int, massimo);
        QFETCH(int, misura);
        QCOMPARE(misuraPennello(testo, massimo), misura);
    }

    // Accepted values run from 1 to 20, judged by the number at the head of the text.
    void profilo_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettato");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("20") << "20" << true;
        QTest::newRow("vuoto") << "" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("21") << "21" << false;
        QTest::newRow("lettere") << "ab" << false;
        QTest::newRow("negativo") << "-1" << false;
        QTest::newRow("cifra e lettera") << "5a" << true;
        QTest::newRow("decimale") << "1." << true;
        QTest::newRow("sotto 1") << ".5" << false;
    }
    void profilo() {
        QFETCH(QString, testo);
        QFETCH(bool, accettato);
        QCOMPARE(profiloAccettato(testo), accettato);
    }

    // The executable's name: whether it may be chosen, and what it tells of SPFix.
    void eseguibile_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("lecito");
        QTest::addColumn<std::optional<bool>>("spfix");
        // An empty optional means that the name tells nothing about SPFix, which differs from a
        // definite false.
        const std::optional<bool> resta;
        QTest::newRow("SPFIX63") << "/giochi/SPFIX63.EXE" << true << std::optional<bool>(true);
        QTest::newRow("spfix01 minuscolo") << "/giochi/spfix01.exe" << true << std::optional<bool>(true);
        QTest::newRow("SPFIX00") << "/giochi/SPFIX00.EXE" << true << resta;
        QTest::newRow("SPFIXAB") << "/giochi/SPFIXAB.EXE" << true << resta;
        // One leading digit other than zero is enough, while 00 and AB leave the guess empty.
        QTest::newRow("SPFIX6A") << "/giochi/SPFIX6A.EXE" << true << std::optional<bool>(true);
        QTest::newRow("XSPFIX63") << "/giochi/XSPFIX63.EXE" << true << std::optional<bool>(true);  // the last 11
        QTest::newRow("supaplex minuscolo") << "/giochi/supaplex.exe" << true << std::optional<bool>(false);
        QTest::newRow("SUPAPLEX") << "SUPAPLEX.EXE" << true << std::optional<bool>(false);
        QTest::newRow("SUPA") << "/giochi/SUPA.EXE" << true << std::optional<bool>(true);
        QTest::newRow("PLAY") << "/giochi/PLAY.EXE" << true << resta;
        QTest::newRow("COM") << "/giochi/SPFIX63.COM" << false << resta;
        QTest::newRow("vuoto") << "" << false << resta;
        QTest::newRow("solo EXE") << ".exe" << true << resta;
        // "Vornel.ini" holds the path on one line.
        QTest::newRow("a capo nella cartella") << "/gio\nchi/SUPAPLEX.EXE" << false << resta;
        QTest::newRow("ritorno a capo nella cartella") << "/gio\rchi/SUPA.EXE" << false << resta;
        QTest::newRow("tabulazione") << "/giochi/\tSPFIX63.EXE" << false << resta;
        QTest::newRow("controllo C1") << QString("/gio") + QChar(0x9B) + "chi/SUPA.EXE" << false << resta;
        QTest::newRow("accenti e spazi") << "/giochi più vecchi/SUPA.EXE" << true << std::optional<bool>(true);
    }
    void eseguibile() {
        QFETCH(QString, nome);
        QFETCH(bool, lecito);
        QFETCH(std::optional<bool>, spfix);
        QCOMPARE(eseguibileLecito(nome), lecito);
        // Rows with a refused name never have their `spfix` value compared.
        if (lecito) QCOMPARE(indovinaSPFix(nome), spfix);
    }
};

QTEST_MAIN(TestOpzioni)
#include "tst_opzioni.moc"
