#pragma once

#include "editor/Risorse.h"
#include "levels/Livello.h"

#include <QImage>
#include <QRegion>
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

    // One drawing pass over the image. It takes the first rows and strides of the image and of
    // the pictures once, when it starts; when it ends, the rectangle of the cells it drew joins
    // what the next refresh repaints.
    class Disegno {
    public:
        explicit Disegno(Mappa& mappa);
        ~Disegno();
        Disegno(const Disegno&) = delete;
        Disegno& operator=(const Disegno&) = delete;

        // Copies tile t of the symbol strip onto cell (x, y); a tile the strip does not have
        // shows the unknown-object picture.
        void tessera(int x, int y, int t);

    private:
        Mappa& mappa;
        risorse::CopiaTessere copia;
        int x1 = LarghezzaMappa, y1 = AltezzaMappa, x2 = -1, y2 = -1;  // the cells drawn so far
    };

    // Asks Qt to repaint the cells drawn since the last refresh.
    void aggiorna();

    const QImage& immagine() const { return immagineMappa; }

    std::function<void(int pulsante)> allaPressione;
    std::function<void(int pulsanti, int x, int y)> alMovimento;
    std::function<void()> alRilascio;
    std::function<void(int x, int y, int tessera)> osservatore;  // sees every tile drawn
    std::function<void(const QRegion& pixel)> osservatoreAggiorna;  // sees every repaint asked of Qt

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage immagineMappa;
    QRegion daAggiornare;  // pixels
};

// Mouse button bits as the map handlers use them: 1 left, 2 right, 4 middle.
int bitPulsanti(Qt::MouseButtons pulsanti);

}  // namespace vornel
