#include "Banco.h"
#include "ServerCups.h"
#include "ServerMuto.h"
#include "../editor/PorteDiProva.h"
#include "app/Lingua.h"
#include "editor/RegolaTessera.h"
#include "print/frmStampa.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;
using B = Platform::Buttons;
using I = Platform::Icon;

const QString Avviso = QStringLiteral(
    "Assicurarsi che la Stampante Predefinita Sia Correttamente Configurata\r"
    "nelle Impostazioni di Stampa del Sistema e che Sia Pronta per la Stampa.");
const QString Domanda = QStringLiteral(
    "Irregolarità Riscontrate nel Livello Corrente:\r\rNESSUNA Uscita Presente.\r\r\r"
    "Si Desidera Ancora Stampare il Livello Corrente?");
const QString Fallita = QStringLiteral("Impossibile Stampare il Livello Corrente.");

// A message box in one line: title, buttons, icon, default button, text.
QString descrivi(const ScriptedPlatform::Message& m) {
    // The text goes in last, so a percent mark followed by a digit in it is not taken for a place
    // to fill.
    return QStringLiteral("%1 [%2 %3 %4] %5")
        .arg(m.title)
        .arg(int(m.buttons))
        .arg(int(m.icon))
        .arg(int(m.defaultButton))
        .arg(m.text);
}
// Expected boxes pass through the same format as recorded ones, so a mismatch in any part shows up
// in one string comparison.
QString descrivi(const QString& testo, B pulsanti, I icona, A predefinito) {
    return descrivi({testo, QStringLiteral("Attenzione!"), pulsanti, icona, predefinito});
}
QStringList mostrati(const ScriptedPlatform& p) {
    QStringList messaggi;
    for (const auto& m : p.messages) messaggi << descrivi(m);
    return messaggi;
}
// These three are built from the texts above when the program loads; within one file that happens
// in order of declaration, so they must stay below them.
const QString MessaggioAvviso = descrivi(Avviso, B::OkCancel, I::Exclamation, A::Cancel);
const QString MessaggioDomanda = descrivi(Domanda, B::YesNo, I::Question, A::No);
const QString MessaggioFallita = descrivi(Fallita, B::Ok, I::Critical, A::Ok);

// Border walls, two Murphys, the exit, an antigravity port (13 with an entry of gravity 0), a
// gravity port (14, gravity 1), a port without entry, and a code the strip has no tile for.
const QMap<QPair<int, int>, int> Speciali{{{5, 3}, 3},   {{40, 12}, 3}, {{8, 3}, 7},
                                          {{20, 5}, 13}, {{21, 5}, 14}, {{22, 5}, 15},
                                          {{30, 12}, 200}};
Livello daStampare() {
    Livello l = LivelloVuoto();
    for (auto c = Speciali.begin(); c != Speciali.end(); ++c)
        l.scriviCella(indiceCella(c.key().first, c.key().second), std::uint8_t(c.value()));
    // Only two of the three ports get an entry, and the counter must match the entries written:
    // the port at (22, 5) is left without one.
    prova::scriviVoce(l, 0, indiceCella(20, 5), 0);
    prova::scriviVoce(l, 1, indiceCella(21, 5), 1);
    l.campo(offset::ContaPorte) = 2;
    return l;
}
// What the printed cell shows: the tile less its rightmost column.
int tesseraAttesa(int x, int y) {
    // The first two cases come ahead of the lookup, which would give their raw codes 3 and 13. The
    // second Murphy at (40, 12) is not the active one and keeps tile 3; 200 passes through and
    // tessera() turns it into the unknown tile.
    if (QPair(x, y) == QPair(5, 3)) return risorse::TesseraMurphyAttivo;
    if (QPair(x, y) == QPair(20, 5)) return 49;
    if (Speciali.contains({x, y})) return Speciali.value({x, y});
    return suBordo(x, y) ? pezzoBordo(x, y) : 0;
}

// The program started on a levels file whose level 5, shown, is `livello`.
frmVornel* avviaSu(Banco& b, const Livello& livello) {
    auto livelli = Banco::livelliDiProva();
    livelli[4] = livello;
    return b.avviaSuLivelli(QStringLiteral("LEVELS.D01"), QStringLiteral("005"), livelli);
}

// Ctrl+P as the user presses it, on the control that has the focus.
void ctrlP() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier); }

// What printing must leave as it was.
struct Dati {
    std::array<Livello, NumeroLivelli> livelli;
    bool modificato;
    Livello copia;
    int livelloAnnulla;
    // Defaulted, so every member takes part, all levels included.
    bool operator==(const Dati&) const = default;
};
Dati dati(const Stato& s) {
    const RaccoltaLivelli& r = s.raccolta;
    return {r.Livelli, r.Modificato, r.CopiaAnnulla, r.LivelloAnnulla};
}

// QImage's == takes two images of different formats as unequal, so both sides are brought to one
// format first.
QImage argb(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32); }

// Cuts the control out of the whole sheet's image instead of drawing it alone, so anything lying
// over it shows as well.
QImage parte(frmStampa& foglio, const QWidget* controllo) {
    return foglio.immagine().copy(QRect(controllo->mapTo(&foglio, QPoint(0, 0)), controllo->size()));
}

}  // namespace

class TestStampa : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        impostaLinguaECaratteri(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        // No printer is reachable: the print service's address names a socket that does not exist.
        qputenv("CUPS_SERVER", "/nonexistent/vornel-cups.sock");
    }

    // The printed map: each cell the first 12 of the 13 columns of its tile, by the tile rule.
    void mappaDallaStriscia() {
        Banco b;
        frmVornel* f = avviaSu(b, daStampare());
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        ctrlP();
        QCOMPARE(b.piattaforma.printed.size(), 1);
        const QImage stampata = argb(b.piattaforma.printed.first());
        QCOMPARE(stampata.size(), QSize(720, 560));
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x) {
                // Column 12, the last of the tile, is left out: in the sheet the next cell begins
                // there.
                const QImage attesa = argb(tessera(tesseraAttesa(x, y))).copy(0, 0, 12, 16);
                QVERIFY2(stampata.copy(12 * x, 16 * y, 12, 16) == attesa,
                         qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
    }

    void passi_data() {
        QTest::addColumn<bool>("irregolare");
        QTest::addColumn<bool>("esitoStampa");
        QTest::addColumn<QList<A>>("risposte");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<bool>("stampato");
        QTest::newRow("Annulla all'avviso")
            << false << true << QList<A>{A::Cancel} << QStringList{MessaggioAvviso} << false;
        QTest::newRow("OK all'avviso")
            << false << true << QList<A>{A::Ok} << QStringList{MessaggioAvviso} << true;
        // The question about irregularities comes before the printer notice, and No ends the run
        // without it.
        QTest::newRow("No alla domanda")
            << true << true << QList<A>{A::No} << QStringList{MessaggioDomanda} << false;
        QTest::newRow("Sì alla domanda, Annulla all'avviso")
            << true << true << QList<A>{A::Yes, A::Cancel}
            << QStringList{MessaggioDomanda, MessaggioAvviso} << false;
        QTest::newRow("Sì alla domanda, OK all'avviso")
            << true << true << QList<A>{A::Yes, A::Ok}
            << QStringList{MessaggioDomanda, MessaggioAvviso} << true;
        // The image reaches the platform and is recorded there even though the print reports
        // failure, so stampato is true here too.
        QTest::newRow("stampa fallita")
            << false << false << QList<A>{A::Ok, A::Ok} << QStringList{MessaggioAvviso, MessaggioFallita}
            << true;
    }
    void passi() {
        QFETCH(bool, irregolare);
        QFETCH(bool, esitoStampa);
        QFETCH(QList<A>, risposte);
        QFETCH(QStringList, messaggi);
        QFETCH(bool, stampato);
        Livello l = daStampare();
        if (irregolare) l.scriviCella(indiceCella(8, 3), 0);  // no exit
        Banco b;
        frmVornel* f = avviaSu(b, l);
        QVERIFY(f);
        b.piattaforma.printResult = esitoStampa;
        for (A r : risposte) b.piattaforma.answer(r);
        // -7 is no cell, so the pair shows whether drawing has written the active Murphy's place,
        // (5, 3).
        b.stato.MurphyX = b.stato.MurphyY = -7;
        // Taken after the level is loaded and before the key press, so any change is due to
        // printing.
        const Dati prima = dati(b.stato);
        ctrlP();
        QCOMPARE(mostrati(b.piattaforma), messaggi);
        QCOMPARE(!b.piattaforma.printed.isEmpty(), stampato);
        // The map is drawn, and the active Murphy recorded, only on the way to the printer.
        QCOMPARE(QPoint(b.stato.MurphyX, b.stato.MurphyY), stampato ? QPoint(5, 3) : QPoint(-7, -7));
        QCOMPARE(f->foglioStampa() != nullptr, stampato);
        QVERIFY(dati(b.stato) == prima);
    }

    void nessunLivelloMostrato() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli(QStringLiteral("LEVELS.D01"), QStringLiteral("000"));
        QVERIFY(f);
        QVERIFY(!f->voceMenu(QStringLiteral("mnuStampaItem"))->isEnabled());
        // The menu item is disabled, so the handler is called directly: it has to hold back on its
        // own.
        f->mnuStampaItem_Click();
        QVERIFY(b.piattaforma.messages.isEmpty());
        QVERIFY(b.piattaforma.printed.isEmpty());
        QVERIFY(!f->foglioStampa());
    }

    // The labels come from the record, the port list and the panel as it reads: a value typed
    // into the infotrons box and not yet stored is printed as typed.
    void etichetteDalPannello() {
        Livello l = daStampare();
        for (int x = 10; x < 13; ++x) l.scriviCella(indiceCella(x, 8), 4);
        for (int x = 10; x < 12; ++x) l.scriviCella(indiceCella(x, 9), 24);
        l.campo(offset::GravitaIniziale) = 1;
        const QByteArray titolo = "PROVA & CO.";
        // Overwrites the first 11 bytes of the title; the rest stays as in the blank level, hence
        // the startsWith() below.
        std::copy(titolo.begin(), titolo.end(), l.byte.begin() + offset::Titolo);
        Banco b;
        frmVornel* f = avviaSu(b, l);
        QVERIFY(f);
        // ctrlP() sends its key to the focused control, so the box keeps the focus and the print
        // runs before the typed value is left behind.
        f->txtInfotroniNec->setFocus();
        f->txtInfotroniNec->clear();
        QTest::keyClicks(f->txtInfotroniNec, "20abc");
        b.piattaforma.answer(A::Ok);
        ctrlP();
        QVERIFY(b.piattaforma.answers.isEmpty());
        frmStampa* foglio = f->foglioStampa();
        QVERIFY(foglio);
        QVERIFY(!foglio->isVisible());
        QCOMPARE(foglio->fraInformazioni->title(), b.percorso(QStringLiteral("LEVELS.D01")));
        QCOMPARE(foglio->lblNomeLivello->text(), f->cboLevel->itemText(4));
        QVERIFY(foglio->lblNomeLivello->text().startsWith(QStringLiteral("005 PROVA & CO.")));
        QVERIFY(foglio->chkGravita->isChecked());
        // The port without an entry at (22, 5) is in neither count.
        QCOMPARE(foglio->lblGPorte->text(), QStringLiteral("Porte Gravitazionali: 1"));
        QCOMPARE(foglio->lblAGPorte->text(), QStringLiteral("Porte ANTIgravitazionali: 1"));
        QCOMPARE(foglio->lblInfoTot->text(), QStringLiteral("Infotroni Totali Presenti: 3"));
        QCOMPARE(foglio->lblEleTot->text(), QStringLiteral("Elettroni Totali Presenti: 2"));
        QCOMPARE(foglio->lblInfoNec->text(), QStringLiteral("Infotroni Necessari per Uscire: 20abc"));
        // The typed value is still only in the box.
        QVERIFY(f->txtInfotroniNec->hasFocus());
        QCOMPARE(f->txtInfotroniNec->text(), QStringLiteral("20abc"));
        QCOMPARE(int(b.stato.raccolta.corrente().InfotroniNecessari()), 0);
        QVERIFY(!b.stato.raccolta.Modificato);
    }

    // The labels over the two boxes are drawn above them, and the logo is the About box's.
    void etichetteSopraIRiquadri() {
        frmStampa foglio;
        TestiFoglio t;
        t.lblInfoNec = QStringLiteral("Infotroni Necessari per Uscire: 44");
        foglio.riempi(t);
        const QRgb pannello = qRgb(140, 195, 189);
        const QImage etichetta = parte(foglio, foglio.lblInfoNec);
        // Each pixel not of the panel's colour adds 1. A label hidden under its box would leave 0.
        int inchiostro = 0;
        for (int y = 0; y < etichetta.height(); ++y)
            for (int x = 0; x < etichetta.width(); ++x)
                inchiostro += etichetta.pixel(x, y) != pannello;
        QVERIFY(inchiostro > 0);
        const QImage riquadro = parte(foglio, foglio.findChild<QLabel*>(QStringLiteral("lblInformazioni")));
        QCOMPARE(riquadro.pixel(riquadro.width() - 4, riquadro.height() - 4), pannello);
        const QImage logo = parte(foglio, foglio.findChild<QLabel*>(QStringLiteral("picIcon")));
        QImage attesa(risorse::LatoLogo, risorse::LatoLogo, QImage::Format_ARGB32);
        // The logo is drawn over the panel's colour so that any see-through pixels compare equal
        // as well.
        attesa.fill(pannello);
        // The unnamed painter ends with this statement, before the image is compared.
        QPainter(&attesa).drawPixmap(0, 0, risorse::logo(1));
        QCOMPARE(argb(logo), attesa);
    }

    // "&" in the name shows as itself: it differs from another character in one character's place.
    void eCommercialeComeTale() {
        frmStampa foglio;
        TestiFoglio t;
        auto nome = [&](const QString& testo) {
            t.lblNomeLivello = testo;
            foglio.riempi(t);
            return parte(foglio, foglio.lblNomeLivello);
        };
        // The dashes after the name serve as a ruler: an & taken as a shortcut mark would vanish
        // and shift them, and the images would differ far to the right.
        const QImage con = nome(QStringLiteral("005 PROVA & CO.------------"));
        const QImage senza = nome(QStringLiteral("005 PROVA X CO.------------"));
        // Starts as an empty range; with no differing pixel, ultima stays -1 and the first check
        // fails.
        int prima = con.width(), ultima = -1;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (con.pixel(x, y) != senza.pixel(x, y)) {
                    prima = std::min(prima, x);
                    ultima = std::max(ultima, x);
                }
        QVERIFY(ultima >= prima);
        // Two columns within one character are at most its width less 1 apart, so the bound is
        // strict.
        QVERIFY(ultima - prima < QFontMetrics(foglio.lblNomeLivello->font()).horizontalAdvance(u'&'));
    }

    // The sheet is made once; each print redraws and rewrites all it shows, and names its level.
    void foglioTenutoERiscritto() {
        Banco b;
        frmVornel* f = avviaSu(b, daStampare());
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        ctrlP();
        frmStampa* foglio = f->foglioStampa();
        QVERIFY(foglio);
        QTest::keyClick(f->cboLevel, Qt::Key_Down);
        QCOMPARE(b.stato.raccolta.LivelloCorrente, 5);
        b.piattaforma.answer(A::Ok);
        ctrlP();
        QCOMPARE(b.piattaforma.printed.size(), 2);
        QCOMPARE(b.piattaforma.printTitles,
                 (QStringList{QStringLiteral("Vornel - LEVELS.D01 - Livello 005"),
                              QStringLiteral("Vornel - LEVELS.D01 - Livello 006")}));
        QCOMPARE(f->foglioStampa(), foglio);
        const RaccoltaLivelli& r = b.stato.raccolta;
        frmStampa nuovo;
        nuovo.disegnaMappa(r.corrente(), b.stato.porte);
        nuovo.riempi(testiFoglio(r, b.stato.porte, false, QStringLiteral("Tutti")));
        QVERIFY(b.piattaforma.printed[1] != b.piattaforma.printed[0]);
        QCOMPARE(b.piattaforma.printed[1], nuovo.immagine());
    }

    // Through the real window and the real print path, with no print service to reach or with one
    // that takes the connection and never answers: the message comes (from the silent one within
    // the print's bound), with the wait cursor shown meanwhile and put back after, and the window
    // then takes commands again.
    void servizioAssente_data() {
        QTest::addColumn<bool>("muto");
        QTest::newRow("nessun servizio") << false;
        QTest::newRow("servizio che non risponde") << true;
    }
    void servizioAssente() {
        QFETCH(bool, muto);
        ServerMuto server;
        if (muto) QVERIFY2(server.avvia(), qPrintable(server.errore()));
        Banco b;
        frmVornel* f = avviaSu(b, daStampare());
        QVERIFY(f);
        b.piattaforma.realPrint = true;
        b.piattaforma.answer(A::Ok);
        b.piattaforma.answer(A::Ok);
        const Dati prima = dati(b.stato);
        QVERIFY2(server.ritornaDaSola(ctrlP), "the print was still waiting on the service");
        QCOMPARE(mostrati(b.piattaforma), (QStringList{MessaggioAvviso, MessaggioFallita}));
        if (muto) QCOMPARE(server.cursoreAllaConnessione(), std::optional(Qt::WaitCursor));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(dati(b.stato) == prima);
        b.piattaforma.answer(A::Cancel);
        ctrlP();
        QCOMPARE(mostrati(b.piattaforma), (QStringList{MessaggioAvviso, MessaggioFallita, MessaggioAvviso}));
    }

    // Through the real window and the real print path, on a print service of the test's own whose
    // default queue is first changed by one of the service's tools: a job the queue takes carries
    // the file's name and the level's number; every refusal gives the message.
    void servizioDiStampa_data() {
        QTest::addColumn<QStringList>("comando");
        QTest::addColumn<QStringList>("messaggi");
        QTest::addColumn<QStringList>("lavori");
        const QStringList rifiutata{MessaggioAvviso, MessaggioFallita};
        QTest::newRow("coda pronta") << QStringList{} << QStringList{MessaggioAvviso}
                                     << QStringList{QStringLiteral("Vornel - LEVELS.D01 - Livello 005")};
        QTest::newRow("coda che rifiuta i lavori")
            << QStringList{QStringLiteral("cupsreject")} << rifiutata << QStringList{};
        QTest::newRow("stampante ferma")
            << QStringList{QStringLiteral("cupsdisable")} << rifiutata << QStringList{};
        QTest::newRow("nessuna destinazione")
            << QStringList{QStringLiteral("lpadmin"), QStringLiteral("-x")} << rifiutata << QStringList{};
    }
    void servizioDiStampa() {
        QFETCH(QStringList, comando);
        QFETCH(QStringList, messaggi);
        QFETCH(QStringList, lavori);
        ServerCups server;
        QVERIFY2(server.avvia(), qPrintable(server.errore()));
        if (!comando.isEmpty()) QVERIFY2(server.suCoda(comando), qPrintable(server.errore()));
        Banco b;
        frmVornel* f = avviaSu(b, daStampare());
        QVERIFY(f);
        b.piattaforma.realPrint = true;
        for (int i = 0; i < messaggi.size(); ++i) b.piattaforma.answer(A::Ok);
        const Dati prima = dati(b.stato);
        ctrlP();
        QCOMPARE(mostrati(b.piattaforma), messaggi);
        QCOMPARE(server.lavori(), lavori);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(dati(b.stato) == prima);
    }
};

QTEST_MAIN(TestStampa)
#include "tst_stampa.moc"
