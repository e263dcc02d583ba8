/*
 * Shows the game options and keeps them in step with the option store. The constructor makes the
 * controls, ties them with collega and then fills them, so a value set by the program reaches the
 * store through the same signals as one set by the user. Changes are therefore live while the
 * dialog is open; only the SPFix box waits for a button. OK writes the store to the configuration
 * file, while Annulla goes back by reading that file again. Form_Activate prepares a showing and
 * starts the logo's timer, which concludi stops.
 */
#include "game/frmOpzioni.h"

#include "about/Animazione.h"
#include "app/Configurazione.h"
#include "app/Stato.h"
#include "editor/Risorse.h"
#include "game/Opzioni.h"
#include "levels/NomeLecito.h"
#include "platform/Controlli.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

namespace vornel {

namespace {

const QString Attenzione = QStringLiteral("Attenzione!");

// A label that fills its box with one of the palette's colours.
void riempi(QLabel* l, QPalette::ColorRole ruolo) {
    l->setBackgroundRole(ruolo);
    l->setAutoFillBackground(true);
}

}  // namespace

// The order matters. The builders make the controls, the two brush records need their pointers,
// the signal handlers need the records, and the values come last so that the handlers see them.
frmOpzioni::frmOpzioni(Stato& s, Platform& p, QWidget& finestra)
    : Dialogo(&finestra, "frmOpzioni", QStringLiteral("Vornel - Opzioni"), 11640, 5475),
      stato(s), piattaforma(p), principale(finestra) {
    coloraSfondo(this);
    costruisciSupaplex();
    costruisciGenerale();
    costruisciComandi();
    // Picks the check boxes and radio buttons by leaving out the push buttons. It must follow the
    // builders, or it would find nothing.
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (!qobject_cast<QPushButton*>(b)) adattaTesto(b);
    // Each record ties a text box, its scroll bar, the largest size and the store's field
    // together, so one set of handlers serves both width and height.
    larghezza = {txtPennelloX, vscPennelloX, LarghezzaMassimaPennello, &Impostazioni::LarghezzaPennello};
    altezza = {txtPennelloY, vscPennelloY, AltezzaMassimaPennello, &Impostazioni::AltezzaPennello};
    collega();
    mostraImpostazioni(stato.impostazioni);
}

void frmOpzioni::costruisciSupaplex() {
    auto* fra = controllo<QGroupBox>(this, "fraSupaOpt", 180, 225, 6015, 4935, QStringLiteral("Supaplex"));
    controllo<QLabel>(fra, "lblSupaPath", 360, 615, 0, 0, QStringLiteral("Indizizzo del Programma:"))->adjustSize();
    lblSupaplex = controllo<QLabel>(fra, "lblSupaplex", 360, 840, 5295, 255);
    // A path is arbitrary text; in automatic mode Qt could take a name with tags in it for rich
    // text.
    lblSupaplex->setTextFormat(Qt::PlainText);
    lblSupaplex->setFrameStyle(QFrame::Box | QFrame::Plain);
    inGrassetto(lblSupaplex);
    riempi(lblSupaplex, QPalette::Base);
    chkSPFix = controllo<QCheckBox>(fra, "chkSPFix", 360, 1200, 2415, 255,
                                    QStringLiteral("Attiva le Estensioni SPFixNN."));
    chkSPFix->setChecked(true);
    cmdCambia = controllo<QPushButton>(fra, "cmdCambia", 4440, 1200, 1215, 375, QStringLiteral("Cambia..."));
    optGiocatore = controllo<QRadioButton>(fra, "optGiocatore", 360, 1860, 2415, 255,
                                           QStringLiteral("Usa il Profilo del Giocatore N.:"));
    txtGiocatore = controllo<CasellaSelezionata>(fra, "txtGiocatore", 2805, 1830, 555, 285);
    txtGiocatore->setText(QStringLiteral("1"));
    // At most two characters typed; a text the program sets is kept whole.
    txtGiocatore->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,2}")),
                                                               txtGiocatore));
    optAccesso = controllo<QRadioButton>(
        fra, "optAccesso", 360, 2220, 4935, 255,
        QStringLiteral("Forza l'Accesso a Tutti i Livelli Indipendentemente dal Giocatore."));
    // The two radio buttons share a parent, so Qt keeps just one of them checked. The store needs
    // a single flag for the pair, AccessoTotale.
    optAccesso->setChecked(true);
    chkDebug = controllo<QCheckBox>(fra, "chkDebug", 360, 2580, 3975, 255,
                                    QStringLiteral("Attiva le Estensioni della Modalità di Gioco Debug."));
    chkDebug->setChecked(true);
    chkDemoFast = controllo<QCheckBox>(fra, "chkDemoFast", 360, 2940, 3375, 255,
                                       QStringLiteral("VIsualizza i File Demo a Velocità Smodata."));
    chkVelocita = controllo<QCheckBox>(fra, "chkVelocità", 360, 3300, 2655, 255,
                                       QStringLiteral("Velocità Automatica."));
    auto* lblVelocita = controllo<QLabel>(fra, "lblVelocità", 600, 3720, 5055, 855);
    lblVelocita->setFrameStyle(QFrame::Box | QFrame::Plain);
    riempi(lblVelocita, QPalette::Button);
    sliVelocita = controllo<QSlider>(fra, "sliVelocità", 660, 3840, 4935, 390, Qt::Horizontal);
    // 0 is at the left end, above "Massima", and 10 at the right, above "Minima": a larger value
    // means a slower game.
    sliVelocita->setRange(0, 10);
    sliVelocita->setSingleStep(1);
    sliVelocita->setPageStep(5);
    sliVelocita->setTickPosition(QSlider::TicksBelow);
    // One label carries all three words, spread by blanks under the slider, so their places depend
    // on the font.
    lblMinMax = controllo<QLabel>(
        fra, "lblMinMax", 660, 4260, 4935, 255,
        QStringLiteral("Massima                                    Media                                       Minima"));
    lblMinMax->setAlignment(Qt::AlignCenter);
    riempi(lblMinMax, QPalette::Button);
    adattaTesto(lblMinMax);
}

void frmOpzioni::costruisciGenerale() {
    auto* fra = controllo<QGroupBox>(this, "fraGenerale", 6600, 225, 4815, 3495, QStringLiteral("Generale"));
    chkSaveRun = controllo<QCheckBox>(fra, "chkSaveRun", 360, 600, 4335, 255,
                                      QStringLiteral("Salva Automaticamente Prima di Avviare Supaplex."));
    chkBordo = controllo<QCheckBox>(fra, "chkBordo", 360, 960, 3255, 255,
                                    QStringLiteral("Concedi di Modificare il Bordo dei Livelli."));
    // Its caption ends before the width box and its "x" stands between the two boxes: in this
    // font, with the letters a little narrower.
    auto* lblPennello = controllo<QLabel>(fra, "lblPennello", 630, 1320, 3450 - 630, 255,
                                          QStringLiteral("Dimensioni del Pennello:                    x"));
    QFont stretto = lblPennello->font();
    stretto.setLetterSpacing(QFont::PercentageSpacing, 96);
    lblPennello->setFont(stretto);
    // The box is 735 twips wide, from 2415 to 3150, and the scroll bar lies over its right part,
    // from 2865 to 3120. The bar is created after the box so that it is drawn on top.
    txtPennelloX = controllo<CasellaSelezionata>(fra, "txtPennelloX", 2415, 1275, 735, 300, 3);
    vscPennelloX = controllo<QScrollBar>(fra, "vscPennelloX", 2865, 1305, 255, 240, Qt::Vertical);
    // The bar runs against the size: position = largest size - size. Its upper arrow therefore
    // makes the brush bigger, position 0 is the largest size and the last position is size 1, so
    // the bar cannot give 0.
    vscPennelloX->setRange(0, LarghezzaMassimaPennello - 1);
    vscPennelloX->setValue(LarghezzaMassimaPennello - 1);
    txtPennelloY = controllo<CasellaSelezionata>(fra, "txtPennelloY", 3450, 1275, 735, 300, 2);
    vscPennelloY = controllo<QScrollBar>(fra, "vscPennelloY", 3900, 1305, 255, 240, Qt::Vertical);
    vscPennelloY->setRange(0, AltezzaMassimaPennello - 1);
    vscPennelloY->setValue(AltezzaMassimaPennello - 1);
    picVornel = controllo<QLabel>(fra, "picVornel", SinistraLogo, CimaLogo, 795, 795);
    picVornel->setPixmap(risorse::logo(1));
    tmrAnimazione = new QTimer(this);
    tmrAnimazione->setObjectName(QStringLiteral("tmrAnimazione"));
    // Only the interval is set here. The timer runs from Form_Activate until concludi, so the logo
    // does not move while the dialog is closed.
    tmrAnimazione->setInterval(IntervalloOpzioni);
}

void frmOpzioni::costruisciComandi() {
    auto* fra = controllo<QGroupBox>(this, "fraComandi", 6600, 4185, 4815, 975);
    cmdAnnulla = controllo<QPushButton>(fra, "cmdAnnulla", 360, 360, 1215, 375, QStringLiteral("Annulla"));
    cmdRipristina = controllo<QPushButton>(fra, "cmdRipristina", 1800, 360, 1215, 375,
                                           QStringLiteral("Valori Iniziali"));
    cmdOK = controllo<QPushButton>(fra, "cmdOK", 3240, 360, 1215, 375, QStringLiteral("OK"));
    // Enter in a text box presses OK.
    cmdOK->setDefault(true);
    impostaAnnulla(cmdAnnulla);
}

// Every control writes its field of the store when its value changes; Qt's change signals come
// only on a real change, from the user and the program alike.
void frmOpzioni::collega() {
    // A reference into the shared store, so the handlers below that capture it write the store
    // itself and not a copy. The store must outlive this dialog.
    Impostazioni& s = stato.impostazioni;
    // Ties a button to one flag of the store, given as a pointer to member, so that a new option
    // needs just one more line below.
    auto casella = [this](QAbstractButton* b, bool Impostazioni::*campo) {
        connect(b, &QAbstractButton::toggled, this, [this, campo](bool v) { stato.impostazioni.*campo = v; });
    };
    // optGiocatore needs no line: checking it unchecks optAccesso, whose signal then stores false.
    casella(optAccesso, &Impostazioni::AccessoTotale);
    casella(chkDebug, &Impostazioni::ModalitaDebug);
    casella(chkDemoFast, &Impostazioni::DemoVeloce);
    casella(chkVelocita, &Impostazioni::VelocitaAutomatica);
    casella(chkSaveRun, &Impostazioni::SalvaPrimaDiAvviare);
    casella(chkBordo, &Impostazioni::BordoModificabile);
    // This handler only enables and disables controls. The flag itself goes into the store in
    // cmdOK_Click or cmdAnnulla_Click.
    connect(chkSPFix, &QCheckBox::toggled, this, [this] { chkSPFix_Click(); });
    // A second connection on the same box. Qt calls them in the order they were made, so the flag
    // is stored before the slider is enabled or disabled.
    connect(chkVelocita, &QCheckBox::toggled, this, [this] { chkVelocita_Click(); });
    connect(txtGiocatore, &QLineEdit::textChanged, this, [&s](const QString& t) { s.Giocatore = t; });
    connect(sliVelocita, &QSlider::valueChanged, this, [&s](int v) { s.Velocita = v; });
    connect(vscPennelloX, &QScrollBar::valueChanged, this, [this] { vscPennelloX_Change(); });
    connect(vscPennelloY, &QScrollBar::valueChanged, this, [this] { vscPennelloY_Change(); });
    connect(txtPennelloX, &QLineEdit::textChanged, this, [this] { txtPennelloX_Change(); });
    connect(txtPennelloY, &QLineEdit::textChanged, this, [this] { txtPennelloY_Change(); });
    for (QLineEdit* t : {txtGiocatore, txtPennelloX, txtPennelloY}) t->installEventFilter(this);
    connect(cmdCambia, &QPushButton::clicked, this, [this] { cmdCambia_Click(); });
    connect(cmdRipristina, &QPushButton::clicked, this, [this] { cmdRipristina_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdAnnulla, &QPushButton::clicked, this, [this] { cmdAnnulla_Click(); });
    connect(tmrAnimazione, &QTimer::timeout, this, [this] { tmrAnimazione_Timer(); });
}

// Watches the three text boxes that collega gives it, which is what the cast to QLineEdit relies
// on. It returns false so that the boxes still handle the events themselves.
bool frmOpzioni::eventFilter(QObject* oggetto, QEvent* e) {
    auto* testo = static_cast<QLineEdit*>(oggetto);
    switch (e->type()) {
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // A switch to another window or an opened menu also takes the focus, but the user has not
        // finished with the box then, so a half-typed number is left alone.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) break;
        if (testo == txtPennelloX) txtPennelloX_LostFocus();
        if (testo == txtPennelloY) txtPennelloY_LostFocus();
        break;
    }
    case QEvent::MouseButtonRelease:
        // QLineEdit has no signal for a click, so the release of the left button stands for one.
        if (testo == txtGiocatore && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
            txtGiocatore_Click();
        break;
    default:
        break;
    }
    return false;
}

// The settings are taken by value: the setters below fire signals that write stato.impostazioni,
// which the constructor passes in, and the copy stays fixed meanwhile. The SPFix box is not set
// here, so callers that change it do so themselves.
void frmOpzioni::mostraImpostazioni(Impostazioni s) {
    lblSupaplex->setText(s.PercorsoSupaplex);
    // A label sends no signal when its text is set, so the path is stored by hand.
    stato.impostazioni.PercorsoSupaplex = s.PercorsoSupaplex;
    sliVelocita->setValue(s.Velocita);
    (s.AccessoTotale ? optAccesso : optGiocatore)->setChecked(true);
    txtGiocatore->setText(s.Giocatore);
    chkDebug->setChecked(s.ModalitaDebug);
    chkDemoFast->setChecked(s.DemoVeloce);
    chkVelocita->setChecked(s.VelocitaAutomatica);
    chkSaveRun->setChecked(s.SalvaPrimaDiAvviare);
    chkBordo->setChecked(s.BordoModificabile);
    // Turns a size into a bar position. With size 5 the bar goes 5 below the largest size, and
    // pennello_Change turns that back into 5 for the store and the text box.
    vscPennelloX->setValue(LarghezzaMassimaPennello - s.LarghezzaPennello);
    vscPennelloY->setValue(AltezzaMassimaPennello - s.AltezzaPennello);
}

void frmOpzioni::messaggio(const QString& testo, const QString& titolo) {
    piattaforma.messageBox(testo, titolo, Platform::Buttons::Ok, Platform::Icon::Critical, Platform::Answer::Ok);
}

// Brings the dialog to its starting state for a showing, with the focus on Annulla and the logo on
// its first picture.
void frmOpzioni::Form_Activate() {
    chkSPFix->setChecked(stato.impostazioni.EstensioniSPFix);
    // The texts are written directly because a bar that already has the right position sends no
    // signal. With a brush of size 1 the bar stays where costruisciGenerale put it,
    // pennello_Change does not run and the box would stay empty.
    txtPennelloX->setText(QString::number(LarghezzaMassimaPennello - vscPennelloX->value()));
    txtPennelloY->setText(QString::number(AltezzaMassimaPennello - vscPennelloY->value()));
    cmdAnnulla->setFocus();
    picVornel->setPixmap(risorse::logo(1));
    stato.FotogrammaAnimazione = 0;
    tmrAnimazione->start();
}

// Enables the controls whose switches need the SPFix extensions. The slider is left to
// abilitaVelocita, since it depends on a second box too.
void frmOpzioni::chkSPFix_Click() {
    const bool attivo = chkSPFix->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{optAccesso, optGiocatore, txtGiocatore, chkDebug,
                                                      chkDemoFast, chkVelocita})
        w->setEnabled(attivo);
    abilitaVelocita();
}

void frmOpzioni::chkVelocita_Click() { abilitaVelocita(); }

// The slider works only with SPFix on and automatic speed off. Both boxes lead here and both are
// read afresh, so it does not matter which one changed.
void frmOpzioni::abilitaVelocita() {
    const bool attivo = chkSPFix->isChecked() && !chkVelocita->isChecked();
    sliVelocita->setEnabled(attivo);
    lblMinMax->setEnabled(attivo);
}

// A click on the number chooses the player's profile, which unchecks optAccesso and so stores
// AccessoTotale as false.
void frmOpzioni::txtGiocatore_Click() { optGiocatore->setChecked(true); }

// The bar and the text box set each other through their signals. The round ends because Qt signals
// only real changes: a bar moved to size 12 writes "12", the text gives the same position back,
// and the bar stays silent.
void frmOpzioni::pennello_Change(const Pennello& p) {
    const int misura = p.massimo - p.barra->value();
    stato.impostazioni.*p.campo = misura;
    p.testo->setText(QString::number(misura));
}

// The text is rewritten only if the bar moves. A "0" typed over a size of 1 counts as 1 and moves
// nothing, so it stays in the box until the focus leaves.
void frmOpzioni::testoPennello_Change(const Pennello& p) {
    p.barra->setValue(p.massimo - misuraPennello(p.testo->text(), p.massimo));
}

// Puts the number actually in use into the box, so that a text such as "0" or one above the
// maximum does not remain there. This is needed even when the bar does not move.
void frmOpzioni::testoPennello_LostFocus(const Pennello& p) {
    const int misura = misuraPennello(p.testo->text(), p.massimo);
    p.testo->setText(QString::number(misura));
    p.barra->setValue(p.massimo - misura);
}

void frmOpzioni::cmdCambia_Click() {
    Platform::FileRequest richiesta;
    richiesta.title = QStringLiteral("Vornel - Opzioni: Indirizzo di Supaplex");
    richiesta.fileName = lblSupaplex->text();
    richiesta.filter = FiltroEseguibile;
    richiesta.mustExist = true;
    const Platform::FileResult scelta = piattaforma.fileDialog(richiesta);
    // After a cancel the current path goes through the same steps as a new one, including the
    // check of its name.
    const QString nome = scelta.cancelled ? richiesta.fileName : scelta.path;
    if (!eseguibileLecito(nome)) {
        messaggio(MessaggioNomeNonLecito, Attenzione);
        tmrAnimazione->start();
        return;
    }
    lblSupaplex->setText(nome);
    stato.impostazioni.PercorsoSupaplex = nome;
    // Without a guess the box keeps its state. If a guess changes it, its signal enables or
    // disables the dependent controls.
    if (const auto spfix = indovinaSPFix(nome)) chkSPFix->setChecked(*spfix);
}

// Restores the default settings but keeps the path of the game, and moves the main window to pixel
// 2, 27. The store changes at once; the file changes only with OK.
void frmOpzioni::cmdRipristina_Click() {
    principale.move(twips(30), twips(405));
    Impostazioni iniziali;
    iniziali.PercorsoSupaplex = stato.impostazioni.PercorsoSupaplex;
    // Set apart because mostraImpostazioni leaves this box as it is.
    chkSPFix->setChecked(true);
    mostraImpostazioni(iniziali);
}

void frmOpzioni::cmdOK_Click() {
    // The number is checked even if free access is chosen or SPFix is off, since it is saved in
    // any case.
    if (!profiloAccettato(txtGiocatore->text())) {
        messaggio(QStringLiteral("Il Numero di Profilo del Giocatore DEVE Essere Compreso tra 1 e 20."),
                  Attenzione);
        // With SPFix off the box is disabled and could not take the focus, so it is enabled for
        // the correction. A later OK sets it back according to the SPFix box.
        txtGiocatore->setEnabled(true);
        txtGiocatore->setFocus();
        txtGiocatore->selectAll();
        return;
    }
    Impostazioni& s = stato.impostazioni;
    s.EstensioniSPFix = chkSPFix->isChecked();
    txtGiocatore->setEnabled(s.EstensioniSPFix);
    // The folder follows from the path and must be up to date before configurazioneDi reads the
    // state.
    stato.CartellaSupaplex = cartellaDi(s.PercorsoSupaplex);
    QString errore;
    // Qt gives the window's position in pixels and the configuration takes twips, so each
    // coordinate is multiplied by 15: pixel 2 is written as 30.
    const bool scritto =
        scriviConfigurazione(stato.CartellaProgramma, configurazioneDi(stato, principale.x() * 15, principale.y() * 15),
                             stato.raccolta.LivelloCorrente, errore);
    // If writing fails, the error is shown and the dialog stays open; the settings already in the
    // store remain in force.
    concludi(scritto ? QString() : testoImpossibileCreareConfigurazione(errore));
}

// Changes are live, so going back means reading the file again. The present values go in first, so
// whatever the reading leaves untouched keeps its current value.
void frmOpzioni::cmdAnnulla_Click() {
    OpzioniRilette rilette{stato.impostazioni, chkSPFix->isChecked(), stato.CartellaSupaplex};
    QString errore;
    const bool letto = rileggiOpzioni(stato.CartellaProgramma, rilette, errore);
    // No signal stores these two values, so they are copied by hand; the others return to the
    // store through mostraImpostazioni.
    stato.impostazioni.EstensioniSPFix = rilette.impostazioni.EstensioniSPFix;
    stato.CartellaSupaplex = rilette.CartellaSupaplex;
    chkSPFix->setChecked(rilette.chkSPFix);
    mostraImpostazioni(rilette.impostazioni);
    // The controls are filled even when the reading failed; the dialog then stays open with the
    // message.
    concludi(letto ? QString() : testoImpossibileAprireConfigurazione(errore));
}

// The common end of OK and Annulla. The animation stops in both cases, but only an empty error
// text closes the dialog.
void frmOpzioni::concludi(const QString& errore) {
    tmrAnimazione->stop();
    if (errore.isEmpty()) hide();
    else messaggio(errore, QStringLiteral("Errore!"));
}

void frmOpzioni::tmrAnimazione_Timer() {
    // The label's own position is part of the animation's state. The step works in twips, so pixel
    // 40 goes in as 600 and the result returns through twips().
    const PosizioneLogo p =
        passoOpzioni(stato.FotogrammaAnimazione, stato.PassoAnimazione, stato.FaseSalto, picVornel->x() * 15);
    // Picture number 0 means the current picture stays and only the position changes.
    if (p.immagine) picVornel->setPixmap(risorse::logo(p.immagine));
    picVornel->move(twips(p.sinistra), twips(p.cima));
}

}  // namespace vornel
