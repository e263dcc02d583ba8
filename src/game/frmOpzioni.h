#pragma once

#include "app/Impostazioni.h"
#include "platform/Dialogo.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTimer;

namespace vornel {

class Platform;
struct Stato;

// The options dialog. Its controls show the option store, and every change of a control, the
// user's or the program's, writes its field at once. OK commits the SPFix box and the game
// folder and writes "Vornel.ini"; Annulla reads the options back from it.
class frmOpzioni : public Dialogo {
    Q_OBJECT
public:
    // `principale`: the main window, whose position the dialog writes and restores.
    frmOpzioni(Stato& stato, Platform& piattaforma, QWidget& principale);

    // Handlers (a change runs its handler only when the value really changes).
    void chkSPFix_Click();
    void chkVelocita_Click();
    void txtGiocatore_Click();
    void vscPennelloX_Change() { pennello_Change(larghezza); }
    void vscPennelloY_Change() { pennello_Change(altezza); }
    void txtPennelloX_Change() { testoPennello_Change(larghezza); }
    void txtPennelloY_Change() { testoPennello_Change(altezza); }
    void txtPennelloX_LostFocus() { testoPennello_LostFocus(larghezza); }
    void txtPennelloY_LostFocus() { testoPennello_LostFocus(altezza); }
    void cmdCambia_Click();
    void cmdRipristina_Click();
    void cmdOK_Click();
    void cmdAnnulla_Click();
    void tmrAnimazione_Timer();

    // Controls (names of the dialog's design).
    QLabel* lblSupaplex = nullptr;
    QCheckBox* chkSPFix = nullptr;
    QPushButton* cmdCambia = nullptr;
    QRadioButton* optGiocatore = nullptr;
    QLineEdit* txtGiocatore = nullptr;
    QRadioButton* optAccesso = nullptr;
    QCheckBox* chkDebug = nullptr;
    QCheckBox* chkDemoFast = nullptr;
    QCheckBox* chkVelocita = nullptr;
    QSlider* sliVelocita = nullptr;
    QLabel* lblMinMax = nullptr;
    QCheckBox* chkSaveRun = nullptr;
    QCheckBox* chkBordo = nullptr;
    QLineEdit* txtPennelloX = nullptr;
    QScrollBar* vscPennelloX = nullptr;
    QLineEdit* txtPennelloY = nullptr;
    QScrollBar* vscPennelloY = nullptr;
    QLabel* picVornel = nullptr;
    QTimer* tmrAnimazione = nullptr;
    QPushButton* cmdAnnulla = nullptr;
    QPushButton* cmdRipristina = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    // A brush box with its inverted scroll bar: the size is `massimo` minus the bar's value.
    struct Pennello {
        QLineEdit* testo;
        QScrollBar* barra;
        int massimo;
        int Impostazioni::*campo;
    };
    void costruisciSupaplex();
    void costruisciGenerale();
    void costruisciComandi();
    void collega();
    void pennello_Change(const Pennello& p);
    void testoPennello_Change(const Pennello& p);
    void testoPennello_LostFocus(const Pennello& p);
    void abilitaVelocita();
    // Sets the controls to the values of an option store (all but the SPFix box).
    void mostraImpostazioni(Impostazioni s);
    void messaggio(const QString& testo, const QString& titolo);
    // The end of OK and Annulla: the logo stops; the dialog hides, or shows the error and stays.
    void concludi(const QString& errore);

    Stato& stato;
    Platform& piattaforma;
    QWidget& principale;
    Pennello larghezza{}, altezza{};
};

}  // namespace vornel
