#include "Banco.h"
#include "editor/Mappa.h"
#include "editor/RegolaTessera.h"
#include "editor/Risorse.h"

#include <QLabel>
#include <QRegion>
#include <QSet>
#include <QTest>

using namespace vornel;

namespace {

using Celle = QSet<QPair<int, int>>;

// Starts on a level holding `livello` and records the cells each redraw draws.
struct Vista {
    Banco b;
    frmVornel* f = nullptr;
    Celle disegnate;
    explicit Vista(const Livello& livello) {
        auto livelli = Banco::livelliDiProva();
        livelli[0] = livello;
        f = b.avviaSuLivelli("LEVELS.D01", "001", livelli);
        if (f) f->mappa->osservatore = [this](int x, int y, int) { disegnate.insert({x, y}); };
    }
};

// Records every repaint the map asks of Qt.
struct Richieste {
    QList<QRegion> regioni;
    explicit Richieste(Mappa& m) {
        m.osservatoreAggiorna = [this](const QRegion& r) { regioni << r; };
    }
};

Celle colonna(int x, int y1, int y2) {
    Celle c;
    for (int y = y1; y <= y2; ++y) c.insert({x, y});
    return c;
}

}  // namespace

class TestMappa : public QObject {
    Q_OBJECT
private slots:
    // Every code, the unknown ones too, drawn from the strip pixel for pixel by the tile rule.
    void disegnaOgniCodice() {
        Livello l = LivelloVuoto();
        for (int i = 0; i < NumeroCelle; ++i) l.scriviCella(i, static_cast<std::uint8_t>(i % 256));
        l.campo(offset::ContaPorte) = 1;
        l.vocePorta(0, 1) = 2 * 13;  // cell 13 holds code 13: an antigravity port
        Vista v(l);
        QVERIFY(v.f);
        TessereMappa attese;
        tessereMappa(VistaMappa{l, v.b.stato.porte, v.b.stato.area, v.b.stato.copia}, attese);
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x) {
                const int t = attese[static_cast<std::size_t>(indiceCella(x, y))];
                QVERIFY2(cellaMappa(*v.f, x, y) == tessera(t), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
            }
        QCOMPARE(attese[13], 49);
        QCOMPARE(attese[3], 53);  // the first Murphy in reading order is the active one
        QCOMPARE(attese[indiceCella(0, 0)], 0);
        QVERIFY(cellaMappa(*v.f, 50, 2) == risorse::tesseraSconosciuta());  // code 170
    }

    void elasticoDisegnaUnaColonna() {
        Vista v(LivelloVuoto());
        QVERIFY(v.f);
        v.f->mnuSelezionaItem_Click();
        v.b.muovi(10, 5);
        v.b.premi(10, 5, Qt::LeftButton);
        v.b.muovi(12, 7);
        v.disegnate.clear();
        Richieste r(*v.f->mappa);
        v.b.muovi(13, 7);
        QCOMPARE(v.disegnate, colonna(13, 5, 7));
        QCOMPARE(r.regioni, QList<QRegion>{QRegion(174, 81, 13, 48)});  // only that column is repainted
        QVERIFY(cellaMappa(*v.f, 13, 6) == tessera(54));
        v.disegnate.clear();
        v.b.muovi(12, 7);
        QCOMPARE(v.disegnate, colonna(13, 5, 7));
        QVERIFY(cellaMappa(*v.f, 13, 6) == tessera(0));
        v.b.rilascia(12, 7, Qt::LeftButton);
    }

    void anteprimaSpostataRidisegnaVecchieENuove() {
        Livello l = LivelloVuoto();
        l.scriviCella(indiceCella(3, 3), 4);
        Vista v(l);
        QVERIFY(v.f);
        Stato& s = v.b.stato;
        s.copia.LarghezzaCopia = 2;
        s.copia.AltezzaCopia = 2;
        s.copia.Copia[0] = {13 | 0x80, 13};
        s.copia.Copia[1] = {6, 1};
        s.area.AreaX1 = 2;
        s.area.AreaY1 = 2;
        v.f->mnuIncollaItem_Click();
        QVERIFY(cellaMappa(*v.f, 2, 2) == tessera(13 + 108));
        QVERIFY(cellaMappa(*v.f, 3, 2) == tessera(49 + 108));
        QVERIFY(cellaMappa(*v.f, 3, 3) == tessera(1 + 108));
        v.b.muovi(3, 3);
        v.b.premi(3, 3, Qt::RightButton);
        v.disegnate.clear();
        v.b.muovi(1, 4);  // the preview moves to columns 0..1, rows 3..4
        Celle attese;
        for (int y = 2; y <= 4; ++y)
            for (int x = 0; x <= 3; ++x)
                if ((x >= 2 && y <= 3) || (x <= 1 && y >= 3)) attese.insert({x, y});
        QCOMPARE(v.disegnate, attese);
        QVERIFY(cellaMappa(*v.f, 3, 3) == tessera(4));         // the level shows again
        QVERIFY(cellaMappa(*v.f, 0, 4) == tessera(48 + 108));  // a clipboard wall on the border
        v.b.rilascia(1, 4, Qt::RightButton);
    }

    void ridisegnoCompletoChiedeLaMappaIntera() {
        Vista v(LivelloVuoto());
        QVERIFY(v.f);
        Richieste r(*v.f->mappa);
        v.f->Disegna();
        QCOMPARE(r.regioni, QList<QRegion>{QRegion(5, 1, 780, 384)});
    }

    // A stroke asks for the repaint of the cells it drew and of the Murphys put right after it.
    void trattoChiedeSoloLeSueCelle_data() {
        QTest::addColumn<QSize>("pennello");
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<QPoint>("cella");
        QTest::addColumn<QRegion>("attesa");
        QTest::newRow("una cella") << QSize(1, 1) << int(Qt::LeftButton) << QPoint(5, 5)
                                   << QRegion(70, 81, 13, 16);
        QTest::newRow("pennello 4x2") << QSize(4, 2) << int(Qt::LeftButton) << QPoint(10, 5)
                                      << QRegion(122, 81, 52, 32);
        QTest::newRow("pennello tagliato dal bordo") << QSize(3, 3) << int(Qt::RightButton)
                                                     << QPoint(1, 1) << QRegion(18, 17, 26, 32);
        QTest::newRow("Murphy cancellato: l'altro diventa attivo")
            << QSize(1, 1) << int(Qt::RightButton) << QPoint(3, 3)
            << (QRegion(44, 49, 13, 16) + QRegion(265, 161, 13, 16));
    }
    void trattoChiedeSoloLeSueCelle() {
        QFETCH(QSize, pennello);
        QFETCH(int, pulsante);
        QFETCH(QPoint, cella);
        QFETCH(QRegion, attesa);
        Livello l = LivelloVuoto();
        l.scriviCella(indiceCella(3, 3), 3);
        l.scriviCella(indiceCella(20, 10), 3);
        Vista v(l);
        QVERIFY(v.f);
        Impostazioni& imp = v.b.stato.impostazioni;
        imp.BordoModificabile = false;
        imp.LarghezzaPennello = pennello.width();
        imp.AltezzaPennello = pennello.height();
        v.f->tlbSimboli_ButtonClick(QStringLiteral("S04"));
        v.b.muovi(cella.x(), cella.y());
        Richieste r(*v.f->mappa);
        v.b.premi(cella.x(), cella.y(), static_cast<Qt::MouseButton>(pulsante));
        QCOMPARE(r.regioni, QList<QRegion>{attesa});
        v.b.rilascia(cella.x(), cella.y(), static_cast<Qt::MouseButton>(pulsante));
        // The screen shows the image where it was repainted.
        const QRect pixel = attesa.boundingRect();
        QCOMPARE(v.f->mappa->grab(pixel).toImage().convertToFormat(QImage::Format_RGB32),
                 v.f->immagineMappa().copy(pixel).convertToFormat(QImage::Format_RGB32));
    }

    // A copy of the image taken before a stroke keeps what it showed.
    void copiaDellImmagineNonCambia() {
        Vista v(LivelloVuoto());
        QVERIFY(v.f);
        const QImage prima = v.f->immagineMappa();
        v.f->tlbSimboli_ButtonClick(QStringLiteral("S04"));
        v.b.tratto(5, 5, Qt::LeftButton);
        QVERIFY(cellaMappa(*v.f, 5, 5) == tessera(4));
        QVERIFY(prima.copy(70, 81, 13, 16) == tessera(0));
    }

    void rigaDiStato() {
        Livello l = LivelloVuoto();
        l.scriviCella(indiceCella(5, 5), 15);  // a gravity port without entry
        l.scriviCella(indiceCella(6, 5), 8);
        Vista v(l);
        QVERIFY(v.f);
        v.b.muovi(6, 5);
        QCOMPARE(v.f->lblOggetto->text(), QStringLiteral("Dischetto Esplosivo"));
        QVERIFY(v.f->lblDistruttibile->isEnabled());
        QVERIFY(!v.f->lblPesante->isEnabled());
        QCOMPARE(v.f->lblXY->text(), QStringLiteral("(6,5)"));
        v.b.muovi(5, 5);
        QCOMPARE(v.f->lblOggetto->text(), QStringLiteral("ERRORE!"));
        QCOMPARE(v.b.piattaforma.beeps, 1);
        // Off the map to the right of column 59: the line is cleared.
        QTest::mouseMove(v.f->windowHandle(), v.f->mappa->mapTo(v.f, QPoint(786, 100)));
        QCOMPARE(v.f->lblOggetto->text(), QString());
        QCOMPARE(v.f->lblXY->text(), QString());
        QVERIFY(!v.f->lblDistruttibile->isEnabled());
        QCOMPARE(v.b.stato.CursoreX, 60);
        // Over one of the status controls: the line is cleared and the row set to 24.
        v.b.muovi(6, 5);
        QTest::mouseMove(v.f->windowHandle(), v.f->lblOggetto->mapTo(v.f, QPoint(3, 3)));
        QCOMPARE(v.f->lblOggetto->text(), QString());
        QCOMPARE(v.b.stato.CursoreY, 24);
    }
};

QTEST_MAIN(TestMappa)
#include "tst_mappa.moc"
