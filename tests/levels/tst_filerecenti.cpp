/*
 * Checks the list of three recent files as a table of small moves: a file is opened, an entry is
 * loaded or an entry fails, and the three paths are compared afterwards. Entries are numbered from
 * 1 and an empty string marks a free place. The slot picks the function from the operation's name,
 * then also checks the menu text and the visibility that follow from the resulting list.
 */
#include "levels/FileRecenti.h"

#include <QTest>

using namespace vornel;

class TestFileRecenti : public QObject {
    Q_OBJECT
private slots:
    void lista_data() {
        QTest::addColumn<QStringList>("prima");
        QTest::addColumn<QString>("operazione");  // "aggiorna", "caricato" or "fallito"
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("percorso");
        QTest::addColumn<QStringList>("dopo");

        const QStringList abc = {"/a/LEVELS.DAT", "/b/LEVELS.D01", "/c/LEVELS.D02"};
        const QString A = abc[0], B = abc[1], C = abc[2], D = "/d/LEVELS.D03";

        // A new path goes in front and pushes the rest down, so C falls off the end. A path
        // already listed moves up, and only the entries before it shift.
        QTest::newRow("apre D") << abc << "aggiorna" << 0 << D << QStringList{D, A, B};
        QTest::newRow("apre C") << abc << "aggiorna" << 0 << C << QStringList{C, A, B};
        QTest::newRow("apre B") << abc << "aggiorna" << 0 << B << QStringList{B, A, C};
        QTest::newRow("apre A") << abc << "aggiorna" << 0 << A << abc;
        // Paths are matched without regard to case. When the match is the first entry nothing
        // changes, not even the spelling; when it is a later one, the spelling just used goes in
        // front.
        QTest::newRow("apre A con altre capitali")
            << abc << "aggiorna" << 0 << "/A/levels.dat" << abc;
        QTest::newRow("apre C con altre capitali")
            << abc << "aggiorna" << 0 << "/C/levels.d02" << QStringList{"/C/levels.d02", A, B};
        // Empty places shift like the others: the empty first entry moves to the second place and
        // B to the third.
        QTest::newRow("senza file corrente, Levels2 B, apre D")
            << QStringList{"", B, ""} << "aggiorna" << 0 << D << QStringList{D, "", B};
        QTest::newRow("lista vuota") << QStringList{"", "", ""} << "aggiorna" << 0 << D
                                     << QStringList{D, "", ""};
        // The match stops at the second entry, so the same path in the third place stays.
        QTest::newRow("doppione: vale il primo") << QStringList{A, B, B} << "aggiorna" << 0 << B
                                                 << QStringList{B, A, B};

        QTest::newRow("voce 1 caricata") << abc << "caricato" << 1 << A << abc;
        QTest::newRow("voce 2 caricata") << abc << "caricato" << 2 << B << QStringList{B, A, C};
        QTest::newRow("voce 3 caricata") << abc << "caricato" << 3 << C << QStringList{C, A, B};
        // The loaded entry is taken out of the third place, so A moves to the second and the empty
        // string to the third.
        QTest::newRow("voce 3 caricata con la 2 vuota")
            << QStringList{A, "", C} << "caricato" << 3 << C << QStringList{C, A, ""};
        // Failure of the first entry leaves the list alone; a later one is removed, and what
        // follows closes the gap.
        QTest::newRow("voce 1 fallita") << abc << "fallito" << 1 << QString() << abc;
        QTest::newRow("voce 2 fallita") << abc << "fallito" << 2 << QString()
                                        << QStringList{A, C, ""};
        QTest::newRow("voce 2 fallita, C assente")
            << QStringList{A, B, ""} << "fallito" << 2 << QString() << QStringList{A, "", ""};
        QTest::newRow("voce 3 fallita") << abc << "fallito" << 3 << QString()
                                        << QStringList{A, B, ""};
    }
    void lista() {
        QFETCH(QStringList, prima);
        QFETCH(QString, operazione);
        QFETCH(int, voce);
        QFETCH(QString, percorso);
        QFETCH(QStringList, dopo);

        FileRecenti f{{prima[0], prima[1], prima[2]}};
        if (operazione == "aggiorna")
            AggiornaRecenti(f, percorso);
        else if (operazione == "caricato")
            recenteCaricato(f, voce, percorso);
        else
            recenteFallito(f, voce);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE((QStringList{f.voci[0], f.voci[1], f.voci[2]}), dopo);
        for (int v = 1; v <= 3; ++v) {
            // The text is built for an empty entry too, such as "&3 ", and voceVisibile is what
            // hides it.
            QCOMPARE(testoVoce(f, v), QString("&%1 ").arg(v) + dopo[v - 1]);
            QCOMPARE(voceVisibile(f, v), !dopo[v - 1].isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestFileRecenti)
#include "tst_filerecenti.moc"
