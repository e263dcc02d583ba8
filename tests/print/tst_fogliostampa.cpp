/*
 * Checks, with no window, the texts of the print sheet and the title given to the print. Each test
 * starts from a blank level, changes only what it is about, makes it the current level of a
 * collection through conCorrente and compares the result of testiFoglio or titoloStampa with the
 * exact text. The _data slots fill the tables that Qt Test feeds row by row to the slot of the
 * same name, so column names and types must match the QFETCH lines there.
 */
#include "print/FoglioStampa.h"

#include <QTest>

using namespace vornel;

namespace {

// The blank level with `infotroni` infotrons from the first cell on and `elettroni` electrons
// from the last one back: the border cells count too.
Livello conOggetti(int infotroni, int elettroni) {
    Livello l = LivelloVuoto();
    for (int i = 0; i < infotroni; ++i) l.scriviCella(i, 4);
    // Electrons go in second: if the two runs ever met, they would replace infotrons and the
    // totals would no longer match the arguments.
    for (int i = 0; i < elettroni; ++i) l.scriviCella(NumeroCelle - 1 - i, 24);
    return l;
}

// `indice` counts from 0, while the printed number counts from 1: 41 is printed as 042.
RaccoltaLivelli conCorrente(const Livello& l, int indice) {
    RaccoltaLivelli r;
    r.Livelli[std::size_t(indice)] = l;
    r.LivelloCorrente = indice;
    return r;
}

}  // namespace

class TestFoglioStampa : public QObject {
    Q_OBJECT
private slots:
    void fatti_data() {
        QTest::addColumn<int>("infotroni");
        QTest::addColumn<int>("elettroni");
        QTest::addColumn<QList<int>>("voci");
        QTest::addColumn<int>("numeroPorte");
        QTest::addColumn<QString>("infotroniNec");
        QTest::addColumn<QStringList>("attesi");  // lblGPorte, lblAGPorte, lblInfoTot, lblEleTot, lblInfoNec

        // `nec` brings its own leading space, because nothing separates it from the colon here.
        // That is why a typed " 7" is expected with two spaces.
        auto attesi = [](int g, int ag, int info, int ele, const QString& nec) {
            return QStringList{QStringLiteral("Porte Gravitazionali: %1").arg(g),
                               QStringLiteral("Porte ANTIgravitazionali: %1").arg(ag),
                               QStringLiteral("Infotroni Totali Presenti: %1").arg(info),
                               QStringLiteral("Elettroni Totali Presenti: %1").arg(ele),
                               QStringLiteral("Infotroni Necessari per Uscire:") + nec};
        };
        QTest::newRow("nessuna voce, campo vuoto")
            << 0 << 0 << QList<int>{} << 0 << "Tutti" << attesi(0, 0, 0, 0, " 0");
        // The total is the full count, but the number needed wraps as a byte does: 300 - 256 = 44.
        QTest::newRow("Tutti con 300 infotroni")
            << 300 << 0 << QList<int>{} << 0 << "Tutti" << attesi(0, 0, 300, 0, " 44");
        QTest::newRow("30 necessari") << 300 << 0 << QList<int>{} << 0 << "30" << attesi(0, 0, 300, 0, " 30");
        QTest::newRow("valore digitato e non memorizzato")
            << 12 << 3 << QList<int>{} << 0 << "50abc" << attesi(0, 0, 12, 3, " 50abc");
        QTest::newRow("valore digitato con un blank")
            << 12 << 0 << QList<int>{} << 0 << " 7" << attesi(0, 0, 12, 0, "  7");
        // A typed 0 stands for all the infotrons present, here 12, and so does text with no number
        // in it.
        QTest::newRow("0 digitato") << 12 << 0 << QList<int>{} << 0 << "0" << attesi(0, 0, 12, 0, " 12");
        QTest::newRow("testo senza numero")
            << 12 << 0 << QList<int>{} << 0 << "abc" << attesi(0, 0, 12, 0, " 12");
        // An empty box also takes the count of those present, and 256 wraps to exactly 0.
        QTest::newRow("casella vuota") << 256 << 0 << QList<int>{} << 0 << "" << attesi(0, 0, 256, 0, " 0");
        QTest::newRow("negativo") << 12 << 0 << QList<int>{} << 0 << "-5" << attesi(0, 0, 12, 0, " -5");
        // 0.4 is not zero, so it is printed as typed; cutting it to a whole number first would
        // give 12 instead.
        QTest::newRow("frazione") << 12 << 0 << QList<int>{} << 0 << "0.4" << attesi(0, 0, 12, 0, " 0.4");
        // The cells of these entries hold no port: each is counted by its bit 0 all the same.
        QTest::newRow("voci su celle senza porte")
            << 0 << 0 << QList<int>{2 * 100 + 1, 2 * 101, 2 * 102 + 1} << 3 << "Tutti"
            << attesi(2, 1, 0, 0, " 0");
        // With a count of 1 only the first entry, 201, is read: it is odd, so one gravity port.
        // 202 and 205 are left out.
        QTest::newRow("solo le voci in uso")
            << 0 << 0 << QList<int>{2 * 100 + 1, 2 * 101, 2 * 102 + 1} << 1 << "Tutti"
            << attesi(1, 0, 0, 0, " 0");
        // The count says 12 but reading ends with the tenth entry: nine odd values and 18 give 9
        // and 1.
        QTest::newRow("oltre le dieci voci")
            << 0 << 0 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 18} << 12 << "Tutti"
            << attesi(9, 1, 0, 0, " 0");
        QTest::newRow("numero di voci negativo")
            << 0 << 0 << QList<int>{1, 2} << -1 << "Tutti" << attesi(0, 0, 0, 0, " 0");
    }
    void fatti() {
        QFETCH(int, infotroni);
        QFETCH(int, elettroni);
        QFETCH(QList<int>, voci);
        QFETCH(int, numeroPorte);
        QFETCH(QString, infotroniNec);
        QFETCH(QStringList, attesi);
        ListaPorte porte;
        for (int k = 0; k < voci.size(); ++k) porte.Porte[std::size_t(k)] = voci[k];
        porte.NumeroPorte = numeroPorte;
        const TestiFoglio t =
            testiFoglio(conCorrente(conOggetti(infotroni, elettroni), 7), porte, false, infotroniNec);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separators between the macro's arguments.
        QCOMPARE((QStringList{t.lblGPorte, t.lblAGPorte, t.lblInfoTot, t.lblEleTot, t.lblInfoNec}), attesi);
    }

    // The name is the level list's text, "&" and all; the frame names the file, the box the gravity.
    void nomeFileEGravita() {
        Livello l = LivelloVuoto();
        const QByteArray titolo = "  A&B <b>\xe8</b>         ";
        // Checked before the copy, since a longer title would run over the bytes that follow the
        // field, and a shorter one would leave old bytes at its end.
        QCOMPARE(titolo.size(), offset::LunghezzaTitolo);
        std::copy(titolo.begin(), titolo.end(), l.byte.begin() + offset::Titolo);
        RaccoltaLivelli r = conCorrente(l, 41);
        r.FileLivelli = QStringLiteral("/casa/livelli & altro/LEVELS.D05");
        const TestiFoglio t = testiFoglio(r, ListaPorte{}, true, QStringLiteral("Tutti"));
        // The blanks at both ends stay, the tags are plain text, and byte e8 is read as Latin-1.
        QCOMPARE(t.lblNomeLivello, QString::fromLatin1("042 " + titolo));
        QCOMPARE(t.fraInformazioni, r.FileLivelli);
        QVERIFY(t.chkGravita);
        r.FileLivelli.clear();
        QCOMPARE(testiFoglio(r, ListaPorte{}, false, {}).fraInformazioni, QString());
        QVERIFY(!testiFoglio(r, ListaPorte{}, false, {}).chkGravita);
    }

    void titolo_data() {
        QTest::addColumn<QString>("fileLivelli");
        QTest::addColumn<bool>("senzaNome");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("il nome senza la cartella")
            << "/casa/gioco.1/LEVELS.DAT" << false << 6 << "Vornel - LEVELS.DAT - Livello 007";
        QTest::newRow("primo livello, minuscole")
            << "/casa/levels.d05" << false << 0 << "Vornel - levels.d05 - Livello 001";
        QTest::newRow("ultimo livello")
            << "/LEVELS.D99" << false << 110 << "Vornel - LEVELS.D99 - Livello 111";
        // The flag wins over the path, which is still set here and must not show in the title.
        QTest::newRow("senza nome, il file di prima ancora in memoria")
            << "/casa/LEVELS.DAT" << true << 41 << "Vornel - Senza Nome - Livello 042";
    }
    void titolo() {
        QFETCH(QString, fileLivelli);
        QFETCH(bool, senzaNome);
        QFETCH(int, indice);
        QFETCH(QString, atteso);
        RaccoltaLivelli r = conCorrente(LivelloVuoto(), indice);
        r.FileLivelli = fileLivelli;
        r.SenzaNome = senzaNome;
        QCOMPARE(titoloStampa(r), atteso);
    }
};

// Runs on a QCoreApplication alone, so the functions tested here must not come to need widgets or
// fonts.
QTEST_GUILESS_MAIN(TestFoglioStampa)
#include "tst_fogliostampa.moc"
