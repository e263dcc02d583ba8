/*
 * Tests how rileggiOpzioni reads Vornel.ini into an OpzioniRilette, and how configurazioneDi
 * gathers a Stato into a Configurazione. Each reading starts from prima(), whose values differ
 * from the file's, so a value that was taken can be told from one left alone. A reading that fails
 * midway keeps what it took before the fault, and lette() builds that partial result for
 * comparison. The files are written into a temporary folder for each row.
 */
#include "FileDiProva.h"
#include "app/Configurazione.h"
#include "app/Stato.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel;

namespace {

const QStringList Completo = {"[Vornel]",          "Supaplex=/giochi/SPFIX63.EXE", "Levels1=", "Levels2=",
                              "Levels3=",          "Opzioni=SSSSSSSO10",           "Pennello=119x47",
                              "FormX=30",          "FormY=405",                    "#=000"};

// Counts lines from 1, as the error messages do. The list is taken by value, so Completo stays
// unchanged and calls can be nested to replace several lines.
QStringList con(int riga, const QString& testo, QStringList righe = Completo) {
    righe[riga - 1] = testo;
    return righe;
}

// What the reading starts from: every value unlike the file's.
OpzioniRilette prima() {
    OpzioniRilette o;
    Impostazioni& s = o.impostazioni;
    s.PercorsoSupaplex = "/prima/SUPA.EXE";
    s.EstensioniSPFix = s.AccessoTotale = s.ModalitaDebug = false;
    s.Giocatore = "7";
    s.Velocita = 3;
    s.LarghezzaPennello = 9;
    s.AltezzaPennello = 8;
    o.chkSPFix = false;
    o.CartellaSupaplex = "/prima/";
    return o;
}

// The values of Completo taken up to a point of the reading: 1 the path, 2 characters 9 to 15
// of the options, 3 the profile, 4 the speed, 5 the width, 6 the height.
OpzioniRilette lette(int fin) {
    // The steps add up: with fin 4 the path, flags, profile and speed come from the file, while
    // width 9 and height 8 remain from prima().
    OpzioniRilette o = prima();
    Impostazioni& s = o.impostazioni;
    if (fin >= 1) {
        s.PercorsoSupaplex = "/giochi/SPFIX63.EXE";
        o.CartellaSupaplex = "/giochi/";
    }
    if (fin >= 2)
        s.EstensioniSPFix = o.chkSPFix = s.AccessoTotale = s.ModalitaDebug = s.DemoVeloce =
            s.VelocitaAutomatica = s.SalvaPrimaDiAvviare = s.BordoModificabile = true;
    // The profile is the letter's place in the alphabet, kept as text: O is the 15th.
    if (fin >= 3) s.Giocatore = "15";
    if (fin >= 4) s.Velocita = 10;
    if (fin >= 5) s.LarghezzaPennello = 119;
    if (fin >= 6) s.AltezzaPennello = 47;
    return o;
}

}  // namespace

class TestRileggiOpzioni : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the lines, how far the reading gets and the message expected. The rows at the
    // limits fix the accepted ranges: speed 0 to 10, width 1 to 119, height 1 to 47. The lower
    // ends are accepted in valori_data.
    void rilettura_data() {
        QTest::addColumn<QStringList>("righe");  // empty: no file; {"/"}: a folder in its place
        QTest::addColumn<int>("fin");
        QTest::addColumn<QString>("errore");     // empty: read whole
        QTest::newRow("completo") << Completo << 6 << "";
        QTest::newRow("sette righe") << Completo.mid(0, 7) << 6 << "";
        QTest::newRow("chiavi non confrontate")
            << con(2, "Percorso=/giochi/SPFIX63.EXE", con(1, "[altro]")) << 6 << "";
        QTest::newRow("file mancante") << QStringList() << 0 << "*";
        QTest::newRow("cartella al suo posto") << QStringList{"/"} << 0 << "*";
        QTest::newRow("vuoto") << QStringList{""} << 0 << "Il file termina prima della riga 2.";
        QTest::newRow("cinque righe") << Completo.mid(0, 5) << 1 << "Il file termina prima della riga 6.";
        QTest::newRow("sei righe") << Completo.mid(0, 6) << 4 << "Il file termina prima della riga 7.";
        // The line ends at character 15, so all the flags are taken and only the profile letter is
        // missing.
        QTest::newRow("opzioni senza profilo") << con(6, "Opzioni=SSSSSSS") << 2 << "Valore non valido nella riga 6.";
        QTest::newRow("velocità 11") << con(6, "Opzioni=SSSSSSSO11") << 3 << "Valore non valido nella riga 6.";
        QTest::newRow("velocità -1") << con(6, "Opzioni=SSSSSSSO-1") << 3 << "Valore non valido nella riga 6.";
        QTest::newRow("larghezza 0") << con(7, "Pennello=000x47") << 4 << "Valore non valido nella riga 7.";
        QTest::newRow("larghezza 120") << con(7, "Pennello=120x47") << 4 << "Valore non valido nella riga 7.";
        QTest::newRow("pennello vuoto") << con(7, "Pennello=") << 4 << "Valore non valido nella riga 7.";
        // The width is stored before the height is examined, so 119 stays although the line is
        // refused.
        QTest::newRow("altezza 48") << con(7, "Pennello=119x48") << 5 << "Valore non valido nella riga 7.";
        QTest::newRow("altezza 0") << con(7, "Pennello=119x00") << 5 << "Valore non valido nella riga 7.";
    }
    void rilettura() {
        QFETCH(QStringList, righe);
        QFETCH(int, fin);
        QFETCH(QString, errore);
        QTemporaryDir cartella;
        const QString programma = cartella.path() + "/";
        const QString ini = programma + NomeConfigurazione;
        // A folder bearing the file's name exists but cannot be read as a file.
        if (righe == QStringList{"/"}) {
            QVERIFY(QDir(cartella.path()).mkdir(NomeConfigurazione));
        } else if (!righe.isEmpty()) {
            // A list holding one empty string stands for a file of zero bytes, not for a file with
            // one blank line.
            scrivi(ini, righe == QStringList{""} ? QByteArray() : testoIni(righe));
        }
        // Kept to show afterwards that the reading leaves the file's bytes as they were.
        const QByteArray primaDellaLettura = leggi(ini);

        OpzioniRilette o = prima();
        QString motivo;
        QCOMPARE(rileggiOpzioni(programma, o, motivo), errore.isEmpty());
        // "*" accepts any message that is not empty, since no fixed wording is expected when the
        // file cannot be read.
        if (errore == "*") QVERIFY(!motivo.isEmpty());
        else if (!errore.isEmpty()) QCOMPARE(motivo, errore);
        // Compared after failures too, because the values taken before the fault must stay.
        const OpzioniRilette atteso = lette(fin);
        QCOMPARE(o.impostazioni, atteso.impostazioni);
        QCOMPARE(o.chkSPFix, atteso.chkSPFix);
        QCOMPARE(o.CartellaSupaplex, atteso.CartellaSupaplex);
        QCOMPARE(leggi(ini), primaDellaLettura);  // nothing written
        // Reading a missing file must not create it.
        QCOMPARE(QFileInfo::exists(ini), !righe.isEmpty());
    }

    // Lines 6 and 7 are read by position, without the start-up checks.
    void valori_data() {
        QTest::addColumn<QString>("opzioni");
        QTest::addColumn<QString>("pennello");
        QTest::addColumn<QString>("bandiere");  // SPFix, access, debug, fast demos, auto speed, save, border
        QTest::addColumn<QString>("giocatore");
        QTest::addColumn<int>("velocita");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::newRow("spento") << "Opzioni=NNNNNNNA00" << "Pennello=001x01" << "0000000" << "1" << 0 << 1 << 1;
        QTest::newRow("alterni") << "Opzioni=SNSNSNST05" << "Pennello=060x20" << "1010101" << "20" << 5 << 60 << 20;
        // Only a capital S switches a flag on, so "sSsSsSs" gives 0101010.
        QTest::newRow("minuscole non contano") << "Opzioni=sSsSsSsA00" << "Pennello=001x01" << "0101010" << "1" << 0 << 1 << 1;
        // The letter is not limited to T: U is simply the 21st.
        QTest::newRow("profilo oltre T") << "Opzioni=SSSNNNNU00" << "Pennello=001x01" << "1110000" << "21" << 0 << 1 << 1;
        // The number is the character code less 64: '0' is 48, which gives -16.
        QTest::newRow("profilo prima di A") << "Opzioni=SSSNNNN000" << "Pennello=001x01" << "1110000" << "-16" << 0 << 1 << 1;
        // The speed is the last two characters of the line, here "07", and not the "00" right
        // after the letter.
        QTest::newRow("velocità dagli ultimi due") << "Opzioni=SSSNNNNA00XX07" << "Pennello=001x01" << "1110000" << "1" << 7 << 1 << 1;
        // Here the last two characters are "NA", which hold no number and count as 0.
        QTest::newRow("velocità senza cifre") << "Opzioni=SSSNNNNA" << "Pennello=001x01" << "1110000" << "1" << 0 << 1 << 1;
        QTest::newRow("pennello a metà") << "Opzioni=SSSNNNNA00" << "Pennello=7.5x2.5" << "1110000" << "1" << 0 << 7 << 1;
        // The separator is skipped by position, so a capital X serves as well.
        QTest::newRow("pennello con X") << "Opzioni=SSSNNNNA00" << "Pennello=012X05" << "1110000" << "1" << 0 << 12 << 5;
    }
    void valori() {
        QFETCH(QString, opzioni);
        QFETCH(QString, pennello);
        QFETCH(QString, bandiere);
        QFETCH(QString, giocatore);
        QFETCH(int, velocita);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QTemporaryDir cartella;
        scrivi(cartella.path() + "/Vornel.ini", testoIni(con(7, pennello, con(6, opzioni))));
        OpzioniRilette o = prima();
        QString motivo;
        QVERIFY2(rileggiOpzioni(cartella.path() + "/", o, motivo), qPrintable(motivo));
        const Impostazioni& s = o.impostazioni;
        QString lette;
        // The order must match the digits of the bandiere column. The string built here hides the
        // function lette() within this method.
        for (bool b : {s.EstensioniSPFix, s.AccessoTotale, s.ModalitaDebug, s.DemoVeloce, s.VelocitaAutomatica,
                       s.SalvaPrimaDiAvviare, s.BordoModificabile})
            lette += b ? '1' : '0';
        QCOMPARE(lette, bandiere);
        // chkSPFix must follow the flag just read, whichever value it has.
        QCOMPARE(o.chkSPFix, s.EstensioniSPFix);
        QCOMPARE(s.Giocatore, giocatore);
        QCOMPARE(s.Velocita, velocita);
        QCOMPARE(s.LarghezzaPennello, larghezza);
        QCOMPARE(s.AltezzaPennello, altezza);
    }

    void configurazioneDelloStato() {
        Stato stato;
        stato.impostazioni.PercorsoSupaplex = "/giochi/SUPAPLEX.EXE";
        stato.impostazioni.LarghezzaPennello = 33;
        stato.raccolta.FileLivelli = "/a/LEVELS.DAT";
        // Entry 1 shows the path as it was when it became current: the file written is FileLivelli.
        stato.recenti.voci = {"/A/LEVELS.DAT", "/b/LEVELS.D01", "/c/LEVELS.D02"};
        // The second and third recent entries become FileLivelli2 and FileLivelli3. The window
        // position is passed on as given, even when negative.
        const Configurazione c = configurazioneDi(stato, -45, 600);
        QCOMPARE(c.impostazioni, stato.impostazioni);
        QCOMPARE(c.FileLivelli, QStringLiteral("/a/LEVELS.DAT"));
        QCOMPARE(c.FileLivelli2, QStringLiteral("/b/LEVELS.D01"));
        QCOMPARE(c.FileLivelli3, QStringLiteral("/c/LEVELS.D02"));
        QCOMPARE(c.FormX, -45.0);
        QCOMPARE(c.FormY, 600.0);
    }
};

QTEST_MAIN(TestRileggiOpzioni)
#include "tst_rileggiopzioni.moc"
