#include "levels/FileRecenti.h"

namespace vornel {

namespace {

// Entry `voce` (2 or 3) and those before it move down one place; entry 1 takes `percorso`.
void portaInCima(FileRecenti& f, int voce, const QString& percorso) {
    // Runs from the higher place down, so each entry is copied before it is overwritten.
    for (int i = voce - 1; i > 0; --i) f.voci[std::size_t(i)] = f.voci[std::size_t(i - 1)];
    f.voci[0] = percorso;
}

}  // namespace

int posizioneRecente(const FileRecenti& f, const QString& percorso) {
    const QString cercato = percorso.toUpper();
    for (int i = 0; i < 3; ++i)
        if (!f.voci[std::size_t(i)].isEmpty() && f.voci[std::size_t(i)].toUpper() == cercato) return i + 1;
    return 4;
}

void AggiornaRecenti(FileRecenti& f, const QString& P) {
    const int k = posizioneRecente(f, P);
    // Entry 1 keeps its earlier spelling when only letter case differs.
    if (k == 1) return;
    // Position 4, not listed, is treated as 3, so the oldest entry drops out.
    portaInCima(f, k == 2 ? 2 : 3, P);
}

void recenteCaricato(FileRecenti& f, int voce, const QString& caricato) {
    if (voce > 1) portaInCima(f, voce, caricato);
}

void recenteFallito(FileRecenti& f, int voce) {
    // Entry 3 closes the gap; a failed entry 1 leaves the list alone.
    if (voce == 2) f.voci[1] = f.voci[2];
    if (voce > 1) f.voci[2].clear();
}

QString testoVoce(const FileRecenti& f, int voce) {
    // An "&" of the path is shown as itself, not as a second shortcut.
    return QStringLiteral("&%1 ").arg(voce) +
           QString(f.voci[std::size_t(voce - 1)]).replace(u'&', QStringLiteral("&&"));
}

bool voceVisibile(const FileRecenti& f, int voce) {
    return !f.voci[std::size_t(voce - 1)].isEmpty();
}

}  // namespace vornel
