#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace vornel {

class PulsanteChiave;

// Tells a pressed picture button from a released one as a user does, pressed by the program and
// held down by the mouse: "" when both show it sunken (dark top and left edges, light bottom and
// right ones) on a face clearly darker than the released one, with `immagine` drawn unchanged at
// `posto` when released and one pixel down and right when pressed; otherwise what differs.
// The button is left released.
QString differenzaPremuto(PulsanteChiave& b, const QImage& immagine, QPoint posto);

}  // namespace vornel
