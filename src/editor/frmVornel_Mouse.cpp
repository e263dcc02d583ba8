// The mouse on the map: the cell under the mouse, brush strokes, the rubber band, the area drag.
#include "editor/Mappa.h"
#include "editor/Pittura.h"
#include "editor/Puntatori.h"
#include "editor/RegolaTessera.h"
#include "editor/TabellaOggetti.h"
#include "editor/frmVornel.h"

#include <QLabel>

namespace vornel {

namespace {

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero. With b
// = 32, a = -1 gives -((1 + 31) / 32) = -1; plain division would give 0, putting a mouse left of
// the map in the first column.
int divisioneIntera(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }


}  // namespace

void frmVornel::InserisciSimbolo() {
    if (stato.Strumento.isEmpty()) return;
    // Painting stays off until the clock reaches FineAttesa; the first call from then on clears
    // the flag and carries on.
    if (stato.Attesa) {
        if (piattaforma.secondsSinceMidnight() < stato.FineAttesa) return;
        stato.Attesa = false;
    }
    RaccoltaLivelli& r = stato.raccolta;
    const Impostazioni& imp = stato.impostazioni;
    if (r.LivelloCorrente < 0 || !nelCampo(stato.CursoreX, stato.CursoreY, imp.BordoModificabile)) return;
    const Modo modo = modoPittura(stato.Strumento, stato.Pulsante, stato.Puntatore);
    if (modo == Modo::Nessuno) return;
    if (modo == Modo::Incolla) {
        const EsitoPittura esito =
            incolla(r.corrente(), stato.porte, stato.area, stato.copia, imp.BordoModificabile);
        cboLevel_Click();
        if (esito.declassata) piattaforma.beep();
        return;
    }
    const Rettangolo pennello = rettangoloPennello(stato.CursoreX, stato.CursoreY, imp.LarghezzaPennello,
                                                   imp.AltezzaPennello, imp.BordoModificabile);
    EsitoPittura esito;
    {
        // The block ends this Disegno before DisegnaMurphy opens its own on the same map; the one
        // aggiorna() further down serves both.
        Mappa::Disegno disegno(*mappa);
        const DisegnaCella disegna = [&disegno](int x, int y, int tessera) { disegno.tessera(x, y, tessera); };
        esito = modo == Modo::Dipingi ? dipingi(r.corrente(), stato.porte, stato.Strumento, pennello, disegna)
                                      : cancella(r.corrente(), stato.porte, pennello, disegna);
    }
    AggiornaPannello();
    if (esito.murphy) DisegnaMurphy();
    mappa->aggiorna();
    if (esito.declassata) piattaforma.beep();
}

bool frmVornel::cursoreSullArea() const {
    const Area& a = stato.area;
    return dentroArea(a, stato.CursoreX, stato.CursoreY);
}

void frmVornel::Form_MouseMove(int pulsanti, int x, int y) {
    const int colonna = divisioneIntera(x - MargineMappaX, LarghezzaTessera);
    const int riga = divisioneIntera(y - MargineMappaY, AltezzaTessera);
    // Moves inside the same cell end here, so a held button does not paint it over and over. The
    // new cell is stored even off the map, so coming back counts as a change.
    if (colonna == stato.CursoreX && riga == stato.CursoreY) return;
    stato.CursoreX = colonna;
    stato.CursoreY = riga;
    if (stato.raccolta.LivelloCorrente < 0 || !sullaMappa(colonna, riga)) {
        pulisciRigaStato();
        return;
    }
    Area& a = stato.area;
    if (stato.Selezionando) {
        // Only the X2/Y2 corner is saved, as the other stays where Form_MouseDown put it;
        // DisegnaArea compares old and new to find the cells that changed.
        a.VecchiaX2 = a.AreaX2;
        a.VecchiaY2 = a.AreaY2;
        a.AreaX2 = colonna;
        a.AreaY2 = riga;
        // The sign of the product tells the drag direction: from (3,3) to (5,1) it is 2 * -2 = -4,
        // a rising diagonal. Zero means a single column or row, and a 1x1 area counts as vertical.
        const int d = (a.AreaX2 - a.AreaX1) * (a.AreaY2 - a.AreaY1);
        stato.Puntatore = d > 0   ? PuntatoreDiagonaleDiscesa
                          : d < 0 ? PuntatoreDiagonaleSalita
                          : a.AreaX1 == a.AreaX2 ? PuntatoreVerticale
                                                 : PuntatoreOrizzontale;
        DisegnaArea();
    } else if (a.ModoArea > 0 && (pulsanti & 2) && stato.Spostando) {
        // Must precede the shift, so that DisegnaArea also redraws the cells left behind. The area
        // moves by the distance from the last drag cell: with TrascinaX 10 and colonna 12, columns
        // 8 to 11 become 10 to 13.
        a.ricordaVecchia();
        if (colonna != a.TrascinaX) {
            a.AreaX1 += colonna - a.TrascinaX;
            a.AreaX2 += colonna - a.TrascinaX;
            a.TrascinaX = colonna;
        }
        if (riga != a.TrascinaY) {
            a.AreaY1 += riga - a.TrascinaY;
            a.AreaY2 += riga - a.TrascinaY;
            a.TrascinaY = riga;
        }
        DisegnaArea();
    } else {
        stato.Pulsante = pulsanti;
        if (pulsanti & 3) InserisciSimbolo();
    }
    if (stato.Strumento == ChiaveIncolla)
        stato.Puntatore = cursoreSullArea() ? PuntatoreSposta : PuntatoreDivieto;
    else if (stato.Strumento == ChiaveSeleziona && !stato.Selezionando)
        stato.Puntatore = cursoreSullArea() ? PuntatoreSposta : PuntatoreCroce;
    QString posizione = QStringLiteral("(%1,%2)").arg(colonna).arg(riga);
    if (a.ModoArea > 0)
        posizione += QStringLiteral("  %1x%2").arg(std::abs(a.AreaX2 - a.AreaX1) + 1).arg(std::abs(a.AreaY2 - a.AreaY1) + 1);
    lblXY->setText(posizione);
    DescriviOggetto();
}

void frmVornel::Form_MouseDown(int pulsante) {
    stato.Pulsante = pulsante;
    if (stato.raccolta.LivelloCorrente < 0) return;
    // The undo point is taken once per press, not in InserisciSimbolo, which runs again for
    // further cells of a stroke.
    if (stato.Puntatore == PuntatoreIcona ||
        (pulsante == 1 && stato.Strumento == ChiaveIncolla && stato.Puntatore != PuntatoreDivieto))
        PuntoAnnulla();
    Area& a = stato.area;
    if (pulsante == 1 && stato.Strumento == ChiaveSeleziona) {
        stato.Puntatore = PuntatoreDiagonaleDiscesa;
        mostraPuntatore(PuntatoreDiagonaleDiscesa);
        lblXY->setText(QStringLiteral("(%1,%2)  1x1").arg(stato.CursoreX).arg(stato.CursoreY));
        stato.Selezionando = true;
        // Old and new rectangle both start as the clicked cell, which drops the former area's
        // position; DisegnaArea could no longer find those cells, hence the full Disegna.
        a.AreaX1 = a.AreaX2 = a.VecchiaX1 = a.VecchiaX2 = stato.CursoreX;
        a.AreaY1 = a.AreaY2 = a.VecchiaY1 = a.VecchiaY2 = stato.CursoreY;
        Disegna();
    }
    if (pulsante == 2 && a.ModoArea > 0 && a.AreaX1 <= stato.CursoreX && stato.CursoreX <= a.AreaX2 &&
        a.AreaY1 <= stato.CursoreY && stato.CursoreY <= a.AreaY2) {
        a.ricordaVecchia();
        a.TrascinaX = stato.CursoreX;
        a.TrascinaY = stato.CursoreY;
        stato.Spostando = true;
    }
    InserisciSimbolo();
}

void frmVornel::Form_MouseUp() {
    Area& a = stato.area;
    if (stato.Selezionando) {
        stato.Puntatore = PuntatoreSposta;
        mostraPuntatore(PuntatoreSposta);
        stato.Selezionando = false;
        // A drag up or left leaves the corners reversed; the test in Form_MouseDown for a right
        // press inside the area needs them in order.
        if (a.AreaX2 < a.AreaX1) std::swap(a.AreaX1, a.AreaX2);
        if (a.AreaY2 < a.AreaY1) std::swap(a.AreaY1, a.AreaY2);
    }
    stato.Spostando = false;
}

void frmVornel::controlli_MouseMove() {
    pulisciRigaStato();
    // One row below the last, so the stored cell is off the map and the next move onto the map
    // counts as a change, even over the same cell as before.
    stato.CursoreY = AltezzaMappa;
}

}  // namespace vornel
