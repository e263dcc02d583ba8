#include "editor/frmVornel.h"

#include "editor/Mappa.h"
#include "editor/Puntatori.h"
#include "editor/Risorse.h"
#include "levels/Numeri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vornel {

frmVornel::frmVornel(Stato& s, Platform& p, QWidget* parent)
    : QMainWindow(parent), stato(s), piattaforma(p) {
    setObjectName(QStringLiteral("frmVornel"));
    setWindowTitle(QStringLiteral("Vornel"));
    setWindowIcon(risorse::iconaFinestra());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fineProgramma = [] { QCoreApplication::exit(0); };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive && primaAttivazioneIniziata) daAltroProgramma = true;
    });

    costruisci();
    ripristinaFiltro();
    mostraRecenti();
    mostraPuntatore(stato.Puntatore);
}

frmVornel::~frmVornel() = default;

void frmVornel::messaggio(const QString& testo, const QString& titolo, Platform::Icon icona) {
    piattaforma.messageBox(testo, titolo, Platform::Buttons::Ok, icona, Platform::Answer::Ok);
}

void frmVornel::attenzione(const QString& testo) {
    messaggio(testo, QStringLiteral("Attenzione!"), Platform::Icon::Critical);
}

QAction* frmVornel::voceMenu(const QString& nome) const { return voci.value(nome); }
PulsanteChiave* frmVornel::pulsanteComando(const QString& chiave) const { return comandi.value(chiave); }
PulsanteChiave* frmVornel::pulsantePalette(const QString& chiave) const { return palette.value(chiave); }
const QImage& frmVornel::immagineMappa() const { return mappa->immagine(); }

void frmVornel::Form_Activate() {
    if (primaAttivazioneIniziata) {
        cboLevel->setFocus();
        return;
    }
    primaAttivazioneIniziata = true;
    RaccoltaLivelli& r = stato.raccolta;
    if (!r.FileLivelli.isEmpty()) {
        const QString percorso = r.FileLivelli;
        CaricaLivelli();
        if (r.FileLivelli == FileNonCaricato) {
            r.FileLivelli = percorso;  // still recent entry 1, and written at closing
        } else {
            const long long n = arrotondaPari(valoreTesto(stato.LivelloIniziale) - 1);
            if (n >= 0 && n < NumeroLivelli) selezionaLivello(static_cast<int>(n));
            mostraPuntatore(stato.Puntatore);
        }
    }
    stato.LivelloIniziale = FineAvvio;
    if (schermataAvvio) schermataAvvio->hide();
    stato.Puntatore = PuntatoreFreccia;
    cboLevel->setFocus();
}

bool frmVornel::event(QEvent* e) {
    // Only an activation from inside the program counts: coming back from another program
    // leaves the focus where it was.
    if (e->type() == QEvent::WindowActivate) {
        if (daAltroProgramma) daAltroProgramma = false;
        else Form_Activate();
    }
    // Where the window is shown without becoming active (no window manager), the first
    // activation still runs once the window is up.
    if (e->type() == QEvent::Show && !primaAttivazioneIniziata)
        QTimer::singleShot(0, this, [this] {
            if (!primaAttivazioneIniziata) Form_Activate();
        });
    return QMainWindow::event(e);
}

void frmVornel::closeEvent(QCloseEvent* e) {
    if (terminato || sequenzaChiusura()) e->accept();
    else e->ignore();
}

void frmVornel::keyPressEvent(QKeyEvent* e) {
    // Enter on a control that does not use it presses the default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdFinto->click();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

bool frmVornel::eventFilter(QObject* oggetto, QEvent* e) {
    if (oggetto == cboLevel) {
        if (e->type() == QEvent::MouseMove) return true;  // the level list has no mouse-move handler
        if (e->type() == QEvent::KeyPress) {
            const QString testo = static_cast<QKeyEvent*>(e)->text();
            if (!testo.isEmpty()) cboLevel_KeyPress(testo.at(0).unicode());
        }
        return false;
    }
    if (oggetto == txtInfotroniNec) {
        if (e->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the text cursor.
            QTimer::singleShot(0, txtInfotroniNec, &QLineEdit::selectAll);
        } else if (e->type() == QEvent::FocusOut) {
            const auto motivo = static_cast<QFocusEvent*>(e)->reason();
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
                txtInfotroniNec_LostFocus();
        } else if (e->type() == QEvent::ShortcutOverride) {
            return true;  // the menus' shortcut keys come before the box's own editing keys
        } else if (e->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(e)->key();
            if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) txtInfotroniNec_LostFocus();
        }
    }
    auto* controllo = qobject_cast<QWidget*>(oggetto);
    if (!controlliRigaStato.contains(controllo)) return false;
    switch (e->type()) {
    case QEvent::MouseMove:
        controlli_MouseMove();
        return oggetto != txtInfotroniNec;  // the text box still selects by dragging
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // A click on a label, a frame or a toolbar's background is no press on the map.
        return !qobject_cast<QAbstractButton*>(controllo) && controllo != txtInfotroniNec;
    default:
        return false;
    }
}

void frmVornel::cmdFinto_Click() { cboLevel->setFocus(); }

}  // namespace vornel
