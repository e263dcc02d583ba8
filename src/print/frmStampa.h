#pragma once

#include "print/FoglioStampa.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace vornel {

// The print sheet: a window of 720 x 560 pixels without border or title bar, holding the map of
// the current level and its facts. Made at the first print and kept, hidden, for the run; it is
// never shown. What is printed is its image with its controls.
class frmStampa : public QWidget {
    Q_OBJECT
public:
    explicit frmStampa(QWidget* genitore = nullptr);

    // Draws the level into the sheet's map image; the active Murphy, as disegnaMappaStampa.
    std::optional<QPoint> disegnaMappa(const Livello& l, const ListaPorte& porte);
    // Writes every label the print fills.
    void riempi(const TestiFoglio& testi);
    // The sheet rendered with its controls: the printed image.
    QImage immagine();

    QGroupBox* fraInformazioni = nullptr;
    QLabel* lblNomeLivello = nullptr;
    QCheckBox* chkGravita = nullptr;
    QLabel* lblGPorte = nullptr;
    QLabel* lblAGPorte = nullptr;
    QLabel* lblInfoTot = nullptr;
    QLabel* lblEleTot = nullptr;
    QLabel* lblInfoNec = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage mappa;  // the persistent image the map is drawn into
};

}  // namespace vornel
