#pragma once

#include "editor/ListaPorte.h"
#include "editor/Risorse.h"
#include "levels/Livello.h"
#include "levels/RaccoltaLivelli.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

// What the print sheet shows of the current level: its map and its facts.
namespace vornel {

// Each printed cell is its tile less the rightmost pixel column, so 60 columns fill 720 pixels.
constexpr int LarghezzaCellaStampa = 12;
constexpr QSize DimensioneMappaStampa(LarghezzaMappa * LarghezzaCellaStampa, AltezzaMappa * risorse::AltezzaTessera);

// Draws the 1440 cells of `l` into `immagine` (DimensioneMappaStampa, Format_ARGB32_Premultiplied)
// by the tile rule without paste preview or area frame. Returns the active Murphy, the first cell
// showing Murphy in reading order, or nothing when there is none.
std::optional<QPoint> disegnaMappaStampa(QImage& immagine, const Livello& l, const ListaPorte& porte);

// The texts of the sheet's controls, named after them.
struct TestiFoglio {
    QString fraInformazioni;  // the levels file, empty when there is none
    bool chkGravita = false;
    QString lblGPorte, lblAGPorte, lblInfoTot, lblEleTot, lblInfoNec;
    QString lblNomeLivello;  // the level list's text, shown as it stands
};

// The facts of the current level of `r`: the port entries in use (odd: gravity port, even:
// antigravity), the infotrons and electrons of its cells, and the infotrons needed as the panel's
// box reads, typed and not yet stored included.
TestiFoglio testiFoglio(const RaccoltaLivelli& r, const ListaPorte& porte, bool gravita,
                        const QString& testoInfotroniNec);

// The print job's title, which also names the printed document: "Vornel - ", the levels file's
// name without its folder ("Senza Nome" while the collection is untitled, as the window's
// caption), " - Livello " and the current level's number in three digits.
QString titoloStampa(const RaccoltaLivelli& r);

}  // namespace vornel
