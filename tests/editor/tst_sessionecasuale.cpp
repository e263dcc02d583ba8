// Long random editing sessions in the real window, on records as a foreign file may hold them.
// After every mouse event the port list agrees with the record (also after every cell a stroke
// visits), bytes 3..5 of every slot are untouched, and the cells and the entries are what the
// table steps make of them; after every stroke the map shows what a full redraw shows.
#include "Banco.h"
#include "PorteDiProva.h"
#include "editor/Mappa.h"
#include "editor/Pittura.h"
#include "editor/PulsanteChiave.h"
#include "editor/TabellaOggetti.h"
#include "levels/Illegale.h"

#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <random>

using namespace vornel;
using namespace prova;

namespace {

using A = Platform::Answer;

const QString PorteCorrotte = QStringLiteral(
    "La Struttura delle Informazioni sulle Porte Gravitazionali e ANTIgravitazionali del Livello "
    "Corrente È Corrotta. Ciò Può Avere Conseguenze Impreviste E Indesiderate.");

constexpr int LivelliCasuali = 5;
constexpr int AzioniPerLivello = 16;

class Caso {
public:
    explicit Caso(std::uint32_t seme) : motore(seme) {}
    int tra(int da, int a) { return da + int(motore() % std::uint32_t(a - da + 1)); }
    bool su(int volte) { return tra(1, volte) == 1; }  // one time in `volte`

private:
    std::mt19937 motore;
};

// Random cells with many gravity ports, random flags, title and reserved bytes, and a table of
// entries naming ports, one cell again and again, nothing (zeroed), an earlier entry's cell or
// anything, with gravity bytes mostly 0 or 1; ContaPorte 0 to 10, now and then beyond.
Livello livelloCasuale(Caso& caso) {
    Livello l;
    for (auto& b : l.byte) b = std::uint8_t(caso.tra(0, 255));
    for (int c = 0; c < NumeroCelle; ++c) {
        const int tipo = caso.tra(0, 9);
        l.scriviCella(c, std::uint8_t(tipo < 4 ? 0 : tipo < 6 ? caso.tra(13, 16) : tipo < 9 ? caso.tra(0, 40)
                                                                                      : caso.tra(0, 255)));
    }
    const int doppia = caso.tra(0, NumeroCelle - 1);
    l.scriviCella(doppia, std::uint8_t(caso.tra(13, 16)));
    for (int k = 0; k < MassimoPorte; ++k) {
        int cella = caso.tra(0, NumeroCelle - 1);
        int gravita = caso.su(8) ? caso.tra(0, 255) : caso.tra(0, 1);
        switch (caso.tra(0, 9)) {
        case 0: case 1: case 2: l.scriviCella(cella, std::uint8_t(caso.tra(13, 16))); break;
        case 3: case 4: case 5: cella = doppia; break;
        case 6: cella = gravita = 0; break;
        case 7: if (k > 0) cella = valoreVoce(l, caso.tra(0, k - 1)) / 2; break;
        default: break;
        }
        scriviVoce(l, k, cella, gravita);
        if (caso.su(20))
            for (int b = 0; b < 3; ++b) l.vocePorta(k, b) = std::uint8_t(caso.tra(0, 255));
    }
    const int conta = caso.su(8) ? caso.tra(11, 255) : caso.tra(0, 10);
    l.campo(offset::ContaPorte) = std::uint8_t(conta);
    // Often the last entry in use names the doubled cell too: the removal moves it into the slot it frees.
    if (conta > 1 && caso.su(2)) scriviVoce(l, std::min(conta, MassimoPorte) - 1, doppia, caso.tra(0, 1));
    return l;
}

// What one call of the painter makes of the cells and the table. The entries are kept as the
// multiset of their values (2 x cell + gravity), so the slots they stand in are left open.
struct Modello {
    std::array<std::uint8_t, NumeroCelle> celle{};
    int conta = 0;  // ContaPorte
    QList<int> voci;
    bool tratto = false;  // the call paints, erases or pastes: the map must then be a full redraw

    explicit Modello(const Livello& l) : conta(l.ContaPorte()) {
        std::copy_n(l.byte.begin(), NumeroCelle, celle.begin());
        for (int k = 0; k < std::min(conta, MassimoPorte); ++k) voci << valoreVoce(l, k);
    }
    void togli(int c) { voci.removeIf([c](int v) { return v / 2 == c; }); }
    void chiudi() { conta = int(voci.size()); }
    int porta(int c, int codice, int gravita) {
        if (voci.size() >= MassimoPorte) return codice - 4;
        voci << 2 * c + gravita;
        conta = int(voci.size());
        return codice;
    }

    void dipingi(const QString& tasto, bool cancella, const Rettangolo& r) {
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                const int c = indiceCella(x, y);
                int codice = cancella ? 0 : codiceTasto(tasto);
                if (ePortaGravita(codice)) {
                    togli(c);
                    codice = porta(c, codice, gravitaTasto(tasto));
                } else if (ePortaGravita(celle[c])) {
                    togli(c);
                    chiudi();
                }
                celle[c] = std::uint8_t(codice);
            }
    }

    void incolla(const Area& a, const AreaCopiata& copia, bool bordo) {
        for (int y = a.AreaY1; y <= a.AreaY2; ++y)
            for (int x = a.AreaX1; x <= a.AreaX2; ++x) {
                const auto t = copia.cella(y - a.AreaY1, x - a.AreaX1);
                if (!t || !nelCampo(x, y, bordo)) continue;
                const int c = indiceCella(x, y);
                if (ePortaGravita(celle[c])) {
                    togli(c);
                    chiudi();
                }
                int codice = *t & 0x7F;
                if (ePortaGravita(codice)) codice = porta(c, codice, *t >> 7);
                celle[c] = std::uint8_t(codice);
            }
    }
};

struct Sessione {
    Banco b;
    frmVornel* f = nullptr;
    Caso caso;
    Livello caricato;       // the current record as loaded: its reserved bytes must stay
    QString erroreInCorso;  // the first disagreement seen while a tile was drawn
    QString azione;         // what the session is doing, for the report
    QString errore;         // the first disagreement with the action it came from; no event runs after it

    explicit Sessione(std::uint32_t seme) : caso(seme) {
        auto livelli = Banco::livelliDiProva();
        for (int i = 0; i < LivelliCasuali; ++i) livelli[std::size_t(i)] = livelloCasuale(caso);
        b.piattaforma.onMessage = [this](const ScriptedPlatform::Message& m) {
            if (m.text == PorteCorrotte) b.piattaforma.answer(A::Ok);
            else if (m.text.endsWith(DomandaCambiaLivello)) b.piattaforma.answer(A::Yes);
        };
        f = b.avviaSuLivelli("LEVELS.D09", "001", livelli);
        if (!f) return;
        f->mappa->osservatore = [this](int, int, int) {
            if (erroreInCorso.isEmpty()) erroreInCorso = fuoriPasso(livello(), b.stato.porte);
        };
        caricato = livello();
    }

    Livello& livello() { return b.stato.raccolta.corrente(); }

    // What the call that an event with the buttons `bits` runs on cell (x, y) should make.
    Modello previsto(int bits, int x, int y) {
        Stato& s = b.stato;
        const Impostazioni& imp = s.impostazioni;
        Modello m(livello());
        if (!nelCampo(x, y, imp.BordoModificabile)) return m;
        const Rettangolo pennello =
            rettangoloPennello(x, y, imp.LarghezzaPennello, imp.AltezzaPennello, imp.BordoModificabile);
        const Modo modo = modoPittura(s.Strumento, bits, s.Puntatore);
        m.tratto = modo != Modo::Nessuno;
        switch (modo) {
        case Modo::Dipingi: m.dipingi(s.Strumento, false, pennello); break;
        case Modo::Cancella: m.dipingi(s.Strumento, true, pennello); break;
        case Modo::Incolla: m.incolla(s.area, s.copia, imp.BordoModificabile); break;
        case Modo::Nessuno: break;
        }
        return m;
    }

    // Empty when everything agrees after an event, else what does not.
    QString controlla(const Modello& atteso) {
        const Livello& l = livello();
        if (!erroreInCorso.isEmpty()) return QStringLiteral("durante il disegno: ") + erroreInCorso;
        if (const QString e = fuoriPasso(l, b.stato.porte); !e.isEmpty()) return e;
        for (int k = 0; k < MassimoPorte; ++k)
            for (int j = 3; j < 6; ++j)
                if (l.vocePorta(k, j) != caricato.vocePorta(k, j))
                    return QStringLiteral("byte %1 dello slot %2 toccato").arg(j).arg(k);
        for (int c = 0; c < NumeroCelle; ++c)
            if (l.cella(c) != atteso.celle[std::size_t(c)])
                return QStringLiteral("cella %1: %2, attesa %3").arg(c).arg(l.cella(c)).arg(atteso.celle[std::size_t(c)]);
        if (l.ContaPorte() != atteso.conta)
            return QStringLiteral("ContaPorte %1, atteso %2").arg(l.ContaPorte()).arg(atteso.conta);
        QList<int> voci;
        for (int k = 0; k < std::min<int>(l.ContaPorte(), MassimoPorte); ++k) voci << valoreVoce(l, k);
        QList<int> attese = atteso.voci;
        std::sort(voci.begin(), voci.end());
        std::sort(attese.begin(), attese.end());
        if (voci != attese) {
            QStringList v, a;
            for (int x : voci) v << QString::number(x);
            for (int x : attese) a << QString::number(x);
            return QStringLiteral("voci {%1}, attese {%2}").arg(v.join(u','), a.join(u','));
        }

        // After a stroke the map is what a full redraw draws; the redraw's own Murphy is not kept.
        // (Dragging an area redraws by the recorded Murphy and may differ until the next redraw.)
        if (!atteso.tratto) return {};
        const QImage mostrata = f->immagineMappa().copy();
        const int murphyX = b.stato.MurphyX, murphyY = b.stato.MurphyY;
        f->Disegna();
        b.stato.MurphyX = murphyX;
        b.stato.MurphyY = murphyY;
        if (f->immagineMappa() == mostrata) return {};
        for (int y = 0; y < AltezzaMappa; ++y)
            for (int x = 0; x < LarghezzaMappa; ++x)
                if (cellaMappa(*f, x, y) !=
                    mostrata.copy(MargineMappaX + x * LarghezzaTessera, MargineMappaY + y * AltezzaTessera,
                                  LarghezzaTessera, AltezzaTessera))
                    return QStringLiteral("la cella (%1,%2), codice %3, non e' come la ridisegna Disegna")
                        .arg(x).arg(y).arg(l.cella(x, y));
        return QStringLiteral("l'immagine fuori dalle celle");
    }

    // One real mouse event on cell (x, y) with the buttons `tenuti` held, checked against what it
    // should do.
    enum class Evento { Muovi, Premi, Rilascia };
    void evento(Evento e, int x, int y, Qt::MouseButton pulsante = Qt::NoButton, int tenuti = 0) {
        if (!errore.isEmpty()) return;
        const Stato& s = b.stato;
        const bool nuovaCella = x != s.CursoreX || y != s.CursoreY;
        Modello atteso(livello());
        if (e == Evento::Premi) atteso = previsto(pulsante == Qt::LeftButton ? 1 : 2, s.CursoreX, s.CursoreY);
        // A move with a button held paints the new cell unless a rubber band or an area drag runs.
        if (e == Evento::Muovi && nuovaCella && !s.Selezionando && !s.Spostando) atteso = previsto(tenuti, x, y);
        erroreInCorso.clear();
        switch (e) {
        case Evento::Muovi: b.muovi(x, y); break;
        case Evento::Premi: b.premi(x, y, pulsante); break;
        case Evento::Rilascia: b.rilascia(x, y, pulsante); break;
        }
        if (const QString e = controlla(atteso); !e.isEmpty()) errore = azione + ": " + e;
    }

    // A random cell, often one that an entry names, where the table steps have work to do.
    QPoint cellaCasuale() {
        const int inUso = std::min<int>(livello().ContaPorte(), MassimoPorte);
        if (inUso > 0 && caso.su(3)) {
            const int c = valoreVoce(livello(), caso.tra(0, inUso - 1)) / 2;
            if (c < NumeroCelle) return {c % LarghezzaMappa, c / LarghezzaMappa};
        }
        return {caso.tra(0, LarghezzaMappa - 1), caso.tra(0, AltezzaMappa - 1)};
    }

    // A stroke of a palette object (a gravity port half the time) with a random brush, either
    // button, dragged over a few cells.
    void tratto() {
        const std::vector<TastoPalette>& tasti = ordinePalette();
        const QString tasto = caso.su(2) ? tasti[std::size_t(caso.tra(12, 19))].chiave
                                         : tasti[std::size_t(caso.tra(0, int(tasti.size()) - 1))].chiave;
        QTest::mouseClick(f->pulsantePalette(tasto), Qt::LeftButton);
        Impostazioni& imp = b.stato.impostazioni;
        const bool grande = caso.su(12);
        imp.LarghezzaPennello = grande ? caso.tra(1, 119) : caso.tra(1, 3);
        imp.AltezzaPennello = grande ? caso.tra(1, 47) : caso.tra(1, 3);
        const bool sinistro = !caso.su(3);
        const Qt::MouseButton pulsante = sinistro ? Qt::LeftButton : Qt::RightButton;
        QPoint c = cellaCasuale();
        azione += QStringLiteral(": %1 %2x%3 %4 su (%5,%6)")
                      .arg(tasto).arg(imp.LarghezzaPennello).arg(imp.AltezzaPennello)
                      .arg(sinistro ? "sinistro" : "destro").arg(c.x()).arg(c.y());
        evento(Evento::Muovi, c.x(), c.y());
        evento(Evento::Premi, c.x(), c.y(), pulsante);
        for (int m = caso.tra(0, 3); m > 0; --m) {
            c = {std::clamp(c.x() + caso.tra(-2, 2), 0, LarghezzaMappa - 1),
                 std::clamp(c.y() + caso.tra(-2, 2), 0, AltezzaMappa - 1)};
            evento(Evento::Muovi, c.x(), c.y(), Qt::NoButton, sinistro ? 1 : 2);
        }
        evento(Evento::Rilascia, c.x(), c.y(), pulsante);
    }

    // A selection, a random clipboard pasted over it, the preview dragged with the right button
    // (partly off the map now and then) and pasted again.
    void incolla() {
        AreaCopiata& copia = b.stato.copia;
        copia.LarghezzaCopia = caso.tra(1, 8);
        copia.AltezzaCopia = caso.tra(1, 5);
        for (auto& riga : copia.Copia)
            for (auto& t : riga) {
                const int tipo = caso.tra(0, 3);
                t = std::uint8_t(tipo == 0 ? caso.tra(13, 16) : tipo == 1 ? caso.tra(141, 144)
                                              : tipo == 2 ? caso.tra(0, 40) : caso.tra(0, 255));
            }
        const QPoint c = cellaCasuale();
        const int x2 = std::clamp(c.x() + caso.tra(-3, 3), 0, LarghezzaMappa - 1);
        const int y2 = std::clamp(c.y() + caso.tra(-3, 3), 0, AltezzaMappa - 1);
        azione += QStringLiteral(": incolla %1x%2 da (%3,%4)")
                      .arg(copia.LarghezzaCopia).arg(copia.AltezzaCopia).arg(c.x()).arg(c.y());
        f->mnuSelezionaItem_Click();
        evento(Evento::Muovi, c.x(), c.y());
        evento(Evento::Premi, c.x(), c.y(), Qt::LeftButton);
        evento(Evento::Muovi, x2, y2, Qt::NoButton, 1);
        evento(Evento::Rilascia, x2, y2, Qt::LeftButton);
        f->mnuIncollaItem_Click();
        for (int volta = 0; volta < 2; ++volta) {
            const Area& a = b.stato.area;
            const int px = std::clamp(caso.tra(a.AreaX1, a.AreaX2), 0, LarghezzaMappa - 1);
            const int py = std::clamp(caso.tra(a.AreaY1, a.AreaY2), 0, AltezzaMappa - 1);
            evento(Evento::Muovi, px, py);
            evento(Evento::Premi, px, py, Qt::LeftButton);
            evento(Evento::Rilascia, px, py, Qt::LeftButton);
            const int qx = std::clamp(px + caso.tra(-6, 6), 0, LarghezzaMappa - 1);
            const int qy = std::clamp(py + caso.tra(-4, 4), 0, AltezzaMappa - 1);
            evento(Evento::Premi, px, py, Qt::RightButton);
            evento(Evento::Muovi, qx, qy, Qt::NoButton, 2);
            evento(Evento::Rilascia, qx, qy, Qt::RightButton);
        }
    }
};

}  // namespace

class TestSessioneCasuale : public QObject {
    Q_OBJECT
private slots:
    void sessione_data() {
        QTest::addColumn<quint32>("seme");
        for (quint32 seme : {5u, 14u}) QTest::addRow("seme %u", seme) << seme;
    }
    void sessione() {
        QFETCH(quint32, seme);
        Sessione s(seme);
        QVERIFY(s.f);
        for (int livello = 0; livello < LivelliCasuali; ++livello) {
            if (livello > 0) {
                QTest::keyClick(s.f->cboLevel, Qt::Key_Down);
                QCOMPARE(s.b.stato.raccolta.LivelloCorrente, livello);
                s.caricato = s.livello();
            }
            s.b.stato.impostazioni.BordoModificabile = s.caso.su(3);
            for (int azione = 0; azione < AzioniPerLivello; ++azione) {
                s.azione = QStringLiteral("livello %1, azione %2").arg(livello + 1).arg(azione);
                if (s.caso.su(5)) s.incolla();
                else s.tratto();
                QVERIFY2(s.errore.isEmpty(), qPrintable(s.errore));
            }
        }
    }
};

QTEST_MAIN(TestSessioneCasuale)
#include "tst_sessionecasuale.moc"
