/*
 * Checks the command lines that start the game on a level or a demo, and the path tests for the
 * game's folder and for the original level file. Settings and a file go through an argument
 * builder, and the resulting list is joined behind the executable's path, so comparing the final
 * text covers both steps. One demo case compares the list before it is joined.
 */
#include "game/LineaComando.h"

#include <QTest>

using namespace vornel;

class TestLineaComando : public QObject {
    Q_OBJECT
private slots:
    void lineaDelLivello_data() {
        QTest::addColumn<bool>("accessoTotale");
        QTest::addColumn<QString>("giocatore");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("automatica");
        QTest::addColumn<int>("velocita");
        QTest::addColumn<int>("livello");  // index
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("linea");
        // The index counts from 0 and the argument from 1, so index 4 gives /5. Full access gives
        // # and leaves the player out; the ending of LEVELS.D07 gives !07.
        QTest::newRow("file aggiuntivo") << true << "1" << true << false << 3 << 4 << "/SP/LEVELS.D07"
                                         << "/SP/SUPA.EXE /5 # D *3 !07";
        // Without full access the player follows & in place of #, and automatic speed leaves out
        // the * argument.
        QTest::newRow("profilo e velocità automatica") << false << "2" << false << true << 0 << 11
                                                      << "/SP/LEVELS.DAT" << "/SP/SUPA.EXE /12 &2";
        // The comparison with LEVELS.DAT minds letter case, so the lower-case name counts as
        // another file and its last two characters are passed.
        QTest::newRow("levels.dat minuscolo") << true << "1" << false << true << 0 << 0 << "/SP/levels.dat"
                                              << "/SP/SUPA.EXE /1 # !at";
        // The player is passed as text: turning it into a number would lose the zero of 05.
        QTest::newRow("profilo 05 com'è scritto") << false << "05" << true << false << 10 << 110
                                                  << "/SP/LEVELS.DAT" << "/SP/SUPA.EXE /111 &05 D *10";
    }
    void lineaDelLivello() {
        QFETCH(bool, accessoTotale);
        QFETCH(QString, giocatore);
        QFETCH(bool, debug);
        QFETCH(bool, automatica);
        QFETCH(int, velocita);
        QFETCH(int, livello);
        QFETCH(QString, file);
        QFETCH(QString, linea);
        Impostazioni s;
        s.AccessoTotale = accessoTotale;
        s.Giocatore = giocatore;
        s.ModalitaDebug = debug;
        s.VelocitaAutomatica = automatica;
        s.Velocita = velocita;
        s.DemoVeloce = true;  // never on a level's command line
        QCOMPARE(lineaComando(QStringLiteral("/SP/SUPA.EXE"), argomentiLivello(s, livello, file)), linea);
    }

    void lineaDelDemo() {
        Impostazioni s;
        s.DemoVeloce = true;
        s.ModalitaDebug = false;
        s.VelocitaAutomatica = true;
        // AccessoTotale keeps its initial value here, and the # expects that to be true.
        QCOMPARE(lineaComando(QStringLiteral("/SP/SUPA.EXE"), argomentiDemo(s, QStringLiteral("DEMO3.D07"))),
                 QStringLiteral("/SP/SUPA.EXE :DEMO3.D07 @ #"));
        s.DemoVeloce = false;
        s.AccessoTotale = false;
        s.Giocatore = QStringLiteral("7");
        s.ModalitaDebug = true;
        s.VelocitaAutomatica = false;
        s.Velocita = 4;
        QCOMPARE(argomentiDemo(s, QStringLiteral("DEMOS/X.SP")), (QStringList{":DEMOS/X.SP", "&7", "D", "*4"}));
    }

    void cartellaDelGioco() {
        QVERIFY(nellaCartella(QStringLiteral("/Supaplex/LEVELS.DAT"), QStringLiteral("/Supaplex/")));
        QVERIFY(nellaCartella(QStringLiteral("/Supaplex/extra/LEVELS.D01"), QStringLiteral("/Supaplex/")));
        QVERIFY(!nellaCartella(QStringLiteral("/SUPAPLEX/LEVELS.DAT"), QStringLiteral("/Supaplex/")));
        // An empty folder sets no limit, so any path passes.
        QVERIFY(nellaCartella(QStringLiteral("/ovunque/LEVELS.DAT"), QString()));  // no game set
        QVERIFY(fileOriginale(QStringLiteral("/a/LEVELS.DAT")));
        QVERIFY(!fileOriginale(QStringLiteral("/a/levels.dat")));
        QVERIFY(!fileOriginale(QStringLiteral("/a/LEVELS.D07")));
    }
};

QTEST_GUILESS_MAIN(TestLineaComando)
#include "tst_lineacomando.moc"
