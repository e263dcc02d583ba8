/*
 * Gathers what the print sheet shows of the current level: the map drawn tile by tile, the label
 * texts and the job title. Apart from the image it draws into, it changes nothing it is given. The
 * counts are taken afresh from the level and the port list at each call.
 */
#include "print/FoglioStampa.h"

#include "editor/Area.h"
#include "editor/RegolaTessera.h"
#include "levels/Infotroni.h"
#include "levels/Numeri.h"

#include <QFileInfo>

namespace vornel {

std::optional<QPoint> disegnaMappaStampa(QImage& immagine, const Livello& l, const ListaPorte& porte) {
    // Left empty, so that neither an area frame nor a paste preview gets into the tiles.
    const Area nessunaArea;
    const AreaCopiata nessunaCopia;
    TessereMappa tessere;
    const auto murphy = tessereMappa(VistaMappa{l, porte, nessunaArea, nessunaCopia}, tessere);
    risorse::CopiaTessere copia(immagine);
    // Cell (2, 1) lands at x = 24, one tile height down.
    for (int y = 0; y < AltezzaMappa; ++y)
        for (int x = 0; x < LarghezzaMappa; ++x)
            copia.copia<LarghezzaCellaStampa>(x * LarghezzaCellaStampa, y * risorse::AltezzaTessera,
                                              tessere[static_cast<std::size_t>(indiceCella(x, y))]);
    return murphy;
}

TestiFoglio testiFoglio(const RaccoltaLivelli& r, const ListaPorte& porte, bool gravita,
                        const QString& testoInfotroniNec) {
    const Livello& l = r.corrente();
    int gravitazionali = 0, antigravitazionali = 0;
    // Entries past those in use are not counted.
    for (int k = 0; k < vociInUso(porte); ++k) {
        if (porte.Porte[static_cast<std::size_t>(k)] & 1) ++gravitazionali;
        else ++antigravitazionali;
    }
    const Infotroni conto = contaInfotroni(l);

    TestiFoglio t;
    t.fraInformazioni = r.FileLivelli;
    t.chkGravita = gravita;
    t.lblGPorte = QStringLiteral("Porte Gravitazionali:") + testoNumero(gravitazionali);
    t.lblAGPorte = QStringLiteral("Porte ANTIgravitazionali:") + testoNumero(antigravitazionali);
    t.lblInfoTot = QStringLiteral("Infotroni Totali Presenti:") + testoNumero(conto.infotroni);
    t.lblEleTot = QStringLiteral("Elettroni Totali Presenti:") + testoNumero(conto.elettroni);
    // A text that reads as 0 shows the level's own count modulo 256 instead: 300 infotrons give
    // 44, and 256 give 0.
    t.lblInfoNec = valoreTesto(testoInfotroniNec) == 0
                       ? QStringLiteral("Infotroni Necessari per Uscire:") + testoNumero(conto.infotroni % 256)
                       : QStringLiteral("Infotroni Necessari per Uscire: ") + testoInfotroniNec;
    t.lblNomeLivello = QString::fromLatin1(VoceLivello(l, r.LivelloCorrente));
    return t;
}

QString titoloStampa(const RaccoltaLivelli& r) {
    // The untitled flag wins even if a path is set.
    const QString file = r.SenzaNome ? QStringLiteral("Senza Nome") : QFileInfo(r.FileLivelli).fileName();
    // The current level is counted from 0, so the first one prints as 001.
    return QStringLiteral("Vornel - ") + file + QStringLiteral(" - Livello ") +
           cifre(r.LivelloCorrente + 1, 3);
}

}  // namespace vornel
