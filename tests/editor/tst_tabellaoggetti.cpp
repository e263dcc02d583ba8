/*
 * Checks the table of object codes and the ordered list of palette buttons: names, property flags,
 * gravity variants, the rules that turn a key into code and gravity, and the step from one button
 * to its neighbour. A function ending in "_data" fills rows, and Qt Test runs the function of the
 * same name once per row, where QFETCH picks the columns up by name and type. The expected values
 * are written out by hand here, so a change to an object or to the palette order has to be made on
 * both sides.
 */
#include "editor/TabellaOggetti.h"

#include <QTest>

using namespace vornel;

namespace {
// Short names so that a row's flags read as a set. The tooltips below use the same letters in
// brackets, as in "Pietra [DPS]" for D | P | S.
constexpr int D = Distruttibile, M = Mangiabile, P = Pesante, S = Spostabile;
}

class TestTabellaOggetti : public QObject {
    Q_OBJECT
private slots:
    void nomiELuci_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("luci");
        // The position in this array is the object code, so the order is part of the test: a row
        // inserted in the middle shifts the code of all that follow. The 41 rows cover codes 0 to
        // 40.
        const struct { const char* nome; int luci; } righe[] = {
            {"Spazio Vuoto", 0},
            {"Pietra", D | P | S},
            {"Vetronite", D | M},
            {"Murphy Disattivo", D},
            {"Infotrone", D | M | P},
            {"RAM", D},
            {"Muro", 0},
            {"Uscita", D},
            {"Dischetto Esplosivo", D},
            {"Porta (Destra)", D},
            {"Porta (Basso)", D},
            {"Porta (Sinistra)", D},
            {"Porta (Alto)", D},
            {"Porta Gravitazionale (Destra)", D},
            {"Porta Gravitazionale (Basso)", D},
            {"Porta Gravitazionale (Sinistra)", D},
            {"Porta Gravitazionale (Alto)", D},
            {"Forbici", D},
            {"Dischetto Esplosivo Innescabile", D | S},
            {"Terminale Detonatore", D},
            {"Dischetto Esplosivo a Tempo", D | M},
            {"Porta (Alto-Basso)", D},
            {"Porta (Destra-Sinistra)", D},
            {"Porta (Alto-Basso, Destra-Sinistra)", D},
            {"Elettroni", D},
            {"Bug", D | M},
            {"RAM (Sinistra)", D},
            {"RAM (Destra)", D},
            {"Circuito Stampato 1", 0},
            {"LED Verde", 0},
            {"LED Blù", 0},
            {"LED Rosso", 0},
            {"Barriera", 0},
            {"Circuito Stampato 2", 0},
            {"Circuito Stampato 3", 0},
            {"Circuito Stampato 4", 0},
            {"Circuito Stampato 5", 0},
            {"Circuito Stampato 6", 0},
            {"RAM (Alto)", D},
            {"RAM (Basso)", D},
            {"Muro Invisibile", D},
        };
        int codice = 0;
        for (const auto& r : righe) {
            // The row is named by its code, so a failure shows at once which object is meant. The
            // names are decoded as UTF-8 because "LED Blù" holds a letter outside ASCII.
            QTest::addRow("%d", codice) << codice << QString::fromUtf8(r.nome) << r.luci;
            ++codice;
        }
        // Codes outside the table must be answered with no name and no flags. The values -1 and 41
        // lie just beyond the two ends of 0 to 40.
        for (int fuori : {-1, 41, 53, 141, 255})
            QTest::addRow("fuori %d", fuori) << fuori << QString() << 0;
    }
    void nomiELuci() {
        QFETCH(int, codice);
        QFETCH(QString, nome);
        QFETCH(int, luci);
        // QString's == treats a null and an empty string as equal, so for codes outside the table
        // this accepts either.
        QCOMPARE(nomeOggetto(codice), nome);
        QCOMPARE(luciOggetto(codice), luci);
    }

    // The second set of names exists for codes 13 to 16 alone. Codes 12 and 17 are the neighbours
    // on each side and must give an empty name, although both are objects in the main table.
    void antigravita_data() {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("nome");
        QTest::newRow("13") << 13 << "Porta ANTIgravitazionale (Destra)";
        QTest::newRow("14") << 14 << "Porta ANTIgravitazionale (Basso)";
        QTest::newRow("15") << 15 << "Porta ANTIgravitazionale (Sinistra)";
        QTest::newRow("16") << 16 << "Porta ANTIgravitazionale (Alto)";
        QTest::newRow("12") << 12 << QString();
        QTest::newRow("17") << 17 << QString();
        QTest::newRow("141") << 141 << QString();
    }
    void antigravita() {
        QFETCH(int, codice);
        QFETCH(QString, nome);
        QCOMPARE(nomeAntigravita(codice), nome);
    }

    // Each row is one palette button, in palette order.
    void palette_data() {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("gravita");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<int>("immagine");
        // 44 buttons: codes 1 to 40 once each, plus a gravity 0 twin for codes 13 to 16, placed
        // after "S16on!". The picture number equals the code except for the twins, which take 41
        // to 44 (code 13 gives 41). A tooltip can't be rebuilt from name and flags: code 3 is
        // "Murphy Disattivo" with D, yet its button reads "Murphy".
        const struct { const char* chiave; int codice; int gravita; const char* tooltip; int immagine; } righe[] = {
            {"S01", 1, 1, "Pietra [DPS]", 1},
            {"S02", 2, 1, "Vetronite [DM]", 2},
            {"S03", 3, 1, "Murphy", 3},
            {"S04", 4, 1, "Infotrone [DMP]", 4},
            {"S05", 5, 1, "RAM [D]", 5},
            {"S06", 6, 1, "Muro", 6},
            {"S07", 7, 1, "Uscita [D]", 7},
            {"S08", 8, 1, "Dischetto Esplosivo [DPS]", 8},
            {"S09", 9, 1, "Porta (Destra) [D]", 9},
            {"S10", 10, 1, "Porta (Basso) [D]", 10},
            {"S11", 11, 1, "Porta (Sinistra) [D]", 11},
            {"S12", 12, 1, "Porta (Alto) [D]", 12},
            {"S13on!", 13, 1, "Porta Gravitazionale (Destra) [D]", 13},
            {"S14on!", 14, 1, "Porta Gravitazionale (Basso) [D]", 14},
            {"S15on!", 15, 1, "Porta Gravitazionale (Sinistra) [D]", 15},
            {"S16on!", 16, 1, "Porta Gravitazionale (Alto) [D]", 16},
            {"S13off", 13, 0, "Porta ANTIgravitazionale (Destra) [D]", 41},
            {"S14off", 14, 0, "Porta ANTIgravitazionale (Basso) [D]", 42},
            {"S15off", 15, 0, "Porta ANTIgravitazionale (Sinistra) [D]", 43},
            {"S16off", 16, 0, "Porta ANTIgravitazionale (Alto) [D]", 44},
            {"S17", 17, 1, "Forbici [D]", 17},
            {"S18", 18, 1, "Dischetto Esplosivo Innescabile [DS]", 18},
            {"S19", 19, 1, "Terminale Detonatore [D]", 19},
            {"S20", 20, 1, "Dischetto Esplosivo a Tempo [DM]", 20},
            {"S21", 21, 1, "Porta (Alto-Basso) [D]", 21},
            {"S22", 22, 1, "Porta (Destra-Sinistra) [D]", 22},
            {"S23", 23, 1, "Porta (Alto-Basso, Destra-Sinistra) [D]", 23},
            {"S24", 24, 1, "Elettroni [D]", 24},
            {"S25", 25, 1, "Bug [DM]", 25},
            {"S26", 26, 1, "RAM (Sinistra) [D]", 26},
            {"S27", 27, 1, "RAM (Destra) [D]", 27},
            {"S28", 28, 1, "Circuito Stampato 1", 28},
            {"S29", 29, 1, "LED Verde", 29},
            {"S30", 30, 1, "LED Blù", 30},
            {"S31", 31, 1, "LED Rosso", 31},
            {"S32", 32, 1, "Barriera", 32},
            {"S33", 33, 1, "Circuito Stampato 2", 33},
            {"S34", 34, 1, "Circuito Stampato 3", 34},
            {"S35", 35, 1, "Circuito Stampato 4", 35},
            {"S36", 36, 1, "Circuito Stampato 5", 36},
            {"S37", 37, 1, "Circuito Stampato 6", 37},
            {"S38", 38, 1, "RAM (Alto) [D]", 38},
            {"S39", 39, 1, "RAM (Basso) [D]", 39},
            {"S40", 40, 1, "Muro Invisibile [D]", 40},
        };
        // Counts the rows from 0, so that each expected button is compared with the element at the
        // same index of ordinePalette().
        int posizione = 0;
        for (const auto& r : righe)
            QTest::newRow(r.chiave) << posizione++ << QString(r.chiave) << r.codice << r.gravita
                                    << QString::fromUtf8(r.tooltip) << r.immagine;
    }
    void palette() {
        QFETCH(int, posizione);
        QFETCH(QString, chiave);
        QFETCH(int, codice);
        QFETCH(int, gravita);
        QFETCH(QString, tooltip);
        QFETCH(int, immagine);
        // Comes before the indexing on purpose: a failed QCOMPARE leaves the function, so a
        // shorter palette is reported here and not read past its end.
        QCOMPARE(int(ordinePalette().size()), 44);
        // Held by reference because the last check compares addresses: tastoPalette must return a
        // pointer to this very element, not to an equal copy.
        const TastoPalette& t = ordinePalette()[std::size_t(posizione)];
        QCOMPARE(t.chiave, chiave);
        QCOMPARE(t.codice, codice);
        QCOMPARE(t.gravita, gravita);
        QCOMPARE(t.tooltip, tooltip);
        QCOMPARE(t.immagine, immagine);
        // The key rules give the same code and gravity as the button.
        QVERIFY(eTastoPalette(chiave));
        QCOMPARE(codiceTasto(chiave), codice);
        QCOMPARE(gravitaTasto(chiave), gravita);
        QCOMPARE(tastoPalette(chiave), &t);
    }

    // Separates two questions. eTastoPalette judges the form of a key, while tastoPalette looks
    // for a real button. "S00", "S13" and "S41" have the form but no button ("S13" lacks its "on!"
    // or "off"), whereas "Seleziona" is refused although it too starts with S.
    void tastiNonPalette_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<bool>("ePalette");
        QTest::newRow("nessuno") << QString() << false;
        QTest::newRow("Seleziona") << "Seleziona" << false;
        QTest::newRow("Incolla") << "Incolla" << false;
        QTest::newRow("S00") << "S00" << true;
        QTest::newRow("S13") << "S13" << true;
        QTest::newRow("S41") << "S41" << true;
        QTest::newRow("Freccia") << ChiaveFreccia << true;
    }
    void tastiNonPalette() {
        QFETCH(QString, chiave);
        QFETCH(bool, ePalette);
        QCOMPARE(eTastoPalette(chiave), ePalette);
        QCOMPARE(tastoPalette(chiave), nullptr);
    }

    // Code and gravity come from the key's text, even without a button behind it: "S00" gives code
    // 0. Gravity is 0 for the keys ending in "off" and 1 for the others, so "S16off" gives 16 and
    // 0.
    void regoleDelTasto_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("gravita");
        QTest::newRow("S00") << "S00" << 0 << 1;
        QTest::newRow("S07") << "S07" << 7 << 1;
        QTest::newRow("S13on!") << "S13on!" << 13 << 1;
        QTest::newRow("S13off") << "S13off" << 13 << 0;
        QTest::newRow("S16off") << "S16off" << 16 << 0;
        QTest::newRow("S40") << "S40" << 40 << 1;
    }
    void regoleDelTasto() {
        QFETCH(QString, chiave);
        QFETCH(int, codice);
        QFETCH(int, gravita);
        QCOMPARE(codiceTasto(chiave), codice);
        QCOMPARE(gravitaTasto(chiave), gravita);
    }

    void freccia() {
        QCOMPARE(TooltipFreccia, QString("Nessun Oggetto"));
        QCOMPARE(ImmagineFreccia, 45);
        // The arrow's picture must stay apart from the buttons' pictures, which run from 1 to 44.
        for (const TastoPalette& t : ordinePalette()) QVERIFY(t.immagine != ImmagineFreccia);
    }

    // Steps follow the palette order, not the number in the key: after "S16on!" comes "S13off",
    // and "S17" follows "S16off". The order wraps at both ends, so "S40" and "S01" are neighbours.
    // A key without a button comes back unchanged.
    void tastoVicino_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("S12 +") << "S12" << 1 << "S13on!";
        QTest::newRow("S16on! +") << "S16on!" << 1 << "S13off";
        QTest::newRow("S16off +") << "S16off" << 1 << "S17";
        QTest::newRow("S40 +") << "S40" << 1 << "S01";
        QTest::newRow("S13on! -") << "S13on!" << -1 << "S12";
        QTest::newRow("S13off -") << "S13off" << -1 << "S16on!";
        QTest::newRow("S17 -") << "S17" << -1 << "S16off";
        QTest::newRow("S01 -") << "S01" << -1 << "S40";
        QTest::newRow("S05 +") << "S05" << 1 << "S06";
        QTest::newRow("S14off +") << "S14off" << 1 << "S15off";
        QTest::newRow("S15on! -") << "S15on!" << -1 << "S14on!";
        QTest::newRow("S09 -") << "S09" << -1 << "S08";
        QTest::newRow("sconosciuto") << "S13" << 1 << "S13";
        QTest::newRow("Seleziona") << "Seleziona" << -1 << "Seleziona";
    }
    void tastoVicino() {
        QFETCH(QString, chiave);
        QFETCH(int, passo);
        QFETCH(QString, atteso);
        // The qualification is needed: inside the class, the test slot of the same name hides the
        // free function.
        QCOMPARE(vornel::tastoVicino(chiave, passo), atteso);
    }

    // "+" walks every key once in palette order; "-" walks back.
    void giroCompleto() {
        const auto& tasti = ordinePalette();
        QString chiave = tasti.front().chiave;
        // Runs up to and including size(), so the last round tests the wrap: with 44 buttons, i =
        // 44 gives index 0 and the walk must be back at the first key.
        for (std::size_t i = 1; i <= tasti.size(); ++i) {
            const QString dopo = vornel::tastoVicino(chiave, 1);
            QCOMPARE(dopo, tasti[i % tasti.size()].chiave);
            // Stepping back from the new key must return the one just left, so the two directions
            // are inverses at each place, the wrap included.
            QCOMPARE(vornel::tastoVicino(dopo, -1), chiave);
            chiave = dopo;
        }
    }
};

// Starts a QCoreApplication without a GUI, so no test here may create a widget. The moc file is
// included afterwards because a class with Q_OBJECT is defined in this source.
QTEST_GUILESS_MAIN(TestTabellaOggetti)
#include "tst_tabellaoggetti.moc"
