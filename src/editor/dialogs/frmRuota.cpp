/*
 * Lays out a row of buttons from one table and uses the same table to find what a click does, so a
 * new button needs only a new row and a picture. A click changes the clipboard in stato directly,
 * with no copy kept for going back, and then emits ridisegna.
 */
#include "editor/dialogs/frmRuota.h"

#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "platform/Controlli.h"

#include <optional>

namespace vornel {

namespace {

struct Pulsante {
    const char* chiave;
    const char* suggerimento;
    int spazioPrima;  // twips
    std::optional<Trasformazione> trasformazione;  // none: "OK" only closes
};

constexpr int LatoPulsante = 59;  // the emblem's 53 pixels and the button's border

// The order counts: the constructor gives row 1 emblem 1, row 2 emblem 2 and so on, and places the
// buttons from left to right.
const Pulsante tabellaPulsanti[] = {
    {"OK", "OK", 0, std::nullopt},
    {"Antiorario", "Ruota di 90° (in Senso Antiorario)", 225, Trasformazione::Antiorario},
    {"Orario", "Ruota di 90° (in Senso Orario)", 90, Trasformazione::Orario},
    {"Verticale", "Ribalta Verticalmente", 225, Trasformazione::Verticale},
    {"Orizzontale", "Ribalta Orizzontalmente", 90, Trasformazione::Orizzontale},
};

}  // namespace

frmRuota::frmRuota(Stato& s, QWidget* genitore)
    : Dialogo(genitore, QStringLiteral("frmRuota"), QStringLiteral("Vornel - Ruota e/o Capovolgi l'Area Copiata"),
              5115, 1050),
      stato(s) {
    auto* tlbRuota = controllo<QWidget>(this, "tlbRuota", 0, 60, 5145, 945);
    int x = 0, immagine = 1;
    for (const Pulsante& p : tabellaPulsanti) {
        // spazioPrima is the gap after the previous button, whose width was already added to x.
        x += twips(p.spazioPrima);
        const QString chiave = QString::fromLatin1(p.chiave);
        auto* b = new PulsanteChiave(chiave, tlbRuota, QRect(x, 2, LatoPulsante, LatoPulsante),
                                     risorse::emblema(immagine++), QString::fromUtf8(p.suggerimento));
        // The key is captured by value because it lasts only for this turn of the loop.
        connect(b, &QToolButton::clicked, this, [this, chiave] { tlbRuota_ButtonClick(chiave); });
        pulsanti.insert(chiave, b);
        x += LatoPulsante;
    }
}

void frmRuota::tlbRuota_ButtonClick(const QString& chiave) {
    for (const Pulsante& p : tabellaPulsanti) {
        if (chiave != QLatin1String(p.chiave)) continue;
        if (!p.trasformazione) {
            hide();
        } else {
            trasforma(stato.copia, *p.trasformazione);
            // A quarter turn swaps width and height, so a 5 by 3 copy becomes 3 by 5 and the area
            // must be set again from the turned copy. Mirroring keeps the size and leaves the area
            // alone.
            if (quartoDiGiro(*p.trasformazione)) areaAnteprima(stato.area, stato.copia);
        }
    }
    // Reached for a key that matches no row too: nothing changes, but the signal is still sent.
    emit ridisegna();
}

}  // namespace vornel
