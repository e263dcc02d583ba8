/*
 * Checks contieneControlli() with a table of texts and the expected answer for each. The rows take
 * both ends of the refused ranges and their close neighbours, so a range moved by one character
 * makes a row fail.
 */
#include "app/CaratteriControllo.h"

#include <QTest>

using namespace vornel;

class TestCaratteriControllo : public QObject {
    Q_OBJECT
private slots:
    // The characters a line of a text file cannot hold, wherever they stand in the text.
    void contieneControlli_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("controlli");
        QTest::newRow("a capo") << "/a\nb/LEVELS.DAT" << true;
        QTest::newRow("ritorno a capo") << "/a\rb" << true;
        QTest::newRow("tabulazione") << "\t/a" << true;
        // The NUL is appended as a QChar because a C string literal would end at it and the row
        // would test only "/a".
        QTest::newRow("NUL in fondo") << QString("/a") + QChar(0) << true;
        QTest::newRow("unità separatrice 0x1F") << QString("/a") + QChar(0x1F) << true;
        QTest::newRow("DEL") << QString("/a") + QChar(0x7F) + "b" << true;
        QTest::newRow("C1 0x80") << QString(QChar(0x80)) << true;
        QTest::newRow("C1 0x85, a capo") << QString("/a") + QChar(0x85) << true;
        QTest::newRow("C1 0x9F") << QString("/a") + QChar(0x9F) << true;
        QTest::newRow("separatore di riga") << QString("/a") + QChar(0x2028) << true;
        QTest::newRow("separatore di paragrafo") << QString("/a") + QChar(0x2029) << true;
        QTest::newRow("semplice") << "/giochi/LEVELS.DAT" << false;
        QTest::newRow("spazio e tilde") << " ~/a b~" << false;
        // 0xA0 comes right after the last C1 control, 0x9F, and must be accepted.
        QTest::newRow("spazio non separabile 0xA0") << QString("/a") + QChar(0xA0) + "b" << false;
        QTest::newRow("accenti") << "/giochi/più/Città/ÀÈ" << false;
        // 0x2027 stands just before the refused pair 0x2028 and 0x2029.
        QTest::newRow("spazi unicode") << QString("/a") + QChar(0x2027) + QChar(0x202F) + QChar(0x3000) << false;
        QTest::newRow("vuoto") << "" << false;
    }
    void contieneControlli() {
        QFETCH(QString, testo);
        QFETCH(bool, controlli);
        // The qualification is needed: inside the class, the slot of the same name hides the
        // function under test.
        QCOMPARE(vornel::contieneControlli(testo), controlli);
    }
};

// Only strings are handled, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCaratteriControllo)
#include "tst_carattericontrollo.moc"
