/*
 * Forms the test bench: it writes a settings file and a levels file into a temporary folder,
 * starts the program on them and sends mouse events to its map. The files have to be there before
 * avvia() runs, an order avviaSuLivelli() keeps. The mouse methods use the window that avvia()
 * stores, so they need a start that gave one.
 */
#include "Banco.h"

#include "FileDiProva.h"
#include "app/Main.h"
#include "editor/Mappa.h"
#include "levels/FileLivelli.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace vornel {

bool mostraLogo(const QLabel* l, int n) { return l->pixmap().toImage() == risorse::logo(n).toImage(); }

QPoint centroCella(int x, int y) {
    return {MargineMappaX + x * LarghezzaTessera + 6, MargineMappaY + y * AltezzaTessera + 8};
}

QImage cellaMappa(const frmVornel& f, int x, int y) {
    return f.immagineMappa().copy(MargineMappaX + x * LarghezzaTessera, MargineMappaY + y * AltezzaTessera,
                                  LarghezzaTessera, AltezzaTessera);
}

QImage tessera(int t) {
    // Codes outside the strip, such as 200, must not reach copy(), which would return a blank area
    // rather than fail.
    if (t < 0 || t >= NumeroTessere) return risorse::tesseraSconosciuta();
    return risorse::striscia().copy(t * LarghezzaTessera, 0, LarghezzaTessera, AltezzaTessera);
}

void Banco::scriviIni(const QStringList& righe) const {
    scrivi(percorso(QStringLiteral("Vornel.ini")), testoIni(righe));
}

void Banco::scriviIniCon(const QString& levels1, const QString& livello) const {
    scriviIni({QStringLiteral("[Vornel]"), QStringLiteral("Supaplex="), QStringLiteral("Levels1=") + levels1,
               QStringLiteral("Levels2="), QStringLiteral("Levels3="), QStringLiteral("Opzioni=SSSNNNNA00"),
               QStringLiteral("Pennello=001x01"), QStringLiteral("FormX=30"), QStringLiteral("FormY=405"),
               QStringLiteral("#=") + livello});
}

// An empty path means the file could not be opened. The levels follow each other with nothing
// between them, so the array index gives a level's place in the file.
QString Banco::scriviLivelli(const QString& nome, const std::array<Livello, NumeroLivelli>& livelli) const {
    QFile f(percorso(nome));
    if (!f.open(QIODevice::WriteOnly)) return {};
    for (const Livello& l : livelli) f.write(l.comeBytes());
    return percorso(nome);
}

std::array<Livello, NumeroLivelli> Banco::livelliDiProva() {
    std::array<Livello, NumeroLivelli> livelli;
    for (int i = 0; i < NumeroLivelli; ++i) {
        // For i = 4 this puts Murphy at (5, 1), the exit at (6, 2) and E as the title's twelfth
        // character; i % 50 keeps the columns at 51 or less.
        Livello l = LivelloVuoto();
        l.scriviCella(indiceCella(1 + i % 50, 1), 3);   // Murphy
        l.scriviCella(indiceCella(2 + i % 50, 2), 7);   // exit
        l.campo(offset::Titolo + 11) = static_cast<std::uint8_t>('A' + i % 26);
        livelli[static_cast<std::size_t>(i)] = l;
    }
    return livelli;
}

frmVornel* Banco::avvia() {
    finestra = Main(stato, piattaforma, cartella.path(), nullptr);
    if (!finestra) return nullptr;
    // Set before the activation below, so that a program end asked for there is noted too.
    finestra->fineProgramma = [this] { programmaFinito = true; };
    // Where the window does not become active in time, the first activation is run by hand, so
    // callers get a window past that step.
    if (!QTest::qWaitForWindowActive(finestra.get()) || !finestra->primaAttivazioneFatta())
        finestra->Form_Activate();
    return finestra.get();
}

frmVornel* Banco::avviaSuLivelli(const QString& nome, const QString& livello,
                                 const std::array<Livello, NumeroLivelli>& livelli) {
    scriviIniCon(scriviLivelli(nome, livelli), livello);
    return avvia();
}

// Mouse events go through the window, as the platform delivers them, with the buttons held.
QPoint Banco::nellaFinestra(int x, int y) const { return finestra->mappa->mapTo(finestra.get(), centroCella(x, y)); }

void Banco::muovi(int x, int y) { QTest::mouseMove(finestra->windowHandle(), nellaFinestra(x, y)); }

void Banco::premi(int x, int y, Qt::MouseButton pulsante) {
    QTest::mousePress(finestra->windowHandle(), pulsante, Qt::NoModifier, nellaFinestra(x, y));
}

void Banco::rilascia(int x, int y, Qt::MouseButton pulsante) {
    QTest::mouseRelease(finestra->windowHandle(), pulsante, Qt::NoModifier, nellaFinestra(x, y));
}

void Banco::tratto(int x, int y, Qt::MouseButton pulsante) {
    muovi(x, y);
    premi(x, y, pulsante);
    rilascia(x, y, pulsante);
}

}  // namespace vornel
