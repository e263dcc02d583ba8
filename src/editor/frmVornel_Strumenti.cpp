// The tools: palette objects, select and paste, the level list's tool keys, the command toolbar.
#include "editor/Mappa.h"
#include "editor/PulsanteChiave.h"
#include "editor/Puntatori.h"
#include "editor/Risorse.h"
#include "editor/TabellaOggetti.h"
#include "editor/frmVornel.h"

#include <QComboBox>

namespace vornel {

namespace {

bool eStrumentoArea(const QString& chiave) { return chiave == ChiaveSeleziona || chiave == ChiaveIncolla; }

}  // namespace

void frmVornel::rilasciaStrumento() {
    if (eTastoPalette(stato.Strumento)) pulsantePalette(stato.Strumento)->premi(false);
    else if (eStrumentoArea(stato.Strumento)) pulsanteComando(stato.Strumento)->premi(false);
}

void frmVornel::premiStrumento() {
    if (eTastoPalette(stato.Strumento)) pulsantePalette(stato.Strumento)->premi(true);
    else if (eStrumentoArea(stato.Strumento)) pulsanteComando(stato.Strumento)->premi(true);
}

void frmVornel::cambiaStrumento(const QString& chiave) {
    // Order matters: rilasciaStrumento reads stato.Strumento to find the old button, and
    // premiStrumento reads it to find the new one.
    rilasciaStrumento();
    stato.StrumentoPrecedente = stato.Strumento;
    stato.Strumento = chiave;
    premiStrumento();
}

// The key must be one that tastoPalette finds, since its result is dereferenced. Only the icon and
// the wanted pointer are stored; mostraPuntatore has still to show them.
void frmVornel::scegliPuntatorePalette(const QString& chiave) {
    iconaPuntatore = risorse::puntatore(tastoPalette(chiave)->immagine);
    stato.Puntatore = PuntatoreIcona;
}

void frmVornel::tlbSimboli_ButtonClick(const QString& chiave) {
    cboLevel->setFocus();
    if (stato.raccolta.LivelloCorrente < 0) return;
    Area& a = stato.area;
    // Picking a palette button ends any visible selection or preview, so the area is hidden and
    // the map redrawn.
    if (a.ModoArea > 0) {
        a.ModoArea = ModoNascosta;
        stato.Puntatore = PuntatoreFreccia;
        Disegna();
    }
    if (eTastoPalette(stato.Strumento)) {
        pulsantePalette(stato.Strumento)->premi(false);
    } else if (eStrumentoArea(stato.Strumento)) {
        pulsanteComando(stato.Strumento)->premi(false);
        a.ModoArea = ModoNascosta;
        Disegna();
    }
    stato.StrumentoPrecedente = stato.Strumento;
    stato.Strumento = chiave;
    // The arrow means no tool: with Strumento empty, InserisciSimbolo returns at once.
    // StrumentoPrecedente keeps the tool just left, so P can bring it back.
    if (chiave == ChiaveFreccia) {
        stato.Strumento.clear();
        stato.Puntatore = PuntatoreFreccia;
        return;
    }
    pulsantePalette(chiave)->premi(true);
    scegliPuntatorePalette(chiave);
}

// fuori is the pointer for a cursor outside the area. Off the map the choice is only stored, and
// DescriviOggetto shows it later.
void frmVornel::aggiornaPuntatoreArea(int fuori) {
    stato.Puntatore = cursoreSullArea() ? PuntatoreSposta : fuori;
    if (sullaMappa(stato.CursoreX, stato.CursoreY) && puntatoreMostrato != stato.Puntatore)
        mostraPuntatore(stato.Puntatore);
}

void frmVornel::mnuSelezionaItem_Click() {
    if (stato.raccolta.LivelloCorrente < 0) return;
    stato.area.ModoArea = ModoSelezione;
    Disegna();
    aggiornaPuntatoreArea(PuntatoreCroce);
    cambiaStrumento(ChiaveSeleziona);
}

void frmVornel::mnuIncollaItem_Click() {
    if (stato.raccolta.LivelloCorrente < 0 || stato.copia.LarghezzaCopia < 1) return;
    // The area has to be placed from the copy before Disegna draws it and the pointer test looks
    // at it.
    areaAnteprima(stato.area, stato.copia);
    stato.area.ModoArea = ModoAnteprima;
    Disegna();
    aggiornaPuntatoreArea(PuntatoreDivieto);
    cambiaStrumento(ChiaveIncolla);
}

void frmVornel::cboLevel_KeyPress(int carattere) {
    if (stato.raccolta.LivelloCorrente < 0) return;
    const QChar tasto = QChar(carattere).toUpper();
    if (tasto == u'P') {
        // P switches between the last two tools: after picking one object and then another, P
        // returns to the first and a second P to the second. With no previous tool the key does
        // nothing.
        const QString precedente = stato.StrumentoPrecedente;
        if (precedente.isEmpty()) return;
        const bool daArea = eStrumentoArea(stato.Strumento);
        rilasciaStrumento();
        // Going from an area tool to an object hides the area; between select and paste the menu
        // handlers set the mode and redraw themselves.
        if (daArea && !eStrumentoArea(precedente)) {
            stato.area.ModoArea = ModoNascosta;
            Disegna();
        }
        if (eTastoPalette(precedente)) {
            std::swap(stato.Strumento, stato.StrumentoPrecedente);
            premiStrumento();
            scegliPuntatorePalette(stato.Strumento);
        } else if (precedente == ChiaveSeleziona) {
            // No swap here: the handler ends in cambiaStrumento, which itself makes the tool being
            // left the previous one.
            mnuSelezionaItem_Click();
        } else {
            mnuIncollaItem_Click();
        }
        cboLevel->setFocus();
    } else if (tasto == u'+' || tasto == u'-') {
        // Stepping works only from a palette object. The object left becomes the previous tool, so
        // P goes back to it.
        if (!eTastoPalette(stato.Strumento)) return;
        pulsantePalette(stato.Strumento)->premi(false);
        stato.StrumentoPrecedente = stato.Strumento;
        stato.Strumento = tastoVicino(stato.Strumento, tasto == u'+' ? 1 : -1);
        premiStrumento();
        scegliPuntatorePalette(stato.Strumento);
        cboLevel->setFocus();
    }
    // Between two palette objects the pointer number stays PuntatoreIcona, so the comparison in
    // DescriviOggetto would see no change; these direct calls make the new icon appear.
    mostraPuntatore(PuntatoreFreccia);
    mostraPuntatore(stato.Puntatore);
}

void frmVornel::tlbComandi_ButtonClick(const QString& chiave) {
    static const QMap<QString, void (frmVornel::*)()> comandiDisponibili = {
        {QStringLiteral("Nuovo"), &frmVornel::mnuNuovoSingoloItem_Click},
        {QStringLiteral("Apri"), &frmVornel::mnuApriItem_Click},
        {QStringLiteral("Salva"), &frmVornel::mnuSalvaItem_Click},
        {QStringLiteral("Annulla"), &frmVornel::mnuAnnullaItem_Click},
        {ChiaveSeleziona, &frmVornel::mnuSelezionaItem_Click},
        {ChiaveIncolla, &frmVornel::mnuIncollaItem_Click},
        {QStringLiteral("Supa!"), &frmVornel::mnuSupaItem_Click},
        {QStringLiteral("Copia"), &frmVornel::mnuCopiaItem_Click},
        {QStringLiteral("Cambia"), &frmVornel::mnuCambiaItem_Click},
        {QStringLiteral("Ruota"), &frmVornel::mnuRuotaItem_Click},
        {QStringLiteral("Opzioni"), &frmVornel::mnuOpzioniItem_Click},
        {QStringLiteral("Info"), &frmVornel::mnuInfoItem_Click},
        {QStringLiteral("Nome"), &frmVornel::mnuNomeItem_Click},
        {QStringLiteral("Esci"), &frmVornel::mnuEsciItem_Click},
    };
    // value() gives a null member pointer for a key not in the table, so an unlisted button only
    // returns the focus to the level list.
    if (const auto comando = comandiDisponibili.value(chiave)) (this->*comando)();
    cboLevel->setFocus();
}

}  // namespace vornel
