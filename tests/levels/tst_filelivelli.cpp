/*
 * Checks reading and writing of a whole levels file, 111 records of 1536 bytes, and of the text
 * list written beside it. The data are deliberately full of odd values, because these functions
 * must carry bytes through unchanged rather than judge them. Several tests make a write fail, with
 * a folder in the way or a limit on file size, and then look at what is left on disk. Each row
 * works in a fresh temporary folder, which is what makes the file counts meaningful.
 */
#include "FileDiProva.h"
#include "LimiteFile.h"
#include "levels/FileLivelli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vornel;

namespace {

// A whole levels file where every byte value stands somewhere: cell codes above 40,
// ContaPorte above 10, title bytes outside 32..96.
QByteArray fileQualsiasi(int seme) {
    QByteArray dati(DimensioneFileLivelli, '\0');
    // i * 31 repeats every 256 bytes and 1536 is a multiple of 256, so without i / 1536 all
    // records would be alike. With it byte 0 of record k is seme + k, and a level read from the
    // wrong place shows up.
    for (int i = 0; i < dati.size(); ++i) dati[i] = char((i * 31 + seme + i / 1536) & 0xFF);
    dati[1471] = char(200);
    dati[1536 * 110 + 1446] = char(7);
    dati[1536 * 110 + 1447] = char(250);
    return dati;
}

// Cuts the file into records directly from memory, so the writing tests don't depend on
// leggiFileLivelli. The data must hold all 170496 bytes.
std::array<Livello, NumeroLivelli> livelliDi(const QByteArray& dati) {
    std::array<Livello, NumeroLivelli> livelli;
    for (int i = 0; i < NumeroLivelli; ++i)
        livelli[std::size_t(i)] = Livello::daBytes(dati.constData() + DimensioneLivello * i);
    return livelli;
}

}  // namespace

class TestFileLivelli : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QString cartella;

private slots:
    void init() {
        // Qt calls init before each row, and replacing the pointer deletes the previous folder
        // with its files.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // The closing slash lets the tests build a path by adding a bare file name.
        cartella = dir->path() + "/";
    }

    void lunghezza_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<LetturaLivelli::Esito>("esito");
        using E = LetturaLivelli::Esito;
        QTest::newRow("170495") << DimensioneFileLivelli - 1 << E::LunghezzaErrata;
        QTest::newRow("170496") << DimensioneFileLivelli << E::Ok;
        QTest::newRow("170497") << DimensioneFileLivelli + 1 << E::LunghezzaErrata;
        QTest::newRow("0") << 0 << E::LunghezzaErrata;
    }
    void lunghezza() {
        QFETCH(int, byte);
        QFETCH(LetturaLivelli::Esito, esito);
        const QString percorso = cartella + "LEVELS.DAT";
        // left() returns the whole file when asked for more, so 170497 is the full 170496 bytes
        // plus one 'x'.
        const QByteArray dati =
            fileQualsiasi(3).left(byte) + QByteArray(qMax(0, byte - DimensioneFileLivelli), 'x');
        scrivi(percorso, dati);

        const LetturaLivelli lettura = leggiFileLivelli(percorso);
        QCOMPARE(lettura.esito, esito);
        // A wrong length is told by esito alone; the error text stays empty because the system
        // reported nothing.
        QVERIFY(lettura.errore.isEmpty());
        if (esito == LetturaLivelli::Esito::Ok)
            for (int i = 0; i < NumeroLivelli; ++i)
                QCOMPARE(lettura.livelli[std::size_t(i)].comeBytes(),
                         dati.mid(DimensioneLivello * i, DimensioneLivello));
        QCOMPARE(leggi(percorso), dati);  // never touched, even at length 0
    }

    void fileMancante() {
        const QString percorso = cartella + "LEVELS.D05";
        const LetturaLivelli lettura = leggiFileLivelli(percorso);
        QCOMPARE(lettura.esito, LetturaLivelli::Esito::ErroreApertura);
        // The expected text comes from a second failed open of the same path, so the test holds
        // whatever words the system uses.
        QFile atteso(percorso);
        QVERIFY(!atteso.open(QIODevice::ReadOnly));
        QCOMPARE(lettura.errore, atteso.errorString());
        QVERIFY(!QFileInfo::exists(percorso));
    }

    void andataERitorno() {
        const QByteArray dati = fileQualsiasi(11);
        scrivi(cartella + "origine.dat", dati);
        const LetturaLivelli lettura = leggiFileLivelli(cartella + "origine.dat");
        QCOMPARE(lettura.esito, LetturaLivelli::Esito::Ok);
        // A port count of 200 is far above the ten entries of the table, yet it must survive:
        // reading doesn't correct the record.
        QCOMPARE(int(lettura.livelli[0].ContaPorte()), 200);

        const QString copia = cartella + "LEVELS.D42";
        const ScritturaLivelli esito = scriviFileLivelli(copia, lettura.livelli);
        QVERIFY(esito.ok);
        QVERIFY(esito.fileFallito.isEmpty());
        QCOMPARE(leggi(copia), dati);
    }

    void percorsoLista_data() {
        QTest::addColumn<QString>("fileLivelli");
        QTest::addColumn<QString>("lista");
        // The letter before the dot is dropped and the first letter of the extension becomes L.
        // Only a DAT in capitals gives LST; dat keeps its last two letters and gives Lat, DaT
        // gives LaT.
        QTest::newRow("LEVELS.DAT") << "/giochi/LEVELS.DAT" << "/giochi/LEVEL.LST";
        QTest::newRow("LEVELS.D07") << "/giochi/LEVELS.D07" << "/giochi/LEVEL.L07";
        QTest::newRow("MIOLEVELS.DAT") << "/a/MIOLEVELS.DAT" << "/a/MIOLEVEL.LST";
        QTest::newRow("levels.dat: case counts") << "/a/levels.dat" << "/a/level.Lat";
        QTest::newRow("LEVELS.DaT") << "/a/LEVELS.DaT" << "/a/LEVEL.LaT";
    }
    void percorsoLista() {
        QFETCH(QString, fileLivelli);
        QFETCH(QString, lista);
        QCOMPARE(percorsoFileLista(fileLivelli), lista);
    }

    void contenutoLista() {
        const auto livelli = livelliDi(fileQualsiasi(5));
        const QByteArray testo = contenutoFileLista(livelli);
        // 111 lines of 28 bytes, each an entry of 27 and a line feed: 111 * 28 = 3108.
        QCOMPARE(testo.size(), 3108);
        for (int i = 0; i < NumeroLivelli; ++i)
            QCOMPARE(testo.mid(28 * i, 28), VoceLivello(livelli[std::size_t(i)], i) + '\n');
        // The last line starts with its number counted from 1, then the separator and the first
        // title byte. That title byte is 7, a control code, and goes into the list as it is.
        QCOMPARE(testo.mid(28 * 110, 5),
                 QByteArray("111") + livelli[110].comeBytes().mid(1445, 2));

        std::array<Livello, NumeroLivelli> vuoti;
        vuoti.fill(LivelloVuoto());
        const QByteArray lista = contenutoFileLista(vuoti);
        QCOMPARE(lista.left(56),
                 QByteArray("001 -----------------------\n002 -----------------------\n"));
        QCOMPARE(lista.right(28), QByteArray("111 -----------------------\n"));
        QVERIFY(!lista.contains('\r'));
    }

    void scritturaConLista_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("lista");
        QTest::newRow("LEVELS.DAT") << "LEVELS.DAT" << "LEVEL.LST";
        QTest::newRow("LEVELS.D07") << "LEVELS.D07" << "LEVEL.L07";
    }
    void scritturaConLista() {
        QFETCH(QString, nome);
        QFETCH(QString, lista);
        const QByteArray dati = fileQualsiasi(9);
        const auto livelli = livelliDi(dati);
        // An older list is already there, so the test also shows that it is replaced and not
        // appended to.
        scrivi(cartella + lista, "vecchia lista");
        const ScritturaLivelli esito = scriviFileLivelli(cartella + nome, livelli);
        QVERIFY(esito.ok);
        QCOMPARE(leggi(cartella + nome), dati);
        QCOMPARE(leggi(cartella + lista), contenutoFileLista(livelli));
        // Just the levels file and its list. Hidden files are counted too, so a temporary file
        // left behind would be noticed.
        QCOMPARE(QDir(cartella).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void listaNonScrivibile() {
        QVERIFY(QDir(cartella).mkdir("LEVEL.LST"));  // a folder stands where the list goes
        const QByteArray dati = fileQualsiasi(1);
        const ScritturaLivelli esito = scriviFileLivelli(cartella + "LEVELS.DAT", livelliDi(dati));
        QVERIFY(!esito.ok);
        QCOMPARE(esito.fileFallito, cartella + "LEVEL.LST");
        QVERIFY(!esito.errore.isEmpty());
        // The levels file is written before the list, so it is already complete on disk when the
        // list fails, and fileFallito tells the two cases apart.
        QCOMPARE(leggi(cartella + "LEVELS.DAT"), dati);
    }

    void scritturaFallitaLasciaIlVecchioFile() {
        const QString percorso = cartella + "LEVELS.D01";
        const QByteArray vecchio = fileQualsiasi(2);
        scrivi(percorso, vecchio);
        scrivi(cartella + "LEVEL.L01", "vecchia lista");

        // Declared outside the block so that the result outlives the limit, which must be gone
        // before the checks.
        ScritturaLivelli esito;
        {
            const LimiteFile limite(100000);  // the write stops part way through
            esito = scriviFileLivelli(percorso, livelliDi(fileQualsiasi(4)));
        }
        QVERIFY(!esito.ok);
        QCOMPARE(esito.fileFallito, percorso);
        QVERIFY(!esito.errore.isEmpty());
        QCOMPARE(leggi(percorso), vecchio);
        // The levels file failed first, so the list must not be touched: a new list beside old
        // levels would describe the wrong titles.
        QCOMPARE(leggi(cartella + "LEVEL.L01"), QByteArray("vecchia lista"));
        QCOMPARE(QDir(cartella).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no leftovers
    }

    // The file system refuses the last bytes (or all of them): the writer reports the system's
    // text and the old file stays as it was, whether the data fit Qt's write buffer or not.
    void scritturaRifiutata_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<qint64>("limite");
        const QByteArray configurazione(140, 'c');
        const QByteArray lista = contenutoFileLista(livelliDi(fileQualsiasi(6)));
        const QByteArray livelli = fileQualsiasi(7);
        // In most rows the limit is one byte short of the data, the narrowest failure there is:
        // 139 for 140, 3107 for 3108. A limit of 0 refuses even the first byte.
        QTest::newRow("Vornel.ini, 140 byte") << "Vornel.ini" << configurazione << qint64(139);
        QTest::newRow("Vornel.ini, nessun byte") << "Vornel.ini" << configurazione << qint64(0);
        QTest::newRow("lista, 3108 byte") << percorsoFileLista("LEVELS.D06") << lista << qint64(3107);
        // Two sizes one byte apart, 16384 and 16385, each refused only at its last byte.
        QTest::newRow("16384 byte") << "LEVELS.D01" << livelli.left(16384) << qint64(16383);
        QTest::newRow("16385 byte") << "LEVELS.D01" << livelli.left(16385) << qint64(16384);
        QTest::newRow("file di livelli") << "LEVELS.D01" << livelli << qint64(DimensioneFileLivelli - 1);
        QTest::newRow("file di livelli, a meta'") << "LEVELS.D01" << livelli << qint64(DimensioneFileLivelli / 2);
    }
    void scritturaRifiutata() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dati);
        QFETCH(qint64, limite);
        const QString percorso = cartella + nome;
        const QByteArray vecchio("vecchio: 14 b.");
        // Written before the limit is set, since a limit of 0 would refuse these 14 bytes as well.
        scrivi(percorso, vecchio);
        QString errore;
        bool scritto = true;
        {
            const LimiteFile rifiuta(limite);
            scritto = scriviFileIntero(percorso, dati, errore);
        }
        QVERIFY(!scritto);
        QCOMPARE(errore, testoFileTroppoGrande());
        // The system's text is passed through unchanged, after the path and two carriage returns.
        QCOMPARE(testoErroreCreazione(percorso, errore),
                 "Errore nella Creazione del File " + percorso + ":\r\r" + testoFileTroppoGrande());
        QCOMPARE(leggi(percorso), vecchio);
        // One file is expected even for the LEVELS names, because scriviFileIntero writes only the
        // path it is given; the list comes from scriviFileLivelli.
        QCOMPARE(QDir(cartella).entryList(QDir::Files | QDir::Hidden), QStringList{nome});  // no leftovers
        // With room again the same call writes the whole file.
        QVERIFY(scriviFileIntero(percorso, dati, errore));
        QCOMPARE(leggi(percorso), dati);
    }

    void messaggi() {
        QCOMPARE(testoFileCorrotto("/a/LEVELS.DAT"), QString("File /a/LEVELS.DAT Corrotto."));
        QCOMPARE(testoImpossibileAprire("/a/LEVELS.DAT", "Nessun file"),
                 QString("Impossibile Aprire il File /a/LEVELS.DAT:\r\rNessun file"));
        QCOMPARE(testoErroreCreazione("/a/LEVEL.LST", "Negato"),
                 QString("Errore nella Creazione del File /a/LEVEL.LST:\r\rNegato"));
    }
};

QTEST_GUILESS_MAIN(TestFileLivelli)
#include "tst_filelivelli.moc"
