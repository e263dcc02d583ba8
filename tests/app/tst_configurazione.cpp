#include "Fifo.h"
#include "FileDiProva.h"
#include "app/Configurazione.h"
#include "levels/Livello.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vornel;

// Needed so that a Configurazione can be a column of a test table, which stores its values as
// QVariant. The macro specializes a Qt template and therefore stands outside any namespace.
Q_DECLARE_METATYPE(vornel::Configurazione)

namespace {

// The order is part of the format: the reader expects each key on its own line number. Line n of
// the file is element n - 1 here.
const QStringList RighePredefinite = {
    "[Vornel]", "Supaplex=", "Levels1=", "Levels2=", "Levels3=",
    "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=000"};

// The same ten lines written out as bytes, so comparisons with this constant do not depend on
// unisci().
const QByteArray FilePredefinito =
    "[Vornel]\r\nSupaplex=\r\nLevels1=\r\nLevels2=\r\nLevels3=\r\nOpzioni=SSSNNNNA00\r\n"
    "Pennello=001x01\r\nFormX=30\r\nFormY=405\r\n#=000\r\n";

// The last line gets a line end too. Text is encoded with the locale's 8-bit encoding, which
// matters for the accented paths used below.
QByteArray unisci(const QStringList& righe, const char* fine = "\r\n") {
    QByteArray testo;
    for (const QString& r : righe) testo += r.toLocal8Bit() + fine;
    return testo;
}

// The default lines with line `numero` (1-based) replaced; an empty QString drops it and the rest.
QByteArray conRiga(int numero, const QString& riga, const QString& levels1 = QString()) {
    QStringList righe = RighePredefinite;
    if (!levels1.isEmpty()) righe[2] = "Levels1=" + levels1;
    if (riga.isNull())
        righe = righe.mid(0, numero - 1);
    else
        righe[numero - 1] = riga;
    return unisci(righe);
}

// Compares field by field, so a field added to Configurazione has to be added here or its
// differences go unnoticed. A failed QCOMPARE returns from this helper only: the test is marked as
// failed, but its remaining lines still run.
void confronta(const Configurazione& c, const Configurazione& atteso) {
    const Impostazioni& s = c.impostazioni;
    const Impostazioni& a = atteso.impostazioni;
    QCOMPARE(s.PercorsoSupaplex, a.PercorsoSupaplex);
    QCOMPARE(s.EstensioniSPFix, a.EstensioniSPFix);
    QCOMPARE(s.AccessoTotale, a.AccessoTotale);
    QCOMPARE(s.ModalitaDebug, a.ModalitaDebug);
    QCOMPARE(s.DemoVeloce, a.DemoVeloce);
    QCOMPARE(s.VelocitaAutomatica, a.VelocitaAutomatica);
    QCOMPARE(s.SalvaPrimaDiAvviare, a.SalvaPrimaDiAvviare);
    QCOMPARE(s.BordoModificabile, a.BordoModificabile);
    QCOMPARE(s.Giocatore, a.Giocatore);
    QCOMPARE(s.Velocita, a.Velocita);
    QCOMPARE(s.LarghezzaPennello, a.LarghezzaPennello);
    QCOMPARE(s.AltezzaPennello, a.AltezzaPennello);
    QCOMPARE(c.FileLivelli, atteso.FileLivelli);
    QCOMPARE(c.FileLivelli2, atteso.FileLivelli2);
    QCOMPARE(c.FileLivelli3, atteso.FileLivelli3);
    QCOMPARE(c.FormX, atteso.FormX);
    QCOMPARE(c.FormY, atteso.FormY);
    QCOMPARE(c.LivelloIniziale, atteso.LivelloIniziale);
}

// All seven flags are the opposite of their defaults, and profile, speed and brush are at their
// upper limits of 20, 10 and 119 x 47. The level file paths stay empty, because the reader would
// probe them on disk.
Configurazione personalizzata() {
    Configurazione c;
    Impostazioni& s = c.impostazioni;
    s.PercorsoSupaplex = QString::fromUtf8("/giochi/città/SPFIX63.EXE");
    s.EstensioniSPFix = false;
    s.AccessoTotale = false;
    s.ModalitaDebug = false;
    s.DemoVeloce = true;
    s.VelocitaAutomatica = true;
    s.SalvaPrimaDiAvviare = true;
    s.BordoModificabile = true;
    s.Giocatore = "20";
    s.Velocita = 10;
    s.LarghezzaPennello = 119;
    s.AltezzaPennello = 47;
    c.FormX = -150;
    c.FormY = 12;
    c.LivelloIniziale = "042";
    return c;
}

}  // namespace

// The folder and its path are shared by the slots but replaced by init() before every row, so a
// probe that deletes a file cannot affect the next one.
class TestConfigurazione : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Paths are built by plain concatenation, which works only with the final slash.
    QString cartella;  // ends with "/"

    // Creates one file for each result of the probe: right length, one byte short, one byte long,
    // empty, and three things that are not regular files. "manca.dat" is deliberately not created,
    // since the tests use it as the missing file.
    void preparaFileLivelli() {
        scrivi(cartella + "buono.dat", QByteArray(DimensioneFileLivelli, 'x'));
        scrivi(cartella + "corto.dat", QByteArray(DimensioneFileLivelli - 1, 'x'));
        scrivi(cartella + "lungo.dat", QByteArray(DimensioneFileLivelli + 1, 'x'));
        scrivi(cartella + "vuoto.dat", QByteArray());
        QDir(cartella).mkdir("cartella.dat");
        // The first argument is the target and the second the name of the link.
        QFile::link("/dev/null", cartella + "nullo.dat");  // length 0, but not a file to delete
        creaFifo(cartella + "fifo.dat");
    }

private slots:
    void init() {
        // Assigning the new folder destroys the previous QTemporaryDir, which removes its contents
        // from disk.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        cartella = dir->path() + "/";
        preparaFileLivelli();
    }

    void malformato_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("messaggioLevels1");

        QTest::newRow("vuoto") << QByteArray() << false;
        QTest::newRow("9 righe") << conRiga(10, QString()) << false;
        QTest::newRow("3 righe") << conRiga(4, QString()) << false;
        QTest::newRow("intestazione minuscola") << conRiga(1, "[vornel]") << false;
        QTest::newRow("intestazione con blank") << conRiga(1, "[Vornel] ") << false;
        QTest::newRow("chiave Supaplex minuscola") << conRiga(2, "supaplex=") << false;
        QTest::newRow("chiave Levels1") << conRiga(3, "Levels1 =") << false;
        QTest::newRow("chiave Levels2") << conRiga(4, "Levels=") << false;
        QTest::newRow("chiave Levels3") << conRiga(5, "levels3=") << false;
        QTest::newRow("opzione s minuscola") << conRiga(6, "Opzioni=SSsNNNNA00") << false;
        QTest::newRow("opzione X") << conRiga(6, "Opzioni=SSSNNNXA00") << false;
        QTest::newRow("opzioni 17 caratteri") << conRiga(6, "Opzioni=SSSNNNNA0") << false;
        QTest::newRow("opzioni 19 caratteri") << conRiga(6, "Opzioni=SSSNNNNA000") << false;
        QTest::newRow("chiave Opzioni") << conRiga(6, "Opzione=SSSNNNNA00") << false;
        QTest::newRow("profilo 0 (@)") << conRiga(6, "Opzioni=SSSNNNN@00") << false;
        // Profiles are coded as letters, from A for 1 to T for 20, so U would be 21.
        QTest::newRow("profilo 21 (U)") << conRiga(6, "Opzioni=SSSNNNNU00") << false;
        QTest::newRow("profilo minuscolo") << conRiga(6, "Opzioni=SSSNNNNa00") << false;
        QTest::newRow("velocita 11") << conRiga(6, "Opzioni=SSSNNNNA11") << false;
        QTest::newRow("velocita -1") << conRiga(6, "Opzioni=SSSNNNNA-1") << false;
        QTest::newRow("larghezza 0") << conRiga(7, "Pennello=000x01") << false;
        QTest::newRow("larghezza 120") << conRiga(7, "Pennello=120x01") << false;
        QTest::newRow("larghezza non numerica") << conRiga(7, "Pennello=abcx01") << false;
        QTest::newRow("larghezza negativa") << conRiga(7, "Pennello=-05x01") << false;
        // The width is turned into a position counted down from 119 and then rounded: 119 - 0.4 =
        // 118.6 becomes 119, which is width 0 and out of range. The smallest valid width, 1, is
        // position 118.
        QTest::newRow("larghezza 0.4 (posizione 119)") << conRiga(7, "Pennello=0.4x01") << false;
        QTest::newRow("altezza 0") << conRiga(7, "Pennello=001x00") << false;
        QTest::newRow("altezza 48") << conRiga(7, "Pennello=001x48") << false;
        QTest::newRow("altezza negativa") << conRiga(7, "Pennello=001x-1") << false;
        QTest::newRow("X maiuscola") << conRiga(7, "Pennello=001X01") << false;
        // The line must have exactly 15 characters, so a third digit in the height is refused even
        // though its value would be 1.
        QTest::newRow("pennello 16 caratteri") << conRiga(7, "Pennello=001x001") << false;
        QTest::newRow("chiave Pennello") << conRiga(7, "pennello=001x01") << false;
        QTest::newRow("chiave FormX") << conRiga(8, "Formx=30") << false;
        QTest::newRow("chiave FormY") << conRiga(9, "FormX=405") << false;
        QTest::newRow("livello 2 cifre") << conRiga(10, "#=00") << false;
        QTest::newRow("livello 4 cifre") << conRiga(10, "#=0000") << false;
        QTest::newRow("chiave livello") << conRiga(10, "N=000") << false;

        // The "@" stands for the test folder, whose path is not known yet: Qt Test builds this
        // table before init() creates the folder.
        const QString corto = "@corto.dat";
        QTest::newRow("Levels1 corrotto, poi Supaplex errato")
            << conRiga(2, "Supaplex", corto) << false;
        QTest::newRow("Levels1 corrotto, poi opzioni errate")
            << conRiga(6, "Opzioni=SSSNNNNZ00", corto) << true;
        QTest::newRow("Levels1 corrotto, poi manca la riga 10")
            << conRiga(10, QString(), corto) << true;
    }
    void malformato() {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, messaggioLevels1);
        contenuto.replace("@", cartella.toLocal8Bit());
        const QString ini = cartella + "Vornel.ini";
        scrivi(ini, contenuto);

        Configurazione c;
        const LetturaConfigurazione esito = leggiConfigurazione(cartella, c);
        QCOMPARE(esito.esito, LetturaConfigurazione::Esito::Corrotto);
        QCOMPARE(esito.levels1Corrotto,
                 messaggioLevels1 ? "File " + cartella + "corto.dat Corrotto." : QString());
        // A corrupt configuration is left as it was, byte for byte, and not replaced by the
        // default.
        QCOMPARE(leggi(ini), contenuto);
    }

    // Files that must be accepted, with the values expected from them. The default text has to
    // give the same values as a default-constructed Configurazione.
    void letto_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<Configurazione>("atteso");

        QTest::newRow("predefinito") << FilePredefinito << Configurazione{};
        QTest::newRow("solo LF") << unisci(RighePredefinite, "\n") << Configurazione{};
        // Removes the final CR and LF, so the last line ends with the file.
        QTest::newRow("ultima riga senza a capo") << FilePredefinito.chopped(2) << Configurazione{};
        // Lines after the tenth are ignored, whatever they contain.
        QTest::newRow("12 righe")
            << unisci(RighePredefinite + QStringList{"[Altro]", "Chiave=1"}) << Configurazione{};

        // T is the twentieth letter and gives profile "20". FormY is read from the leading number
        // of "12abc", so it becomes 12.
        QTest::newRow("valori")
            << unisci({"[Vornel]", QString::fromUtf8("Supaplex=/giochi/città/SPFIX63.EXE"),
                       "Levels1=", "Levels2=", "Levels3=", "Opzioni=NNNSSSST10",
                       "Pennello=119x47", "FormX=-150", "FormY=12abc", "#=042"})
            << personalizzata();

        // With "valori", every two of the seven flags differ in at least one row.
        Configurazione alterne;
        Impostazioni& a = alterne.impostazioni;
        a.EstensioniSPFix = true;
        a.AccessoTotale = false;
        a.ModalitaDebug = true;
        a.DemoVeloce = false;
        a.VelocitaAutomatica = true;
        a.SalvaPrimaDiAvviare = false;
        a.BordoModificabile = true;
        a.Giocatore = "7";
        a.Velocita = 5;
        // G is the seventh letter, hence profile "7", and the two digits after it are the speed.
        QTest::newRow("opzioni SNSNSNS") << conRiga(6, "Opzioni=SNSNSNSG05") << alterne;

        Configurazione coppie;
        Impostazioni& b = coppie.impostazioni;
        b.EstensioniSPFix = false;
        b.AccessoTotale = true;
        b.ModalitaDebug = true;
        b.DemoVeloce = false;
        b.VelocitaAutomatica = false;
        b.SalvaPrimaDiAvviare = true;
        b.BordoModificabile = true;
        b.Giocatore = "1";
        b.Velocita = 0;  // 0.5, halves to even
        QTest::newRow("opzioni NSSNNSS, velocita .5") << conRiga(6, "Opzioni=NSSNNSSA.5") << coppie;

        Configurazione arrotondato;  // positions 116.5 -> 116 and 46.5 -> 46, halves to even
        // Width and height are derived from the rounded positions: 119 - 116 = 3 and 47 - 46 = 1.
        arrotondato.impostazioni.LarghezzaPennello = 3;
        arrotondato.impostazioni.AltezzaPennello = 1;
        QTest::newRow("pennello 2.5 x .5") << conRiga(7, "Pennello=2.5x.5") << arrotondato;

        Configurazione pennello;
        pennello.impostazioni.LarghezzaPennello = 48;
        pennello.impostazioni.AltezzaPennello = 9;
        QTest::newRow("pennello 048 x 09") << conRiga(7, "Pennello=048x09") << pennello;

        Configurazione posizione;
        // A leading blank and an exponent are accepted, and an empty FormY gives 0. The level
        // number is kept as text without being checked, so "abc" passes as long as it has three
        // characters.
        posizione.FormX = 1.5e2;
        posizione.FormY = 0;
        posizione.LivelloIniziale = "abc";
        QTest::newRow("posizione e livello non numerici")
            << unisci(RighePredefinite.mid(0, 7) + QStringList{"FormX= 1.5e2", "FormY=", "#=abc"})
            << posizione;

        Configurazione limitata;  // beyond what the writer can write back: held at the limit
        // Positions are clamped to a thousand million either way, unlike brush or speed, where a
        // value out of range makes the file corrupt.
        limitata.FormX = 1.0e9;
        limitata.FormY = -1.0e9;
        QTest::newRow("posizione oltre il limite")
            << unisci(RighePredefinite.mid(0, 7) +
                      QStringList{"FormX=1.7976931348623157e308", "FormY=-1.7976931348623157e308", "#=000"})
            << limitata;
        Configurazione alLimite;
        // A value exactly at the limit, or just inside it with a fraction, has to come through
        // unchanged.
        alLimite.FormX = -1.0e9;
        alLimite.FormY = 999999999.5;
        QTest::newRow("posizione al limite")
            << unisci(RighePredefinite.mid(0, 7) + QStringList{"FormX=-1000000000", "FormY=999999999.5", "#=000"})
            << alLimite;
    }
    void letto() {
        QFETCH(QByteArray, contenuto);
        QFETCH(Configurazione, atteso);
        const QString ini = cartella + "Vornel.ini";
        scrivi(ini, contenuto);

        Configurazione c;
        const LetturaConfigurazione esito = leggiConfigurazione(cartella, c);
        QCOMPARE(esito.esito, LetturaConfigurazione::Esito::Letto);
        QVERIFY(esito.levels1Corrotto.isEmpty());
        confronta(c, atteso);
        QCOMPARE(leggi(ini), contenuto);
    }

    // Each row puts one path in one of the three level lines and says whether the reader keeps it
    // and whether the file is still there afterwards.
    void sonda_data() {
        QTest::addColumn<int>("riga");  // 3, 4 or 5: Levels1, Levels2, Levels3
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("tenuto");
        QTest::addColumn<bool>("esisteDopo");

        QTest::newRow("Levels1 buono") << 3 << "buono.dat" << true << true;
        QTest::newRow("Levels1 170495 byte") << 3 << "corto.dat" << false << true;
        // An empty regular file is dropped and also deleted from disk, while a file of any other
        // wrong length is only dropped.
        QTest::newRow("Levels1 vuoto") << 3 << "vuoto.dat" << false << false;
        // The file does not exist beforehand, so the last column checks that the probe does not
        // create it.
        QTest::newRow("Levels1 mancante") << 3 << "manca.dat" << false << false;
        QTest::newRow("Levels2 buono") << 4 << "buono.dat" << true << true;
        QTest::newRow("Levels2 170495 byte") << 4 << "corto.dat" << false << true;
        QTest::newRow("Levels2 170497 byte") << 4 << "lungo.dat" << false << true;
        QTest::newRow("Levels2 vuoto") << 4 << "vuoto.dat" << false << false;
        QTest::newRow("Levels2 cartella") << 4 << "cartella.dat" << false << true;
        // Reached through the link, the device also has length 0, but it is not a regular file and
        // must survive the probe.
        QTest::newRow("Levels2 dispositivo") << 4 << "nullo.dat" << false << true;
        QTest::newRow("Levels1 FIFO senza scrittore") << 3 << "fifo.dat" << false << true;
        QTest::newRow("Levels3 FIFO senza scrittore") << 5 << "fifo.dat" << false << true;
        QTest::newRow("Levels3 mancante") << 5 << "manca.dat" << false << false;
        QTest::newRow("Levels3 vuoto") << 5 << "vuoto.dat" << false << false;
    }
    void sonda() {
        QFETCH(int, riga);
        QFETCH(QString, nome);
        QFETCH(bool, tenuto);
        QFETCH(bool, esisteDopo);
        const QString percorso = cartella + nome;
        const QStringList chiavi = {"Levels1=", "Levels2=", "Levels3="};
        scrivi(cartella + "Vornel.ini", conRiga(riga, chiavi[riga - 3] + percorso));

        Configurazione c;
        LetturaConfigurazione esito;
        // Opening the FIFO for reading could block for ever, so the reader runs inside the helper,
        // whose result tells whether the call returned by itself.
        QVERIFY(ritornaDaSola(cartella + "fifo.dat", [&] { esito = leggiConfigurazione(cartella, c); }));
        // A refused level file does not make the configuration corrupt: the other values are still
        // read.
        QCOMPARE(esito.esito, LetturaConfigurazione::Esito::Letto);
        const QString letto[] = {c.FileLivelli, c.FileLivelli2, c.FileLivelli3};
        // Only the field of the probed line may hold the path, and only if the file was kept. The
        // other two must stay empty.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(letto[i], i == riga - 3 && tenuto ? percorso : QString());
        // A refused file is reported only for Levels1; in Levels2 and Levels3 it is dropped
        // without a message.
        const bool messaggio = riga == 3 && !tenuto;
        QCOMPARE(esito.levels1Corrotto,
                 messaggio ? "File " + percorso + " Corrotto." : QString());
        QCOMPARE(QFileInfo::exists(percorso), esisteDopo);
    }

    void fileVuotoCancellatoAncheSeLaRigaDopoECorrotta() {
        scrivi(cartella + "Vornel.ini", conRiga(6, "Opzioni=", "@vuoto.dat")
                                            .replace("@", cartella.toLocal8Bit()));
        Configurazione c;
        QCOMPARE(leggiConfigurazione(cartella, c).esito, LetturaConfigurazione::Esito::Corrotto);
        QVERIFY(!QFileInfo::exists(cartella + "vuoto.dat"));
    }

    void fileMancanteScriveIlPredefinito() {
        // Starting from values that differ from the defaults shows that the reader writes the
        // default file without loading it into the caller's object.
        Configurazione c = personalizzata();  // what the caller already holds stays
        const LetturaConfigurazione esito = leggiConfigurazione(cartella, c);
        QCOMPARE(esito.esito, LetturaConfigurazione::Esito::Predefinito);
        QVERIFY(esito.levels1Corrotto.isEmpty());
        confronta(c, personalizzata());
        QCOMPARE(leggi(cartella + "Vornel.ini"), FilePredefinito);
        // The trailing wildcard also matches a temporary file named after the configuration, so a
        // count of 1 means that none was left behind.
        QCOMPARE(QDir(cartella).entryList({"Vornel.ini*"}, QDir::Files | QDir::Hidden).size(), 1);
    }

    void creazioneImpossibile_data() {
        QTest::addColumn<QString>("sottocartella");
        QTest::addColumn<bool>("iniECartella");
        // The path leads through a regular file, so Vornel.ini can be neither read nor created
        // there.
        QTest::newRow("cartella che e' un file") << "unfile/" << false;
        QTest::newRow("Vornel.ini e' una cartella") << "" << true;
    }
    void creazioneImpossibile() {
        QFETCH(QString, sottocartella);
        QFETCH(bool, iniECartella);
        scrivi(cartella + "unfile", "x");
        if (iniECartella) QVERIFY(QDir(cartella).mkdir("Vornel.ini"));

        Configurazione c;
        const LetturaConfigurazione esito = leggiConfigurazione(cartella + sottocartella, c);
        // A folder under the name is no file to read: the reader stops there and creates nothing.
        QCOMPARE(esito.esito, iniECartella ? LetturaConfigurazione::Esito::Corrotto
                                           : LetturaConfigurazione::Esito::ErroreCreazione);
        // The system's error text is filled in only when creation was attempted and failed.
        QCOMPARE(esito.errore.isEmpty(), iniECartella);
        confronta(c, Configurazione{});
        QCOMPARE(leggi(cartella + "unfile"), QByteArray("x"));
        QCOMPARE(QFileInfo(cartella + "Vornel.ini").isDir(), iniECartella);

        QString errore;
        // The writer fails in both rows, since it cannot replace a folder either, and it must
        // supply an error text for the message built below.
        QVERIFY(!scriviConfigurazione(cartella + sottocartella, c, -1, errore));
        QVERIFY(!errore.isEmpty());
        QCOMPARE(testoImpossibileCreareConfigurazione(errore),
                 "Impossibile Creare Vornel.ini (File di Configurazione):\r\r" + errore);
    }

    // The level number comes from the index passed to the writer, plus one: 41 gives "#=042", 110
    // gives "#=111" and -1 gives "#=000".
    void scrittore_data() {
        QTest::addColumn<Configurazione>("c");
        QTest::addColumn<int>("livelloCorrente");
        QTest::addColumn<QByteArray>("atteso");

        QTest::newRow("predefinito") << Configurazione{} << -1 << FilePredefinito;

        Configurazione p = personalizzata();
        p.FileLivelli = "/a/LEVELS.DAT";
        p.FileLivelli2 = "/b/levels.d01";
        p.FormY = 0;
        QTest::newRow("valori e posizione negativa")
            << p << 41
            << unisci({"[Vornel]", QString::fromUtf8("Supaplex=/giochi/città/SPFIX63.EXE"),
                       "Levels1=/a/LEVELS.DAT", "Levels2=/b/levels.d01", "Levels3=",
                       "Opzioni=NNNSSSST10", "Pennello=119x47", "FormX=-150", "FormY=0",
                       "#=042"});

        Configurazione q;
        // Profile 2 is written as the letter B.
        q.impostazioni.Giocatore = "2.5";  // halves to even: profile 2
        q.impostazioni.Velocita = 7;
        q.impostazioni.LarghezzaPennello = 5;
        q.impostazioni.AltezzaPennello = 3;
        q.FormX = 12.5;
        // Written as plain digits with no exponent, while the fraction of FormX is kept.
        q.FormY = 45000;
        q.LivelloIniziale = "Basta!";  // not written: the level shown is
        QTest::newRow("profilo 2.5, posizione frazionaria, livello 111")
            << q << 110
            << unisci({"[Vornel]", "Supaplex=", "Levels1=", "Levels2=", "Levels3=",
                       "Opzioni=SSSNNNNB07", "Pennello=005x03", "FormX=12.5", "FormY=45000",
                       "#=111"});

        Configurazione r;
        // Half-way values go to the even neighbour, so this one rises to 4 and is written as D,
        // whereas 2.5 above falls to 2.
        r.impostazioni.Giocatore = "3.5";
        // The list is copied first because replaceInStrings() changes the list it is called on,
        // and the constant must stay intact.
        QTest::newRow("profilo 3.5") << r << 0 << unisci(QStringList(RighePredefinite)
                                                            .replaceInStrings("A00", "D00")
                                                            .replaceInStrings("#=000", "#=001"));
    }
    void scrittore() {
        QFETCH(Configurazione, c);
        QFETCH(int, livelloCorrente);
        QFETCH(QByteArray, atteso);
        QCOMPARE(testoConfigurazione(c, livelloCorrente), atteso);

        // An existing file is put in place first, so this also checks that its old contents are
        // replaced entirely.
        scrivi(cartella + "Vornel.ini", "vecchio");
        QString errore;
        QVERIFY(scriviConfigurazione(cartella, c, livelloCorrente, errore));
        QCOMPARE(leggi(cartella + "Vornel.ini"), atteso);
    }

    // A position too large to read back is written as the limit it was read as, and reads back.
    void posizioneEnormeRiletta() {
        scrivi(cartella + "Vornel.ini",
               unisci(RighePredefinite.mid(0, 7) +
                      QStringList{"FormX=1.7976931348623157e308", "FormY=-1.7976931348623157e308", "#=000"}));
        Configurazione letta;
        QCOMPARE(leggiConfigurazione(cartella, letta).esito, LetturaConfigurazione::Esito::Letto);
        QString errore;
        QVERIFY(scriviConfigurazione(cartella, letta, -1, errore));
        // The limit is written out in full digits, so the same number is read back on the next
        // start.
        QCOMPARE(leggi(cartella + "Vornel.ini"),
                 unisci(RighePredefinite.mid(0, 7) + QStringList{"FormX=1000000000", "FormY=-1000000000", "#=000"}));
        Configurazione riletta;
        QCOMPARE(leggiConfigurazione(cartella, riletta).esito, LetturaConfigurazione::Esito::Letto);
        confronta(riletta, letta);
    }

    // Level index 41 is written as "042", the text already in LivelloIniziale, so the object read
    // back can equal the original in every field.
    void scrittoPoiRiletto() {
        Configurazione c = personalizzata();
        // The path must name a file of the right length, or the probe would drop it during the
        // reading and the comparison would fail.
        c.FileLivelli = cartella + "buono.dat";
        QString errore;
        QVERIFY(scriviConfigurazione(cartella, c, 41, errore));
        Configurazione letto;
        QCOMPARE(leggiConfigurazione(cartella, letto).esito, LetturaConfigurazione::Esito::Letto);
        confronta(letto, c);
    }
};

// Reading and writing the configuration needs no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestConfigurazione)
#include "tst_configurazione.moc"
