/*
 * Checks the conversions between a level name and its 23-character title, and the filter that
 * turns typed text into a name. Qt Test runs a slot once for each row prepared by the slot of the
 * same name ending in _data, so the cases sit in the tables and the slots fetch and compare. A
 * last check chains both conversions to show that a title survives the trip.
 */
#include "levels/Nome.h"

#include <QTest>

using namespace vornel;

class TestNome : public QObject {
    Q_OBJECT
private slots:
    void centraNome_data() {
        QTest::addColumn<QByteArray>("nome");
        QTest::addColumn<QByteArray>("titolo");
        // An even length gains a "!" so that both sides match: CIAO becomes CIAO!, 5 characters,
        // leaving 9 on either side for a blank and 8 dashes. At 21 just the blanks fit, at 22 the
        // "!" takes the last place, and a longer name is cut to 23.
        QTest::newRow("quattro lettere") << QByteArray("CIAO") << QByteArray("-------- CIAO! --------");
        QTest::newRow("una lettera") << QByteArray("A") << QByteArray("---------- A ----------");
        QTest::newRow("un blank") << QByteArray(" ") << QByteArray("----------   ----------");
        QTest::newRow("21 caratteri") << QByteArray(21, 'X') << " " + QByteArray(21, 'X') + " ";
        QTest::newRow("22 caratteri") << QByteArray(22, 'X') << QByteArray(22, 'X') + "!";
        QTest::newRow("23 caratteri") << QByteArray(23, 'X') << QByteArray(23, 'X');
        QTest::newRow("oltre 23") << QByteArray(30, 'X') << QByteArray(23, 'X');
    }
    void centraNome() {
        QFETCH(QByteArray, nome);
        QFETCH(QByteArray, titolo);
        // The namespace is needed: inside the class the plain name finds this slot, which takes no
        // arguments.
        QCOMPARE(vornel::centraNome(nome), titolo);
    }

    void togliCentratura_data() {
        QTest::addColumn<QByteArray>("titolo");
        QTest::addColumn<QByteArray>("nome");
        QTest::newRow("centrato") << QByteArray("-------- CIAO! --------") << QByteArray("CIAO!");
        QTest::newRow("livello vuoto") << QByteArray(23, '-') << QByteArray();
        // Dashes come off in pairs, one from either end, then a pair of blanks. A lone blank has
        // no partner and stays.
        QTest::newRow("un blank tra i trattini") << QByteArray(11, '-') + " " + QByteArray(11, '-')
                                                 << QByteArray(" ");
        QTest::newRow("tre blank tra i trattini") << QByteArray("----------   ----------") << QByteArray(" ");
        QTest::newRow("senza trattini") << QByteArray(23, 'X') << QByteArray(23, 'X');
        QTest::newRow("trattini da una parte") << QByteArray("----------A------------") << QByteArray("A--");
        // After three pairs the left end is a blank and the right end still a dash, so nothing
        // more comes off and 12 dashes remain.
        QTest::newRow("trattini nel nome") << QByteArray("--- A-B ---------------") << QByteArray(" A-B ------------");
    }
    void togliCentratura() {
        QFETCH(QByteArray, titolo);
        QFETCH(QByteArray, nome);
        QCOMPARE(vornel::togliCentratura(titolo), nome);
    }

    // Opening on a centred title and confirming it unchanged centres it to the same title.
    void andataERitorno() {
        for (const QByteArray& nome : {QByteArray("CIAO"), QByteArray("A"), QByteArray(22, 'X'), QByteArray(21, 'X')}) {
            const QByteArray titolo = vornel::centraNome(nome);
            // CIAO comes back as CIAO!, whose length is already odd, so no second "!" is added.
            QCOMPARE(vornel::centraNome(vornel::togliCentratura(titolo)), titolo);
        }
    }

    void nomeMaiuscolo_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("accettato");
        QTest::addColumn<QByteArray>("nome");
        QTest::newRow("minuscole") << "ciao Mondo" << true << QByteArray("CIAO MONDO");
        QTest::newRow("vuoto") << "" << true << QByteArray();
        QTest::newRow("da 32 a 96") << " !09@Z[_`" << true << QByteArray(" !09@Z[_`");
        QTest::newRow("graffa") << "a{" << false << QByteArray();
        QTest::newRow("barra verticale") << "|" << false << QByteArray();
        QTest::newRow("tilde") << "~" << false << QByteArray();
        QTest::newRow("lettera accentata") << QString::fromUtf8("perché") << false << QByteArray();
        // The Unicode capitals of this letter and of the next row's are SS and I, both within the
        // accepted 32 to 96. Capitalising first and checking the range afterwards would let them
        // through.
        QTest::newRow("esse tedesca") << QString::fromUtf8("ß") << false << QByteArray();
        QTest::newRow("i senza punto") << QString::fromUtf8("ı") << false << QByteArray();
        QTest::newRow("controllo") << QString(QChar(31)) << false << QByteArray();
    }
    void nomeMaiuscolo() {
        QFETCH(QString, testo);
        QFETCH(bool, accettato);
        QFETCH(QByteArray, nome);
        const std::optional<QByteArray> scelto = vornel::nomeMaiuscolo(testo);
        QCOMPARE(scelto.has_value(), accettato);
        // A failed QCOMPARE leaves the slot, so the optional holds a value here. The empty name in
        // refused rows is never compared.
        if (accettato) QCOMPARE(*scelto, nome);
    }
};

QTEST_GUILESS_MAIN(TestNome)
#include "tst_nome.moc"
