#pragma once

#include "ScriptedPlatform.h"
#include "app/Stato.h"
#include "editor/frmVornel.h"

#include <QTemporaryDir>

class QLabel;

#include <array>
#include <memory>

namespace vornel {

// A test bench for the whole program: a temporary program folder, the shared state, the
// scripted platform and the main window started through Main.
struct Banco {
    QTemporaryDir cartella;
    Stato stato;
    ScriptedPlatform piattaforma;
    std::unique_ptr<frmVornel> finestra;
    bool programmaFinito = false;

    QString percorso(const QString& nome) const { return cartella.path() + QLatin1Char('/') + nome; }
    // Writes "Vornel.ini" from its lines (each ends with CR LF).
    void scriviIni(const QStringList& righe) const;
    // The default file with "Levels1=" and "#=" set.
    void scriviIniCon(const QString& levels1, const QString& livello) const;
    QString scriviLivelli(const QString& nome, const std::array<Livello, NumeroLivelli>& livelli) const;
    static std::array<Livello, NumeroLivelli> livelliDiProva();  // each level distinct, with Murphy and exit

    // Runs Main and the first activation; nullptr when the program ended.
    frmVornel* avvia();
    // Starts on a file `nome` of the test levels with level `livello` ("000": none) shown.
    frmVornel* avviaSuLivelli(const QString& nome = QStringLiteral("LEVELS.D05"),
                              const QString& livello = QStringLiteral("005"),
                              const std::array<Livello, NumeroLivelli>& livelli = livelliDiProva());

    // Presses `tasti` on the main window; `azione` runs inside the dialog of class D it shows.
    template <class D> void conDialogo(const QKeySequence& tasti, const std::function<void(D&)>& azione) {
        piattaforma.inDialog<D>(azione);
        QTest::keySequence(finestra.get(), tasti);
        QVERIFY2(piattaforma.modalActions.isEmpty(), "the dialog was not shown");
    }

    // Real mouse events on the map, at the centre of a cell.
    void muovi(int x, int y);
    void premi(int x, int y, Qt::MouseButton pulsante);
    void rilascia(int x, int y, Qt::MouseButton pulsante);
    void tratto(int x, int y, Qt::MouseButton pulsante);  // move, press, release on one cell
    QPoint nellaFinestra(int x, int y) const;
};

// True when the label shows logo picture n (1..4).
bool mostraLogo(const QLabel* l, int n);

QPoint centroCella(int x, int y);
// The 13 x 16 pixels of cell (x, y) of the map image, and what tile t looks like there.
QImage cellaMappa(const frmVornel& f, int x, int y);
QImage tessera(int t);

}  // namespace vornel
