/*
 * Checks the two steps that turn a demo file into a level record: leggiRecordDemo takes the first
 * 1536 bytes of a file, and DemoCorrotto judges such a record and normalises it in place. The rows
 * start from one sound record, sano(), and change a few bytes at a time, giving both the verdict
 * and the bytes expected afterwards. Reading and judging are separate: a file of the right length
 * is read whatever it holds.
 */
#include "Fifo.h"
#include "FileDiProva.h"
#include "levels/Demo.h"
#include "levels/Livello.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel;

namespace {

// The byte at 1471 counts the ports in use and the table follows it. Ten entries of 6 bytes fill
// 1472 to 1531, which leaves 4 reserved bytes before the end at 1536.
constexpr int Porte = 1471, Tabella = 1472;

// A sound record, already normalised: gravity ports at cells 100 (code 13) and 1439 (code 16),
// both in the table.
QByteArray sano() {
    Livello l = LivelloVuoto();
    l.scriviCella(100, 13);
    l.scriviCella(1439, 16);
    QByteArray r = l.comeBytes();
    r[Porte] = 2;
    r[Tabella + 0] = 0;
    r[Tabella + 1] = char(200);  // position 200: cell 100
    r[Tabella + 2] = 1;
    // 11 * 256 + 62 = 2878, twice 1439: the last cell of the map, so this entry sits on the upper
    // limit.
    r[Tabella + 6] = 11;
    r[Tabella + 7] = 62;  // position 2878: cell 1439
    return r;
}

// Takes the record by value, so the caller's copy stays unchanged and calls can be nested to alter
// several bytes.
QByteArray con(QByteArray r, int posto, int valore) {
    r[posto] = char(valore);
    return r;
}

QByteArray zeriDa(QByteArray r, int inizio) {
    // Replaces exactly as many bytes as it removes; the record has to keep its length, or it would
    // be refused for that alone.
    r.replace(inizio, DimensioneLivello - inizio, QByteArray(DimensioneLivello - inizio, '\0'));
    return r;
}

}  // namespace

class TestDemo : public QObject {
    Q_OBJECT
private slots:
    void demoCorrotto_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("corrotto");
        QTest::addColumn<QByteArray>("normalizzato");
        const QByteArray s = sano();
        QTest::newRow("sano") << s << false << s;

        QByteArray sporco = s;
        // Bytes 1440 to 1443, 1445 and 1469 are reserved. They lie around the initial gravity at
        // 1444 and the title at 1446 to 1468, which normalising must not touch.
        for (int i = 1440; i < 1444; ++i) sporco[i] = char(0xAA);
        sporco[1445] = 'X';
        sporco[1469] = 7;
        for (int i = 3; i < 6; ++i) sporco[Tabella + i] = char(i);          // entry 0 in use
        for (int i = Tabella + 12; i < DimensioneLivello; ++i) sporco[i] = char(0xFF);  // unused, reserved
        QTest::newRow("riservati e voci non in uso azzerati") << sporco << false << s;

        // A corrupt record is normalised all the same: the rows below start from the dirty one.
        QTest::newRow("infotroni necessari qualsiasi") << con(s, 1470, 255) << false << con(s, 1470, 255);
        // Codes up to 40 are accepted. The expected record still holds the 41: normalising clears
        // unused bytes but does not repair the value that made the record corrupt.
        QTest::newRow("codice 41 in una cella") << con(sporco, 500, 41) << true << con(s, 500, 41);
        QTest::newRow("codice 40 in una cella") << con(s, 500, 40) << false << con(s, 500, 40);
        QTest::newRow("gravità iniziale 2") << con(sporco, 1444, 2) << true << con(s, 1444, 2);
        // Title bytes run from 32 to 96, so 'a' (97) is just above the range and 31, in the next
        // row, just below it.
        QTest::newRow("titolo minuscolo") << con(sporco, 1446, 'a') << true << con(s, 1446, 'a');
        QTest::newRow("titolo con un controllo") << con(sporco, 1468, 31) << true << con(s, 1468, 31);
        QTest::newRow("titolo con 32 e 96") << con(con(s, 1446, 32), 1468, 96) << false
                                            << con(con(s, 1446, 32), 1468, 96);

        const QByteArray zero = con(zeriDa(s, Tabella), Porte, 0);
        QTest::newRow("nessuna porta") << con(s, Porte, 0) << false << zero;
        // A count above ten is the exception to leaving bad values alone: the count goes to 0 and
        // the whole table is cleared, so no later code walks past ten entries.
        QTest::newRow("11 porte") << con(s, Porte, 11) << true << zero;
        // Ten entries in use: the eight after the two sound ones point at cell 0, a wall.
        QByteArray dieci = con(s, Porte, 10);
        // Entry 9 starts at 9 * 6 = 54. Its last three bytes must be cleared even though the entry
        // is in use, and so must the reserved byte at 1535.
        for (int i = 3; i < 6; ++i) dieci[Tabella + 54 + i] = 9;
        dieci[1535] = 9;
        QTest::newRow("10 porte") << dieci << true << con(zeriDa(s, Tabella + 12), Porte, 10);

        // An entry has to point at a gravity port. Code 9 is a port without gravity and 17 is no
        // port, so both fail although the position is valid.
        QTest::newRow("porta ordinaria") << con(sporco, 100, 9) << true << con(s, 100, 9);
        QTest::newRow("cella non porta") << con(sporco, 100, 17) << true << con(s, 100, 17);
        QTest::newRow("gravità della voce 2") << con(sporco, Tabella + 2, 2) << true << con(s, Tabella + 2, 2);
        QTest::newRow("posizione dispari") << con(sporco, Tabella + 1, 201) << true << con(s, Tabella + 1, 201);
        QByteArray alta = con(con(s, Tabella, 0x80), Tabella + 1, 0);
        QTest::newRow("posizione 32768") << alta << true << alta;
        // 11 * 256 + 64 = 2880, halved 1440: the first index past the last cell, 1439.
        QByteArray oltre = con(con(s, Tabella + 6, 11), Tabella + 7, 64);  // position 2880: cell 1440
        QTest::newRow("cella 1440") << oltre << true << oltre;
    }
    void demoCorrotto() {
        QFETCH(QByteArray, record);
        QFETCH(bool, corrotto);
        QFETCH(QByteArray, normalizzato);
        QCOMPARE(DemoCorrotto(record), corrotto);
        QCOMPARE(record.size(), DimensioneLivello);
        // Compares byte by byte so that a failure reports the offset that differs.
        for (int i = 0; i < DimensioneLivello; ++i)
            QVERIFY2(record[i] == normalizzato[i], qPrintable(QString::number(i)));
    }

    void lunghezzaDiversaCorrottaEIntatta_data() {
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("vuoto") << 0;
        QTest::newRow("1535") << 1535;
        QTest::newRow("1537") << 1537;
    }
    void lunghezzaDiversaCorrottaEIntatta() {
        QFETCH(int, lunghezza);
        // The sound record plus one byte is 1537 long, and left() cuts it to each row's length.
        // The bytes come from a sound record, so length is the only reason for refusal.
        const QByteArray prima = (sano() + QByteArray(1, 'x')).left(lunghezza);
        QByteArray record = prima;
        QVERIFY(DemoCorrotto(record));
        QCOMPARE(record, prima);
    }

    void leggiRecordDemo_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");  // -1: no file written
        QTest::addColumn<bool>("letto");
        QTest::newRow("mancante") << "DEMO0.D00" << -1 << false;
        QTest::newRow("vuoto") << "DEMO1.D00" << 0 << false;
        QTest::newRow("1535 byte") << "DEMO2.D00" << 1535 << false;
        QTest::newRow("1536 byte") << "DEMO3.D00" << 1536 << true;
        QTest::newRow("più lungo") << "X.SP" << 5000 << true;
        QTest::newRow("cartella") << "DEMOS" << -1 << false;
        QTest::newRow("FIFO senza scrittore") << "FIFO.SP" << -1 << false;
    }
    void leggiRecordDemo() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        QFETCH(bool, letto);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(nome);
        QByteArray dati;
        // Byte 6 is 42, above the highest valid cell code, so the row of 1536 bytes also shows
        // that reading does not judge the contents. With length -1 the loop does not run.
        for (int i = 0; i < lunghezza; ++i) dati += char(i * 7);
        if (lunghezza >= 0) scrivi(percorso, dati);
        if (nome == "DEMOS") QVERIFY(QDir(cartella.path()).mkdir(nome));
        if (nome == "FIFO.SP") creaFifo(percorso);
        std::optional<QByteArray> record;
        // The vornel:: prefix is needed: inside this slot the plain name would find the slot
        // itself and not the function under test.
        QVERIFY(ritornaDaSola(percorso, [&] { record = vornel::leggiRecordDemo(percorso); }));
        QCOMPARE(record.has_value(), letto);
        if (letto) QCOMPARE(*record, dati.left(DimensioneLivello));
    }
};

QTEST_GUILESS_MAIN(TestDemo)
#include "tst_demo.moc"
