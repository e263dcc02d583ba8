/*
 * Builds the print sheet as a tree of ordinary widgets and renders it to an image, so no window
 * has to appear. The constructor lays out the fixed parts and leaves the level's labels empty.
 * disegnaMappa() and riempi() then bring in one level, and immagine() takes the picture. Map and
 * labels persist between prints, so both must be renewed before immagine(), or the sheet would mix
 * two levels.
 */
#include "print/frmStampa.h"

#include "about/Versione.h"
#include "editor/Risorse.h"
#include "platform/Controlli.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace vornel {

frmStampa::frmStampa(QWidget* genitore)
    : QWidget(genitore, Qt::Tool | Qt::FramelessWindowHint),
      mappa(DimensioneMappaStampa, QImage::Format_ARGB32_Premultiplied) {
    setObjectName(QStringLiteral("frmStampa"));
    setFixedSize(twips(10800), twips(8400));
    // A new QImage has undefined pixels; this gives it a plain ground until the first map is
    // drawn.
    mappa.fill(palette().color(QPalette::Window));

    // Starts at pixel row 392 and measures 721 x 169, so its right and bottom edges lie one pixel
    // beyond the 720 x 560 sheet and are clipped.
    fraInformazioni = controllo<QGroupBox>(this, "fraInformazioni", 0, 5880, 10815, 2535);

    // The two boxes first: the labels over them are drawn above.
    auto* lblInformazioni = etichetta(fraInformazioni, "lblInformazioni", {}, 120, 960, 3915, 1455);
    auto* lblAutore = etichetta(fraInformazioni, "lblAutore", {}, 4140, 960, 6555, 1455);
    lblAutore->setAlignment(Qt::AlignRight);
    for (QLabel* riquadro : {lblInformazioni, lblAutore}) {
        riquadro->setFrameStyle(QFrame::Box | QFrame::Plain);
        coloraSfondo(riquadro);
    }

    lblNomeLivello = etichetta(fraInformazioni, "lblNomeLivello", {}, 2160, 390, 6495, 360);
    lblNomeLivello->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblNomeLivello->setAlignment(Qt::AlignCenter);
    lblNomeLivello->setFont(carattere(QStringLiteral("Courier New"), 15.75, true));
    coloraSfondo(lblNomeLivello, palette().color(QPalette::Base));

    chkGravita = controllo<QCheckBox>(fraInformazioni, "chkGravità", 210, 1080, 1695, 255,
                                      QStringLiteral("Gravità Iniziale."));
    inGrassetto(chkGravita);
    coloraSfondo(chkGravita);

    // These five labels are made empty and without a size; riempi() fits them to their text at
    // each print.
    lblGPorte = etichetta(fraInformazioni, "lblGPorte", {}, 1950, 1125);
    lblAGPorte = etichetta(fraInformazioni, "lblAGPorte", {}, 1950, 1365);
    lblInfoTot = etichetta(fraInformazioni, "lblInfoTot", {}, 210, 1680);
    lblEleTot = etichetta(fraInformazioni, "lblEleTot", {}, 210, 1920);
    lblInfoNec = etichetta(fraInformazioni, "lblInfoNec", {}, 210, 2160);
    inGrassetto(lblInfoNec);

    controllo<QLabel>(fraInformazioni, "picIcon", 5640, 1080, 795, 795)->setPixmap(risorse::logo(1));
    auto* lblProgramName = etichetta(fraInformazioni, "lblProgramName", QStringLiteral("Vornel"),
                                     6600, 1305, 2775, 495);
    lblProgramName->setFont(carattere(QStringLiteral("Times New Roman"), 20.25));
    etichetta(fraInformazioni, "lblRealizzatoCon", QStringLiteral("Realizzato con:"), 9525, 1065,
              1215, 255);
    etichetta(fraInformazioni, "lblVersion", VersioneVornel, 4260, 1920);
}

std::optional<QPoint> frmStampa::disegnaMappa(const Livello& l, const ListaPorte& porte) {
    const auto murphy = disegnaMappaStampa(mappa, l, porte);
    update();
    return murphy;
}

void frmStampa::riempi(const TestiFoglio& testi) {
    // Every text is shown as it stands: an "&" is no mnemonic mark.
    fraInformazioni->setTitle(QString(testi.fraInformazioni).replace(u'&', QStringLiteral("&&")));
    chkGravita->setChecked(testi.chkGravita);
    // The table points into testi and serves only during this call.
    const std::pair<QLabel*, const QString*> etichette[] = {
        {lblGPorte, &testi.lblGPorte}, {lblAGPorte, &testi.lblAGPorte},
        {lblInfoTot, &testi.lblInfoTot}, {lblEleTot, &testi.lblEleTot},
        {lblInfoNec, &testi.lblInfoNec}};
    for (const auto& [etichetta, testo] : etichette) {
        etichetta->setText(*testo);
        // No layout manages these labels, so setText() alone would keep the old size and cut off a
        // longer text.
        etichetta->adjustSize();
    }
    // Keeps its framed size of 433 x 24 pixels with the text centred, so it is not fitted.
    lblNomeLivello->setText(testi.lblNomeLivello);
}

QImage frmStampa::immagine() {
    QImage foglio(size(), QImage::Format_RGB32);
    // Works on a widget that was never shown: it runs paintEvent() for the map and then paints the
    // child controls over it.
    render(&foglio);
    return foglio;
}

void frmStampa::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), mappa);
}

}  // namespace vornel
