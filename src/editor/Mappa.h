#pragma once

#include "editor/Risorse.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace vornel {

using risorse::AltezzaTessera;
using risorse::LarghezzaTessera;
using risorse::NumeroTessere;
constexpr int MargineMappaX = 5;  // cell (0, 0) starts at pixel (5, 1)
constexpr int MargineMappaY = 1;

// The main window's own drawing area: it keeps the persistent map image, shows it, and passes
// its mouse events on. Everything of the window's client area not covered by a control is here.
class Mappa : public QWidget {
    Q_OBJECT
public:
    explicit Mappa(QWidget* parent);

    // Copies tile t of the symbol strip onto cell (x, y) of the image; a tile the strip does not
    // have shows the unknown-object picture.
    void disegnaTessera(int x, int y, int tessera);
    // Shows what was drawn since the last refresh.
    void aggiorna();

    const QImage& immagine() const { return immagineMappa; }

    std::function<void(int pulsante)> allaPressione;
    std::function<void(int pulsanti, int x, int y)> alMovimento;
    std::function<void()> alRilascio;
    std::function<void(int x, int y, int tessera)> osservatore;  // sees every tile drawn

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage immagineMappa;
};

// Mouse button bits as the map handlers use them: 1 left, 2 right, 4 middle.
int bitPulsanti(Qt::MouseButtons pulsanti);

}  // namespace vornel
