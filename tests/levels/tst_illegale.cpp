/*
 * Checks the report that Illegale builds on the current level, and the question that
 * domandaLivello adds to it. The levels are made from the blank one by small helpers that work on
 * copies, then passed as raw records with the requested infotron text and the border setting. The
 * expected report is put together from the same few lines, in a fixed order: Murphy, exit,
 * infotrons, border. An empty report stands for a result of false.
 */
#include "levels/Illegale.h"

#include <QTest>

using namespace vornel;

namespace {

const QString Intestazione = QString::fromUtf8("Irregolarità Riscontrate nel Livello Corrente:\r");
const QString NoMurphy = "\rNESSUN Murphy Presente.";
const QString NoUscita = "\rNESSUNA Uscita Presente.";
// The number brings its own leading space, so " 44" gives "Solo 44 Infotroni".
QString solo(const char* numero) {
    return QString("\rSolo") + numero + " Infotroni Saranno Necessari per Completare il Livello.";
}
const QString Troppi = "\rGli Infotroni Necessari Richiesti Potrebbero Essere Troppi.";
const QString Bordi = "\rI Bordi Sono Stati Modificati.";

// The blank level with Murphy and the exit inside the border: nothing to report.
Livello pulito() {
    Livello l = LivelloVuoto();
    // Both sit in row 1, which conOggetti leaves alone because it starts from row 2 or 3.
    l.scriviCella(indiceCella(1, 1), 3);
    l.scriviCella(indiceCella(2, 1), 7);
    return l;
}

// Fills inner cells, from (1, 2) on, with `n` cells of `codice`.
Livello conOggetti(Livello l, int codice, int n, int riga = 2) {
    // Goes row by row over columns 1 to 58 and stops before the bottom border: 300 cells fill rows
    // 2 to 6 (290) and ten cells of row 7. From row 2 there is room for 21 * 58 = 1218; beyond
    // that fewer than n are placed, with no sign of it.
    for (int y = riga; y < AltezzaMappa - 1 && n > 0; ++y)
        for (int x = 1; x < LarghezzaMappa - 1 && n > 0; ++x, --n)
            l.scriviCella(indiceCella(x, y), codice);
    return l;
}

Livello conCella(Livello l, int x, int y, int codice) {
    l.scriviCella(indiceCella(x, y), codice);
    return l;
}

}  // namespace

class TestIllegale : public QObject {
    Q_OBJECT
private slots:
    void illegale_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<QString>("infotroniNec");
        QTest::addColumn<bool>("bordoModificabile");
        QTest::addColumn<QString>("rapporto");

        const Livello vuoto = LivelloVuoto();
        const Livello p = pulito();
        // Has neither Murphy nor exit, so it would be reported if the index were valid. The empty
        // result therefore comes from the index alone.
        const Livello senzaNulla = conCella(vuoto, 5, 5, 1);

        QTest::newRow("nessun livello") << senzaNulla.comeBytes() << -1 << "Tutti" << false << "";
        QTest::newRow("indice oltre l'ultimo livello")
            << senzaNulla.comeBytes() << NumeroLivelli << "Tutti" << false << "";
        QTest::newRow("livello vuoto") << vuoto.comeBytes() << 4 << "Tutti" << false << "";
        // The untouched blank level is exempt, though it has no Murphy and no exit. One different
        // byte ends that, even in the title or in the reserved bytes, where the map is still the
        // same.
        Livello titolo = vuoto;
        titolo.campo(offset::Titolo + 3) = 'A';
        QTest::newRow("vuoto con il titolo cambiato")
            << titolo.comeBytes() << 4 << "Tutti" << false << Intestazione + NoMurphy + NoUscita;
        Livello riservato = vuoto;
        riservato.campo(1532) = 1;
        QTest::newRow("vuoto con un byte riservato cambiato")
            << riservato.comeBytes() << 0 << "Tutti" << true << Intestazione + NoMurphy + NoUscita;

        // 110 is the last valid index, next to the refused NumeroLivelli tried above.
        QTest::newRow("pulito") << p.comeBytes() << 110 << "Tutti" << false << "";
        QTest::newRow("255 infotroni, Tutti")
            << conOggetti(p, 4, 255).comeBytes() << 0 << "Tutti" << false << "";
        // With "Tutti" the needed number is kept in one byte, so it wraps: 255 still fits, 256
        // leaves 0 and 300 leaves 300 - 256 = 44.
        QTest::newRow("256 infotroni, Tutti")
            << conOggetti(p, 4, 256).comeBytes() << 0 << "Tutti" << false
            << Intestazione + solo(" 0");
        QTest::newRow("300 infotroni, Tutti")
            << conOggetti(p, 4, 300).comeBytes() << 0 << "Tutti" << false
            << Intestazione + solo(" 44");
        // An empty box and "0" both mean all the infotrons and give the same line as "Tutti"; a
        // negative number gives no line.
        QTest::newRow("300 infotroni, casella vuota")
            << conOggetti(p, 4, 300).comeBytes() << 0 << "" << false << Intestazione + solo(" 44");
        QTest::newRow("300 infotroni, 0")
            << conOggetti(p, 4, 300).comeBytes() << 0 << "0" << false << Intestazione + solo(" 44");
        QTest::newRow("300 infotroni, -5")
            << conOggetti(p, 4, 300).comeBytes() << 0 << "-5" << false << "";
        // The infotron at (59, 10) counts although it lies on the border: 255 + 1 = 256, so 0 are
        // left. The border itself may be changed here and adds no line.
        QTest::newRow("255 dentro e 1 sul bordo, bordo modificabile")
            << conCella(conOggetti(p, 4, 255), 59, 10, 4).comeBytes() << 0 << "Tutti" << true
            << Intestazione + solo(" 0");

        // An electron counts for nine, so this level can yield 1 + 9 = 10: 10 is accepted, 11 is
        // too many. The electron goes in row 3 so as not to overwrite the infotron at (1, 2).
        const Livello unoEUno = conOggetti(conOggetti(p, 4, 1), 24, 1, 3);
        QTest::newRow("1 infotrone 1 elettrone, 10")
            << unoEUno.comeBytes() << 0 << "10" << false << "";
        QTest::newRow("1 infotrone 1 elettrone, 11")
            << unoEUno.comeBytes() << 0 << "11" << false << Intestazione + Troppi;
        // The fraction is kept: 10.5 is above 10 and is reported, where a rounding down to 10
        // would pass.
        QTest::newRow("1 infotrone 1 elettrone, 10.5")
            << unoEUno.comeBytes() << 0 << "10.5" << false << Intestazione + Troppi;
        // Leading blanks are skipped and reading stops at the first letter, so this counts as 11.
        QTest::newRow("1 infotrone 1 elettrone, 11 con blank e lettere")
            << unoEUno.comeBytes() << 0 << "  11abc" << false << Intestazione + Troppi;
        QTest::newRow("nessun infotrone, 1")
            << p.comeBytes() << 0 << "1" << false << Intestazione + Troppi;

        // Two changed cells, one in column 0 and one in row 23, give a single border line and not
        // one each.
        const Livello bordo = conCella(conCella(p, 0, 5, 0), 30, 23, 5);
        QTest::newRow("bordo cambiato, bordo modificabile")
            << bordo.comeBytes() << 0 << "Tutti" << true << "";
        QTest::newRow("bordo cambiato in due celle")
            << bordo.comeBytes() << 0 << "Tutti" << false << Intestazione + Bordi;
        QTest::newRow("riga 23 cambiata")
            << conCella(p, 30, 23, 0).comeBytes() << 0 << "Tutti" << false << Intestazione + Bordi;
        QTest::newRow("colonna 59 cambiata")
            << conCella(p, 59, 10, 4).comeBytes() << 0 << "Tutti" << false << Intestazione + Bordi;
        QTest::newRow("angolo cambiato")
            << conCella(p, 59, 23, 0).comeBytes() << 0 << "Tutti" << false << Intestazione + Bordi;
        // Murphy or the exit on the border still counts as present, so only the border line
        // appears.
        QTest::newRow("Murphy sul bordo")
            << conCella(conCella(vuoto, 0, 0, 3), 2, 1, 7).comeBytes() << 0 << "Tutti" << false
            << Intestazione + Bordi;
        QTest::newRow("uscita sul bordo")
            << conCella(conCella(vuoto, 1, 1, 3), 59, 12, 7).comeBytes() << 0 << "Tutti" << false
            << Intestazione + Bordi;
        const Livello sulBordo = conCella(conCella(vuoto, 0, 0, 3), 59, 12, 7);
        QTest::newRow("Murphy e uscita sul bordo, bordo modificabile")
            << sulBordo.comeBytes() << 0 << "Tutti" << true << "";

        // No Murphy, no exit, 300 infotrons and a changed cell at (10, 0), to fix the order of the
        // lines. The two infotron lines take turns: "Tutti" brings the wrapped 44, while 301 is
        // above the 300 present and brings the other.
        const Livello tutto = conCella(conOggetti(vuoto, 4, 300), 10, 0, 0);
        QTest::newRow("riscontri 1, 2, 3, 5")
            << tutto.comeBytes() << 0 << "Tutti" << false
            << Intestazione + NoMurphy + NoUscita + solo(" 44") + Bordi;
        QTest::newRow("riscontri 1, 2, 4, 5")
            << tutto.comeBytes() << 0 << "301" << false
            << Intestazione + NoMurphy + NoUscita + Troppi + Bordi;
    }
    void illegale() {
        QFETCH(QByteArray, record);
        QFETCH(int, corrente);
        QFETCH(QString, infotroniNec);
        QFETCH(bool, bordoModificabile);
        QFETCH(QString, rapporto);

        RaccoltaLivelli r;
        // The indices outside the collection, -1 and NumeroLivelli, still need a slot for the
        // record, so it goes in the nearest valid one while LivelloCorrente keeps the odd value.
        const int indice = qBound(0, corrente, NumeroLivelli - 1);
        r.Livelli[std::size_t(indice)] = Livello::daBytes(record.constData());
        r.LivelloCorrente = corrente;

        // Old text is put in first, so the test fails if the report is appended, or if the string
        // isn't emptied when there is nothing to report.
        QString a = "resto di prima";
        QCOMPARE(Illegale(r, infotroniNec, bordoModificabile, a), !rapporto.isEmpty());
        QCOMPARE(a, rapporto);
    }

    void domanda_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("attesa");
        QTest::newRow("cambio") << DomandaCambiaLivello
                                << "Si Desidera Ancora Cambiare il Livello Corrente?";
        QTest::newRow("esportazione") << DomandaEsportaLivelli
                                      << "Si Desidera Ancora Esportare i Livelli?";
        QTest::newRow("uscita") << DomandaUscire << "Si Desidera Ancora Uscire da Vornel?";
        QTest::newRow("prova") << DomandaProvaLivello
                               << "Si Desidera Ancora Provare il Livello Corrente?";
        QTest::newRow("stampa") << DomandaStampaLivello
                                << "Si Desidera Ancora Stampare il Livello Corrente?";
    }
    void domanda() {
        QFETCH(QString, riga);
        QFETCH(QString, attesa);
        QCOMPARE(riga, attesa);
        RaccoltaLivelli r;
        r.Livelli[0] = LivelloVuoto();
        // One changed title byte is enough to make the blank level count as a real one, with two
        // lines to report.
        r.Livelli[0].campo(offset::Titolo) = 'X';
        r.LivelloCorrente = 0;
        QString a;
        QVERIFY(Illegale(r, "Tutti", false, a));
        // Three carriage returns separate the report from the question, which leaves two blank
        // lines between them.
        QCOMPARE(domandaLivello(a, riga),
                 QString::fromUtf8("Irregolarità Riscontrate nel Livello Corrente:\r\r"
                                   "NESSUN Murphy Presente.\rNESSUNA Uscita Presente.\r\r\r") +
                     attesa);
    }
};

QTEST_GUILESS_MAIN(TestIllegale)
#include "tst_illegale.moc"
