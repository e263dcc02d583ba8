#pragma once

#include "app/Stato.h"
#include "platform/Platform.h"

#include <QCursor>
#include <QMainWindow>
#include <QMap>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vornel {

class Mappa;
class PulsanteChiave;
class frmCambia;
class frmInfo;
class frmNome;
class frmOpzioni;
class frmRiordina;
class frmRuota;
class frmStampa;
class frmTrova;

// The main window. Its members live in the files frmVornel_*.cpp of each subsystem's folder:
// the construction (Costruzione), drawing (Disegno), the mouse and painting (Mouse), the panel
// (Pannello), the status line (RigaStato), the tools (Strumenti) and the clipboard and replace
// commands (Appunti) in editor/; the level switch and undo (Livello), the file commands (File)
// and the commands on levels (ComandiLivello) in levels/; the close sequence (Chiusura) in app/;
// the options (Opzioni) and playing a level or a demo (Gioco) in game/; the About box (Info) in
// about/; the print command (Stampa) in print/.
class frmVornel : public QMainWindow {
    Q_OBJECT
public:
    frmVornel(Stato& stato, Platform& piattaforma, QWidget* parent = nullptr);
    ~frmVornel() override;

    // Public operations.
    void Disegna();
    void InserisciSimbolo();
    bool Illegale(QString& a) const;

    // Start-up and activation.
    void Form_Activate();
    bool primaAttivazioneFatta() const { return stato.LivelloIniziale == FineAvvio; }

    // Commands (menu items; the command toolbar dispatches to these).
    void mnuApriItem_Click();
    void mnuSalvaItem_Click();
    void mnuEsportaItem_Click();
    void mnuNuovoTuttiItem_Click();
    void mnuDefaultItem_Click();
    void mnuUltimoItem_Click() { comandoRecente(1); }
    void mnuPenultimoItem_Click() { comandoRecente(2); }
    void mnuTerzultimoItem_Click() { comandoRecente(3); }
    void mnuStampaItem_Click();
    void mnuEsciItem_Click();
    void mnuAnnullaItem_Click();
    void mnuSelezionaItem_Click();
    void mnuIncollaItem_Click();
    void mnuSupaItem_Click();
    void mnuDemoItem_Click();
    void mnuCopiaItem_Click();
    void mnuRuotaItem_Click();
    void mnuCambiaItem_Click();
    void mnuOpzioniItem_Click();
    void mnuInfoItem_Click();
    void mnuNuovoSingoloItem_Click();
    void mnuImportaItem_Click();
    void mnuNomeItem_Click();
    void mnuTrovaItem_Click();
    void mnuRiordinaItem_Click();

    // Controls' events.
    void cboLevel_Click();
    void cboLevel_KeyPress(int carattere);
    void chkGravita_Click();
    void txtInfotroniNec_LostFocus();
    void cmdFinto_Click();
    void tlbComandi_ButtonClick(const QString& chiave);
    void tlbSimboli_ButtonClick(const QString& chiave);
    void Form_MouseDown(int pulsante);
    void Form_MouseMove(int pulsanti, int x, int y);
    void Form_MouseUp();
    void controlli_MouseMove();

    // The close sequence; true when the program ends.
    bool sequenzaChiusura();

    // Lookups for the window's parts.
    QAction* voceMenu(const QString& nome) const;
    PulsanteChiave* pulsanteComando(const QString& chiave) const;
    PulsanteChiave* pulsantePalette(const QString& chiave) const;
    const QImage& immagineMappa() const;
    frmStampa* foglioStampa() const { return foglio; }  // none before the first print
    int puntatoreFinestra() const { return puntatoreMostrato; }
    QString filtroDialogo() const { return filtroCorrente; }
    int indiceFiltroDialogo() const { return indiceFiltro; }

    // Called when the close sequence ends the program (the default leaves the event loop).
    std::function<void()> fineProgramma;
    bool terminato = false;
    QWidget* schermataAvvio = nullptr;  // hidden at the first activation

    // Controls (names of the window's design).
    QComboBox* cboLevel = nullptr;
    QCheckBox* chkGravita = nullptr;
    QLineEdit* txtInfotroniNec = nullptr;
    QLabel* lblGPorte = nullptr;
    QLabel* lblInfotroniTOT = nullptr;
    QLabel* lblXY = nullptr;
    QLabel* lblOggetto = nullptr;
    QLabel* lblDistruttibile = nullptr;
    QLabel* lblMangiabile = nullptr;
    QLabel* lblPesante = nullptr;
    QLabel* lblSpostabile = nullptr;
    QFrame* fraMenu = nullptr;
    QPushButton* cmdFinto = nullptr;
    Mappa* mappa = nullptr;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // Construction.
    void costruisci();
    void costruisciMenu();
    void costruisciPannello(QWidget* area);
    void costruisciRigaStato(QWidget* area);
    void costruisciComandi(QWidget* area);
    void costruisciPalette(QWidget* pannello);
    QAction* aggiungiVoce(QMenu* menu, const char* nome, const QString& testo,
                          const QKeySequence& tasto, bool abilitata,
                          void (frmVornel::*comando)() = nullptr);

    // Level switch and undo.
    void PuntoAnnulla();
    // The level check and its question; false on No. `segnalato` tells whether it asked.
    bool chiediLivello(const QString& riga, bool* segnalato = nullptr);
    void abilitaAnnulla(bool attivo);
    void abilitaSalva(bool attivo);
    void abilitaComandiRaccolta();
    void scriviVoceLista(int indice);
    void selezionaLivello(int indice);
    void riempiLista();

    // Files.
    void CaricaLivelli();
    void caricaComeCorrente(const QString& percorso);  // load; on success the file turns the recent list
    bool SalvaLivelli();
    enum class VarianteSalvataggio { Informazione, Chiusura, Gioco };
    bool ChiediSalvataggio(VarianteSalvataggio variante);
    bool esporta();  // the export command; true when the file was written
    void comandoRecente(int voce);
    void mostraRecenti();
    void ripristinaFiltro();
    // The caption: "Vornel - " and the current file, or the untitled collection's.
    void mostraFileCorrente();
    void mostraSenzaNome();
    void messaggio(const QString& testo, const QString& titolo, Platform::Icon icona);  // OK only
    void attenzione(const QString& testo);  // OK only, critical, "Attenzione!"

    // A dialog of a command, made at its first use and only hidden afterwards.
    template <class D> D& dialogo(D*& finestra) {
        if (!finestra) finestra = new D(stato, piattaforma, this);
        return *finestra;
    }
    frmNome* finestraNome = nullptr;
    frmTrova* finestraTrova = nullptr;
    frmRiordina* finestraRiordina = nullptr;

    // Drawing.
    void DisegnaArea();
    void DisegnaMurphy();

    // Painting, panel, status line.
    void AggiornaPannello();
    void DescriviOggetto();
    void pulisciRigaStato();
    void impostaLuci(int luci);
    void mostraPuntatore(int puntatore);

    // Tools.
    void rilasciaStrumento();
    void premiStrumento();
    // The tool change: the active tool's button released and recorded as the previous tool, the
    // new one stored and its button pressed.
    void cambiaStrumento(const QString& chiave);
    void scegliPuntatorePalette(const QString& chiave);
    bool cursoreSullArea() const;
    void aggiornaPuntatoreArea(int fuori);

    // The rotate dialog, made on first use and only hidden afterwards; its previews redraw the map.
    frmRuota& dialogoRuota();

    Stato& stato;
    Platform& piattaforma;
    QMap<QString, QAction*> voci;
    QMap<QString, PulsanteChiave*> comandi;
    QMap<QString, PulsanteChiave*> palette;
    QList<QWidget*> controlliRigaStato;  // the controls whose mouse move clears the status line
    QString filtroCorrente;
    int indiceFiltro = 2;
    int puntatoreMostrato = 0;
    bool primaAttivazioneIniziata = false;  // a message box inside it activates the window again
    bool daAltroProgramma = false;          // the program was left for another one
    QCursor iconaPuntatore;  // the chosen palette object's pointer
    frmRuota* ruota = nullptr;
    frmCambia* cambia = nullptr;
    frmStampa* foglio = nullptr;  // the print sheet, made at the first print and kept
    frmOpzioni* opzioni = nullptr;  // the dialogs, made with the window and only hidden
    frmInfo* info = nullptr;
};

}  // namespace vornel
