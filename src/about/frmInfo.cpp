/*
 * Builds the About box and runs its logo animation. Activation resets the shared image counter and
 * starts the timer, and each tick advances the counter and shows the matching image. A left button
 * release anywhere, routed through the event filter, stops the timer and hides the box, which can
 * then be shown again.
 */
#include "about/frmInfo.h"

#include "about/Animazione.h"
#include "about/Versione.h"
#include "app/Stato.h"
#include "editor/Risorse.h"
#include "platform/Controlli.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace vornel {

namespace {

constexpr int CimaRiga = 2655;  // the rule, a little below the frame

}  // namespace

frmInfo::frmInfo(Stato& s, QWidget& principale)
    : Dialogo(&principale, "frmInfo", QStringLiteral("Informazioni su Vornel"), 5115, CimaRiga + 210),
      stato(s) {
    coloraSfondo(this);

    picIcon = controllo<QLabel>(this, "picIcon", 150, 45, 795, 795);
    picIcon->setPixmap(risorse::logo(1));
    lblProgramName = controllo<QLabel>(this, "lblProgramName", 1080, 270, 0, 0, QStringLiteral("Vornel"));
    lblProgramName->setFont(carattere(QStringLiteral("Times New Roman"), 20.25));
    lblProgramName->adjustSize();
    fraProgram = controllo<QGroupBox>(this, "fraProgram", 1080, 720, 3675, 1815);
    lblVersion = controllo<QLabel>(fraProgram, "lblVersion", 180, 240, 3255, 255, VersioneVornel);
    fraDivide = controllo<QFrame>(this, "fraDivide", -60, CimaRiga, 5355, 30);
    fraDivide->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    tmrAnimazione = new QTimer(this);
    tmrAnimazione->setObjectName(QStringLiteral("tmrAnimazione"));
    tmrAnimazione->setInterval(IntervalloInfo);
    connect(tmrAnimazione, &QTimer::timeout, this, [this] { tmrAnimazione_Timer(); });

    // Must follow the creation of the controls: the search is recursive, so it also finds the
    // label inside the group box, but a widget added later would get no filter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void frmInfo::Form_Activate() {
    picIcon->setPixmap(risorse::logo(1));
    // The options dialog moves the same counter, so it restarts here; the first tick then shows
    // image 2, following image 1 set above.
    stato.FotogrammaAnimazione = 0;
    tmrAnimazione->start();
}

void frmInfo::tmrAnimazione_Timer() { picIcon->setPixmap(risorse::logo(passoInfo(stato.FotogrammaAnimazione))); }

void frmInfo::Form_Click() {
    tmrAnimazione->stop();
    hide();
}

void frmInfo::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Form_Click();
}

// Every element's clicks are the box's.
bool frmInfo::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Presses are swallowed, so only the release closes the box.
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent*>(e));
        // Consumed, or the release could travel on to the parent and be handled twice.
        return true;
    default:
        return false;
    }
}

}  // namespace vornel
