// The construction of the main window: menus, map area, level panel, status line, toolbars,
// and the dialogs it owns.
#include "about/frmInfo.h"
#include "editor/Mappa.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "editor/TabellaOggetti.h"
#include "editor/frmVornel.h"
#include "game/frmOpzioni.h"
#include "platform/Controlli.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace vornel {

namespace {

// The client area: the map, the level panel, the status line, the separator and the command
// toolbar, top to bottom.
constexpr int LarghezzaArea = 790;
constexpr int AltezzaComandi = 40;
// At 15 twips to the pixel, 7125 is 475; the 8 is the height of the separator fraComandi. The
// toolbar thus starts at 483 and the client area ends at 523.
constexpr int CimaComandi = twips(7125) + 8;
constexpr int AltezzaArea = CimaComandi + AltezzaComandi;

// A rectangle of zero width asks for a label sized to its text, so the font is made bold first:
// measured in the normal weight, a bold caption could be cut off. Labels whose text changes later
// should get a real width, as they are not measured again. The frame is added after sizing, which
// suits the bordered fields because they are given explicit sizes.
QLabel* etichettaInPixel(QWidget* genitore, const char* nome, const QString& testo, QRect posto,
                         bool grassetto = false, bool bordo = false) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    if (grassetto) inGrassetto(l);
    if (posto.width() > 0) l->setGeometry(posto);
    else {
        l->move(posto.topLeft());
        l->adjustSize();
    }
    if (bordo) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

// One button of the command toolbar. The key names it in the map comandi and is what
// tlbComandi_ButtonClick receives; spazioPrima is the gap in pixels left before it; abilitato is
// only its state at the start.
struct Comando {
    const char* chiave;
    const char* testo;
    const char* suggerimento;
    int immagine;
    int spazioPrima;
    bool abilitato;
};

// The order here is the order on screen. Fifteen buttons of 46 pixels, 55 pixels of gaps and the
// first offset of 2 end at 747 of 790, so one more button would not fit. The enabled flags are
// kept by hand in step with the matching menu entries, for example "Salva" with mnuSalvaItem, so
// change both together.
const Comando tabellaComandi[] = {
    {"Nuovo", "Nuovo", "Elimina il Livello Corrente", 1, 0, false},
    {"Apri", "Apri", "Apri un File di Livelli", 2, 8, true},
    {"Salva", "Salva", "Salva Tutti i Livelli", 3, 0, false},
    {"Annulla", "Annulla", "Annulla l'Ultima Operazione Eseguita", 9, 8, false},
    {"Seleziona", "Area", "Seleziona un'Area", 12, 8, false},
    {"Copia", "Copia", "Copia l'Area Selezionata", 4, 0, false},
    {"Incolla", "Incolla", "Incolla l'Area Copiata", 5, 0, false},
    {"Cambia", "Cambia", "Cambia gli Oggetti nell'Area Selezionata", 10, 0, false},
    {"Ruota", "Ruota", "Ruota e/o Capovolgi l'Area Copiata", 14, 0, false},
    {"Nome", "Nome", "Rinomina il Livello Corrente", 6, 8, false},
    {"Supa!", "Supa!", "Gioca il Livello Corrente", 7, 7, false},
    {"Opzioni", "Opzioni", "Opzioni di Vornel", 11, 8, true},
    {"Aiuto", "Aiuto", "Guida di Vornel", 8, 0, false},
    {"Info", "Info", "Informazioni su Vornel", 13, 0, true},
    {"Esci", "Esci", "Esci da Vornel", 15, 8, true},
};

}  // namespace

// The steps depend on one another: the builders fill controlliRigaStato before the loop over it,
// and the menus exist before the window's height is computed from the menu bar.
void frmVornel::costruisci() {
    costruisciMenu();
    mappa = new Mappa(this);
    mappa->setFixedSize(LarghezzaArea, AltezzaArea);
    setCentralWidget(mappa);
    mappa->allaPressione = [this](int pulsante) { Form_MouseDown(pulsante); };
    mappa->alMovimento = [this](int pulsanti, int x, int y) { Form_MouseMove(pulsanti, x, y); };
    mappa->alRilascio = [this] { Form_MouseUp(); };

    fraMenu = new QFrame(mappa);
    fraMenu->setObjectName(QStringLiteral("fraMenu"));
    fraMenu->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The line runs from -4 to 802 pixels, past both edges of the 790 pixel map, so its ends are
    // never seen.
    fraMenu->setGeometry(twips(-60), 0, twips(12090), 2);

    costruisciPannello(mappa);
    costruisciRigaStato(mappa);
    auto* fraComandi = new QFrame(mappa);
    fraComandi->setObjectName(QStringLiteral("fraComandi"));
    fraComandi->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Starts at 475 pixels and is 8 high, so it ends where the toolbar begins. Its height and the
    // 8 in CimaComandi must change together.
    fraComandi->setGeometry(twips(-30), twips(7125), twips(11895), 8);
    controlliRigaStato << fraComandi;
    costruisciComandi(mappa);

    // Tracking makes these controls report mouse moves with no button held, and the filter lets
    // this window see their events first. A control added to the list after this loop would get
    // neither, nor the arrow pointer.
    for (QWidget* w : controlliRigaStato) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
        w->setCursor(Qt::ArrowCursor);  // the map's pointer is the map's only
    }
    // cboLevel is not in controlliRigaStato, so it gets the same treatment by hand.
    cboLevel->setCursor(Qt::ArrowCursor);
    cboLevel->setMouseTracking(true);
    cboLevel->installEventFilter(this);
    txtInfotroniNec->installEventFilter(this);
    // The map is the central widget below the menu bar, so the bar's height is added to the 523
    // pixels of the client area. Asked before costruisciMenu, the hint would describe an empty
    // bar.
    setFixedSize(LarghezzaArea, AltezzaArea + menuBar()->sizeHint().height());

    // The options dialog shows the option store from the start.
    opzioni = new frmOpzioni(stato, piattaforma, *this);
    // Both dialogs are made together with the window and kept, unlike the rotation dialog, which
    // dialogoRuota makes when it is first needed.
    info = new frmInfo(stato, *this);
}

// Adds one entry and files it in voci under its object name, so the name must be unique: a second
// entry of the same name would take the first one's place in the map. An empty key sequence gives
// no shortcut, and a null command leaves the entry without an action.
QAction* frmVornel::aggiungiVoce(QMenu* menu, const char* nome, const QString& testo,
                                 const QKeySequence& tasto, bool abilitata,
                                 void (frmVornel::*comando)()) {
    auto* a = menu->addAction(testo);
    a->setObjectName(QString::fromLatin1(nome));
    a->setShortcut(tasto);
    a->setEnabled(abilitata);
    // The lambda takes no argument, so the checked flag that triggered carries is dropped and the
    // menu handlers can be plain methods without parameters.
    if (comando) connect(a, &QAction::triggered, this, [this, comando] { (this->*comando)(); });
    voci.insert(a->objectName(), a);
    return a;
}

// Each entry is given its state for a window with no level loaded. What starts disabled must be
// enabled elsewhere by its object name, as mnuCopiaItem_Click does for paste and rotate.
void frmVornel::costruisciMenu() {
    // Separators are filed in voci as well, so that one can be shown or hidden by name just like
    // an entry.
    auto separatore = [this](QMenu* menu, const char* nome) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(nome));
        voci.insert(a->objectName(), a);
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QMenu* nuovo = file->addMenu(QStringLiteral("&Nuovo"));
    nuovo->setObjectName(QStringLiteral("mnuNuovo"));
    // The shortcuts are this program's own and often not the customary ones: Ctrl+A opens a file,
    // Ctrl+X selects an area and Ctrl+N renames the level. Check the whole menu before giving out
    // a new one, since Qt runs neither action when two enabled ones share a key.
    aggiungiVoce(nuovo, "mnuNuovoSingoloItem", QStringLiteral("&Elimina il Livello Corrente"),
                 QKeySequence(QStringLiteral("Ctrl+Q")), false, &frmVornel::mnuNuovoSingoloItem_Click);
    aggiungiVoce(nuovo, "mnuNuovoTuttiItem", QStringLiteral("&Nuovo File di Livelli Vuoti"), {},
                 true, &frmVornel::mnuNuovoTuttiItem_Click);
    aggiungiVoce(nuovo, "mnuDefaultItem", QStringLiteral("&Carica i Livelli Originali"), {}, true,
                 &frmVornel::mnuDefaultItem_Click);
    aggiungiVoce(file, "mnuApriItem", QStringLiteral("&Apri un File di Livelli..."),
                 QKeySequence(QStringLiteral("Ctrl+A")), true, &frmVornel::mnuApriItem_Click);
    aggiungiVoce(file, "mnuSalvaItem", QStringLiteral("&Salva Tutti i Livelli"),
                 QKeySequence(QStringLiteral("Ctrl+S")), false, &frmVornel::mnuSalvaItem_Click);
    aggiungiVoce(file, "mnuEsportaItem", QStringLiteral("&Esporta Tutti i Livelli..."),
                 QKeySequence(QStringLiteral("Ctrl+E")), false, &frmVornel::mnuEsportaItem_Click);
    aggiungiVoce(file, "mnuImportaItem", QStringLiteral("Importa il &Livello Corrente da un Demo..."),
                 QKeySequence(QStringLiteral("Ctrl+L")), false, &frmVornel::mnuImportaItem_Click);
    separatore(file, "mnuSeparatore00");
    aggiungiVoce(file, "mnuStampaItem", QStringLiteral("Stam&pa il Livello Corrente"),
                 QKeySequence(QStringLiteral("Ctrl+P")), false, &frmVornel::mnuStampaItem_Click);
    separatore(file, "mnuSeparatore01");
    // The three entries for recent files start hidden, with only their number as text. The digit
    // follows the "&", so it is the key that picks the entry in the open menu.
    aggiungiVoce(file, "mnuUltimoItem", QStringLiteral("&1 "), {}, true,
                 &frmVornel::mnuUltimoItem_Click)->setVisible(false);
    aggiungiVoce(file, "mnuPenultimoItem", QStringLiteral("&2 "), {}, true,
                 &frmVornel::mnuPenultimoItem_Click)->setVisible(false);
    aggiungiVoce(file, "mnuTerzultimoItem", QStringLiteral("&3 "), {}, true,
                 &frmVornel::mnuTerzultimoItem_Click)->setVisible(false);
    // Hidden with the three entries above it, since it only divides them from the exit entry.
    separatore(file, "mnuSeparatore02")->setVisible(false);
    aggiungiVoce(file, "mnuEsciItem", QStringLiteral("Esc&i da Vornel"),
                 QKeySequence(QStringLiteral("Ctrl+I")), true, &frmVornel::mnuEsciItem_Click);

    QMenu* modifica = menuBar()->addMenu(QStringLiteral("&Modifica"));
    modifica->setObjectName(QStringLiteral("mnuModifica"));
    aggiungiVoce(modifica, "mnuAnnullaItem", QStringLiteral("&Annulla l'Ultima Operazione Eseguita"),
                 QKeySequence(QStringLiteral("Ctrl+Z")), false, &frmVornel::mnuAnnullaItem_Click);
    separatore(modifica, "mnuSeparatore10");
    aggiungiVoce(modifica, "mnuSelezionaItem", QStringLiteral("&Seleziona un'Area"),
                 QKeySequence(QStringLiteral("Ctrl+X")), false, &frmVornel::mnuSelezionaItem_Click);
    // This entry and the next start disabled for different reasons: copying needs a current level,
    // pasting needs an earlier copy.
    aggiungiVoce(modifica, "mnuCopiaItem", QStringLiteral("&Copia l'Area Selezionata"),
                 QKeySequence(QStringLiteral("Ctrl+C")), false, &frmVornel::mnuCopiaItem_Click);
    aggiungiVoce(modifica, "mnuIncollaItem", QStringLiteral("&Incolla l'Area Copiata"),
                 QKeySequence(QStringLiteral("Ctrl+V")), false, &frmVornel::mnuIncollaItem_Click);
    separatore(modifica, "mnuSeparatore11");
    aggiungiVoce(modifica, "mnuCambiaItem", QStringLiteral("Ca&mbia gli Oggetti nell'Area Selezionata..."),
                 QKeySequence(QStringLiteral("Ctrl+M")), false, &frmVornel::mnuCambiaItem_Click);
    aggiungiVoce(modifica, "mnuRuotaItem", QStringLiteral("&Ruota e/o Capovolgi l'Area Copiata..."),
                 QKeySequence(QStringLiteral("Ctrl+R")), false, &frmVornel::mnuRuotaItem_Click);
    separatore(modifica, "mnuSeparatore12");
    aggiungiVoce(modifica, "mnuTrovaItem", QStringLiteral("&Trova una Sequenza di Caratteri..."),
                 QKeySequence(QStringLiteral("Ctrl+T")), false, &frmVornel::mnuTrovaItem_Click);
    separatore(modifica, "mnuSeparatore13");
    aggiungiVoce(modifica, "mnuNomeItem", QStringLiteral("Ri&nomina il Livello Corrente..."),
                 QKeySequence(QStringLiteral("Ctrl+N")), false, &frmVornel::mnuNomeItem_Click);
    aggiungiVoce(modifica, "mnuRiordinaItem", QStringLiteral("&Ordinamento dei Livelli"),
                 QKeySequence(QStringLiteral("Ctrl+W")), false, &frmVornel::mnuRiordinaItem_Click);

    QMenu* visualizza = menuBar()->addMenu(QStringLiteral("&Visualizza"));
    visualizza->setObjectName(QStringLiteral("mnuVisualizza"));
    aggiungiVoce(visualizza, "mnuSupaItem", QStringLiteral("&Gioca il Livello Corrente"),
                 QKeySequence(Qt::Key_F5), false, &frmVornel::mnuSupaItem_Click);
    aggiungiVoce(visualizza, "mnuDemoItem", QStringLiteral("&Esegui un Demo..."),
                 QKeySequence(QStringLiteral("Ctrl+D")), true, &frmVornel::mnuDemoItem_Click);
    separatore(visualizza, "mnuSeparatore20");
    aggiungiVoce(visualizza, "mnuOpzioniItem", QStringLiteral("&Opzioni di Vornel..."),
                 QKeySequence(QStringLiteral("Ctrl+O")), true, &frmVornel::mnuOpzioniItem_Click);

    QMenu* aiuto = menuBar()->addMenu(QStringLiteral("&?"));
    aiuto->setObjectName(QStringLiteral("mnuAiuto"));
    aggiungiVoce(aiuto, "mnuAiutoItem", QStringLiteral("&Guida di Vornel"),
                 QKeySequence(Qt::Key_F1), false);
    aggiungiVoce(aiuto, "mnuCercaAiutoItem", QStringLiteral("&Cerca Argomento..."),
                 QKeySequence(Qt::Key_F2), false);
    separatore(aiuto, "mnuSeparatore30");
    aggiungiVoce(aiuto, "mnuInfoItem", QStringLiteral("&Informazioni su Vornel..."),
                 QKeySequence(Qt::SHIFT | Qt::Key_F1), true, &frmVornel::mnuInfoItem_Click);
}

// Builds the panel under the map: the level list, the gravity box, the infotron counts and the
// symbol palette. Positions inside a group box are relative to that box, not to the map.
void frmVornel::costruisciPannello(QWidget* area) {
    // The button is meant to be covered. It takes 8 to 108 pixels across and 393 to 413 down,
    // inside fraLivello, which reaches from 386 to 458. Of two siblings Qt draws the later one on
    // top, so the button must be created before the group box.
    cmdFinto = new QPushButton(QStringLiteral("attiva cboLevel"), area);
    cmdFinto->setObjectName(QStringLiteral("cmdFinto"));
    cmdFinto->setGeometry(twips(120), twips(5900), 100, 20);
    // Without a focus policy the button never takes the keyboard focus from another control by Tab
    // or by a click.
    cmdFinto->setFocusPolicy(Qt::NoFocus);
    connect(cmdFinto, &QPushButton::clicked, this, [this] { cmdFinto_Click(); });

    auto* fraLivello = new QGroupBox(area);
    fraLivello->setObjectName(QStringLiteral("fraLivello"));
    fraLivello->setGeometry(twips(-30), twips(5790), twips(11880), twips(1080));
    fraLivello->setAutoFillBackground(true);  // covers the default button

    cboLevel = controllo<ElencoATendina>(fraLivello, "cboLevel", 45, 240, 3225, 330);
    cboLevel->setFont(carattere(QStringLiteral("Courier New"), 8.25));
    // Every choice of the user, of the same entry too, is a click; the program selects through
    // selezionaLivello, which clicks only when the index changes.
    connect(cboLevel, &QComboBox::activated, this, [this] { cboLevel_Click(); });

    auto* lblPorte = etichettaInPixel(fraLivello, "lblPorte", QStringLiteral("G-Porte:"),
                               QRect(twips(105), twips(705), 0, 0));
    // The number in this field changes with the level, so its size is fixed at 41 by 17 pixels; a
    // label sized to its empty text would have no room for it.
    lblGPorte = etichettaInPixel(fraLivello, "lblGPorte", QString(),
                          QRect(twips(735), twips(690), twips(615), twips(255)), true, true);
    chkGravita = new QCheckBox(QStringLiteral("Gravità Iniziale"), fraLivello);
    // The object name has the accent that the member's name lacks, so a search by name must use
    // the accented spelling.
    chkGravita->setObjectName(QStringLiteral("chkGravità"));
    chkGravita->setGeometry(twips(1950), twips(690), twips(1365) + 8, twips(255));
    chkGravita->setEnabled(false);
    // toggled comes when the program sets the box as well as when the user does, so
    // chkGravita_Click also runs when code changes the check mark.
    connect(chkGravita, &QCheckBox::toggled, this, [this] { chkGravita_Click(); });

    // A child of fraLivello, placed 226 pixels from its left edge and as high as the panel; the
    // labels and the text box below count from this inner frame.
    auto* fraInfotroni = new QGroupBox(fraLivello);
    fraInfotroni->setObjectName(QStringLiteral("fraInfotroni"));
    fraInfotroni->setGeometry(twips(3390), 0, twips(3350), twips(1080));
    auto* lblInfotroniPres = etichettaInPixel(fraInfotroni, "lblInfotroniPres",
                                       QStringLiteral("Infotroni Totali: "),
                                       QRect(twips(120), twips(300), 0, 0));
    lblInfotroniTOT = etichettaInPixel(fraInfotroni, "lblInfotroniTOT", QString(),
                                QRect(twips(1215), twips(270), twips(1995), twips(255)), true, true);
    auto* lblInfotroniNec = etichettaInPixel(fraInfotroni, "lblInfotroniNec",
                                      QStringLiteral("Infotroni Necessari: "),
                                      QRect(twips(120), twips(705), 0, 0));
    txtInfotroniNec = new QLineEdit(fraInfotroni);
    txtInfotroniNec->setObjectName(QStringLiteral("txtInfotroniNec"));
    txtInfotroniNec->setGeometry(twips(1530), twips(660), twips(1035), twips(285));
    txtInfotroniNec->setMaxLength(5);
    inGrassetto(txtInfotroniNec);
    // Like the gravity box, the field cannot be edited until other code enables it.
    txtInfotroniNec->setEnabled(false);

    costruisciPalette(fraLivello);
    // What is listed here gets its pointer, tracking and event filter from costruisci. The palette
    // adds its own buttons to the list, so only the controls made in this method appear.
    controlliRigaStato << fraLivello << lblPorte << lblGPorte << chkGravita << fraInfotroni
                       << lblInfotroniPres << lblInfotroniTOT << lblInfotroniNec << txtInfotroniNec;
}

// Lays out the symbol buttons in a grid of 15 columns. The bar measures 345 by 66 pixels, which is
// 15 times 23 by 3 times 22, so it holds 45 buttons; a further one would fall below its edge.
void frmVornel::costruisciPalette(QWidget* pannello) {
    auto* tlbSimboli = new QWidget(pannello);
    tlbSimboli->setObjectName(QStringLiteral("tlbSimboli"));
    tlbSimboli->setGeometry(twips(6720), twips(60), 345, 66);
    controlliRigaStato << tlbSimboli;
    int n = 0;
    // The counter is captured by reference and carries on from call to call, so the order of the
    // calls sets the places. Button 17, counting from 0, has column 2 and row 1 and stands at 46,
    // 22.
    auto aggiungi = [&](const QString& chiave, int immagine, const QString& suggerimento) {
        auto* b = new PulsanteChiave(chiave, tlbSimboli, QRect((n % 15) * 23, (n / 15) * 22, 23, 22),
                                     risorse::immaginePalette(immagine), suggerimento);
        // The key is copied into the handler, because the reference passed to aggiungi is no
        // longer valid when the click comes.
        connect(b, &QToolButton::clicked, this, [this, chiave] { tlbSimboli_ButtonClick(chiave); });
        palette.insert(chiave, b);
        controlliRigaStato << b;
        ++n;
    };
    for (const TastoPalette& t : ordinePalette()) aggiungi(t.chiave, t.immagine, t.tooltip);
    // The arrow is not part of ordinePalette. Added last, it takes the cell after the final symbol
    // and counts towards the 45.
    aggiungi(ChiaveFreccia, ImmagineFreccia, TooltipFreccia);
}

// Lays out one line of text at 462 pixels. Captions are sized to their text, while the fields
// whose text changes get a fixed width so that they do not run into their neighbours.
void frmVornel::costruisciRigaStato(QWidget* area) {
    const int y = twips(6930);
    // A bold caption for one property of an object. The text never changes here, so it can be
    // measured once.
    auto luce = [&](const char* nome, const QString& testo, int x) {
        return etichettaInPixel(area, nome, testo, QRect(twips(x), y, 0, 0), true);
    };
    controlliRigaStato << etichettaInPixel(area, "lblPosizione", QStringLiteral("Posizione:"),
                                    QRect(twips(75), y, 0, 0));
    // Starts at pixel 59 and is 105 wide: 109 up to the next caption at 168, less 4 as a gap.
    lblXY = etichettaInPixel(area, "lblXY", QString(), QRect(twips(885), y, twips(2520 - 885) - 4, 14), true);
    controlliRigaStato << lblXY
                       << etichettaInPixel(area, "lblOgg", QStringLiteral("Oggetto:"), QRect(twips(2520), y, 0, 0));
    // Empty at the start, so it is given 209 pixels; it ends at 425, before the caption at 445.
    lblOggetto = etichettaInPixel(area, "lblOggetto", QString(), QRect(twips(3240), y, twips(3135), 14), true);
    controlliRigaStato << lblOggetto
                       << etichettaInPixel(area, "lblProprietà", QStringLiteral("Proprietà:"),
                                    QRect(twips(6675), y, 0, 0));
    lblDistruttibile = luce("lblDistruttibile", QStringLiteral("Distruttibile"), 7470);
    lblMangiabile = luce("lblMangiabile", QStringLiteral("Mangiabile"), 8610);
    lblPesante = luce("lblPesante", QStringLiteral("Pesante"), 9690);
    lblSpostabile = luce("lblSpostabile", QStringLiteral("Spostabile"), 10530);
    controlliRigaStato << lblDistruttibile << lblMangiabile << lblPesante << lblSpostabile;
}

// Walks the command table once, from left to right, making one button for each row.
void frmVornel::costruisciComandi(QWidget* area) {
    auto* tlbComandi = new QWidget(area);
    tlbComandi->setObjectName(QStringLiteral("tlbComandi"));
    tlbComandi->setGeometry(0, CimaComandi, LarghezzaArea, AltezzaComandi);
    controlliRigaStato << tlbComandi;
    int x = 2;
    for (const Comando& c : tabellaComandi) {
        // The gap belongs to the button that follows it. "Nuovo" stands at 2, "Apri" at 2 + 46 + 8
        // = 56 and "Salva" at 102.
        x += c.spazioPrima;
        const QString chiave = QString::fromLatin1(c.chiave);
        auto* b = new PulsanteChiave(chiave, tlbComandi, QRect(x, 1, 46, AltezzaComandi - 2),
                                     risorse::iconaComando(c.immagine), QString::fromUtf8(c.suggerimento));
        // Key and caption are read as Latin-1 and the tooltip as UTF-8, so in a UTF-8 source an
        // accented letter comes out right only in the tooltip.
        b->setText(QString::fromLatin1(c.testo));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setEnabled(c.abilitato);
        connect(b, &QToolButton::clicked, this, [this, chiave] { tlbComandi_ButtonClick(chiave); });
        // Filed by key, so that code which has only the key can find the button, for instance to
        // enable it.
        comandi.insert(chiave, b);
        controlliRigaStato << b;
        x += 46;
    }
}

}  // namespace vornel
