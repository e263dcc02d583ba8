/*
 * Checks the search for a level, first its parts and then the whole. The parts are the order in
 * which levels are visited, the reading of a text as a level number, and the search for a text in
 * the bytes of one record; the trovaLivello rows show them acting together. A number from 1 to 111
 * picks its level at once, other text is looked for along the visiting order, and -1 means that
 * nothing was found. Indexes count from 0, so level 5 is index 4.
 */
#include "levels/Trova.h"

#include <QTest>

using namespace vornel;

namespace {

// The indexes a to b, counting up or down.
QList<int> da(int a, int b) {
    // Both ends are included, and equal ends give a single index. The direction is chosen from a
    // and b on every turn, so one loop serves both ways.
    QList<int> l;
    for (int i = a; a <= b ? i <= b : i >= b; i += a <= b ? 1 : -1) l << i;
    return l;
}

RaccoltaLivelli raccoltaVuota(int corrente) {
    RaccoltaLivelli r;
    r.Livelli.fill(LivelloVuoto());
    r.LivelloCorrente = corrente;
    return r;
}

// Writes the bytes over what is there, with no terminator, so the dashes around a text in the
// title remain. The caller must keep posto plus the length within the record.
void scriviTesto(Livello& l, int posto, const QByteArray& testo) {
    for (int i = 0; i < testo.size(); ++i) l.campo(posto + i) = static_cast<std::uint8_t>(testo[i]);
}

}  // namespace

class TestTrova : public QObject {
    Q_OBJECT
private slots:
    void ordineDiVisita_data() {
        QTest::addColumn<int>("direzione");
        QTest::addColumn<int>("corrente");
        QTest::addColumn<QList<int>>("ordine");
        // Level 5 shown (index 4): the current level comes last in both relative directions.
        QTest::newRow("successivo da 5") << 0 << 4 << da(5, 110) + da(0, 4);
        QTest::newRow("precedente da 5") << 1 << 4 << da(3, 0) + da(110, 4);
        QTest::newRow("primo da 5") << 2 << 4 << da(0, 110);
        QTest::newRow("ultimo da 5") << 3 << 4 << da(110, 0);
        QTest::newRow("successivo da 111") << 0 << 110 << da(0, 110);
        QTest::newRow("precedente da 1") << 1 << 0 << da(110, 0);
        QTest::newRow("successivo senza livello") << 0 << -1 << da(0, 110);
        // With no level shown the count starts from -1, so the first step back is -2, which wraps
        // to 109. Index 110 therefore comes last, not first.
        QTest::newRow("precedente senza livello") << 1 << -1 << da(109, 0) + QList<int>{110};
        QTest::newRow("primo senza livello") << 2 << -1 << da(0, 110);
        QTest::newRow("ultimo senza livello") << 3 << -1 << da(110, 0);
    }
    void ordineDiVisita() {
        QFETCH(int, direzione);
        QFETCH(int, corrente);
        QFETCH(QList<int>, ordine);
        QList<int> visitati;
        // Steps count from 1 to 111, so comparing the whole list also proves that no level is
        // skipped or visited twice.
        for (int passo = 1; passo <= NumeroLivelli; ++passo) visitati << livelloVisitato(direzione, corrente, passo);
        QCOMPARE(visitati, ordine);
    }

    void livelloDelNumero_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("indice");
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("111") << "111" << 110;
        QTest::newRow("5") << "5" << 4;
        QTest::newRow("005") << "005" << 4;
        QTest::newRow("blank e 7") << " 7" << 6;
        QTest::newRow("12abc") << "12abc" << 11;
        // The 1 is taken off before rounding: 2.5 becomes 1.5 and rounds to the even 2, and 3.5
        // becomes 2.5 and also gives 2. Rounding first would turn 2.5 into index 1.
        QTest::newRow("2.5 pari") << "2.5" << 2;
        QTest::newRow("3.5 pari") << "3.5" << 2;
        // Numbers outside 1 to 111 and texts without a number share the answer -1.
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("112") << "112" << -1;
        QTest::newRow("abc") << "abc" << -1;
        QTest::newRow("vuoto") << "" << -1;
        QTest::newRow("blank") << " " << -1;
    }
    void livelloDelNumero() {
        QFETCH(QString, testo);
        QFETCH(int, indice);
        QCOMPARE(vornel::livelloDelNumero(testo), indice);
    }

    void contieneTesto_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("esatto");
        QTest::addColumn<bool>("trovato");
        // The record: title "PROVA.?" centred, a cell holding code 33, infotrons needed 'Q', and
        // "END" in its last three bytes.
        QTest::newRow("maiuscole esatte") << "PROVA" << true << true;
        QTest::newRow("minuscole senza differenze") << "prova" << false << true;
        QTest::newRow("minuscole con differenze") << "prova" << true << false;
        QTest::newRow("vuoto") << "" << true << true;
        QTest::newRow("blank") << " " << true << true;
        // The whole record is searched, not just the title: 33 is the code of "!", so the cell
        // matches as if it were text.
        QTest::newRow("codice di una cella") << "!" << true << true;
        QTest::newRow("infotroni necessari") << "q" << false << true;
        QTest::newRow("ultimi byte") << "end" << false << true;
        // The first three letters match the last bytes of the record, and the search must stop
        // there instead of reading on for the X.
        QTest::newRow("oltre la fine") << "ENDX" << true << false;
        QTest::newRow("punto e punto di domanda") << ".?" << true << true;
        // The text is taken literally. As a pattern, this row and the next two would match PROVA.
        QTest::newRow("espressione regolare") << "PR.VA" << true << false;
        QTest::newRow("classe di caratteri") << "[P]" << true << false;
        QTest::newRow("alternativa") << "X|PROVA" << true << false;
        // A record holds single bytes, so a character above 255 cannot occur in it and must not be
        // cut down to one that does.
        QTest::newRow("carattere oltre 255") << QString::fromUtf8("€") << true << false;
        QTest::newRow("assente") << "ZZZ" << false << false;
    }
    void contieneTesto() {
        QFETCH(QString, testo);
        QFETCH(bool, esatto);
        QFETCH(bool, trovato);
        Livello l = LivelloVuoto();
        scriviTesto(l, offset::Titolo + 8, " PROVA.? ");
        l.scriviCella(300, 33);
        l.campo(offset::InfotroniNecessari) = 'Q';
        scriviTesto(l, DimensioneLivello - 3, "END");
        QCOMPARE(vornel::contieneTesto(l, testo, esatto), trovato);
    }

    void trovaLivello_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("direzione");
        QTest::addColumn<bool>("esatto");
        QTest::addColumn<int>("indice");
        // Level 5 (index 4) is shown; "MARE" is in levels 3 and 9, "SOLO" only in level 5,
        // "112" in level 20, "abc" in level 30, "5" in the title of level 40, "10" in level 50.
        QTest::newRow("numero") << "5" << 0 << true << 4;
        QTest::newRow("numero con zeri") << "040" << 0 << true << 39;
        // 0 is no level number, so it is searched as text and found in the "10" of level 50.
        QTest::newRow("0 come testo") << "0" << 0 << true << 49;
        QTest::newRow("112 come testo") << "112" << 0 << true << 19;
        QTest::newRow("abc come testo") << "abc" << 0 << true << 29;
        // From index 4 the search goes on to 5 and reaches 8; backwards it tries 3 and then 2.
        QTest::newRow("avanti") << "MARE" << 0 << true << 8;
        QTest::newRow("indietro") << "MARE" << 1 << true << 2;
        QTest::newRow("dal primo") << "MARE" << 2 << true << 2;
        QTest::newRow("dall'ultimo") << "MARE" << 3 << true << 8;
        QTest::newRow("minuscole senza differenze") << "mare" << 0 << false << 8;
        QTest::newRow("minuscole con differenze") << "mare" << 0 << true << -1;
        // The current level is visited last, so a text found nowhere else still leads back to it.
        QTest::newRow("solo nel corrente avanti") << "SOLO" << 0 << true << 4;
        QTest::newRow("solo nel corrente indietro") << "SOLO" << 1 << true << 4;
        // An empty text matches the first level visited, which makes it a step to the neighbour: 5
        // forwards, 3 backwards.
        QTest::newRow("vuoto avanti") << "" << 0 << true << 5;
        QTest::newRow("vuoto indietro") << "" << 1 << true << 3;
        QTest::newRow("blank dal primo") << " " << 2 << true << 0;
        QTest::newRow("blank dall'ultimo") << " " << 3 << true << 110;
        QTest::newRow("assente") << "NIENTE" << 0 << false << -1;
    }
    void trovaLivello() {
        QFETCH(QString, testo);
        QFETCH(int, direzione);
        QFETCH(bool, esatto);
        QFETCH(int, indice);
        RaccoltaLivelli r = raccoltaVuota(4);
        scriviTesto(r.Livelli[2], offset::Titolo + 5, "MARE");
        scriviTesto(r.Livelli[8], offset::Titolo + 5, "MARE");
        scriviTesto(r.Livelli[4], offset::Titolo + 5, "SOLO");
        scriviTesto(r.Livelli[19], offset::Titolo + 5, "112");
        scriviTesto(r.Livelli[29], offset::Titolo + 5, "abc");
        scriviTesto(r.Livelli[39], offset::Titolo + 5, "5");
        scriviTesto(r.Livelli[49], offset::Titolo + 5, "10");
        QCOMPARE(vornel::trovaLivello(r, testo, direzione, esatto), indice);
    }
};

QTEST_GUILESS_MAIN(TestTrova)
#include "tst_trova.moc"
