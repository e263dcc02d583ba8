#pragma once

#include <QString>

#include <array>

namespace vornel {

// The three recent levels files of the File menu. voci[0] is entry 1's text: the current file
// as it was written when it became entry 1 (FileLivelli can differ from it in letter case);
// voci[1] and voci[2] are FileLivelli2 and FileLivelli3. An empty entry has a hidden item.
struct FileRecenti {
    std::array<QString, 3> voci;
};

// The entry (1..3) that names `percorso`, letter case ignored; 4 when none does.
int posizioneRecente(const FileRecenti& f, const QString& percorso);

// Moves the path that has just become the current file to entry 1 (letter case ignored).
void AggiornaRecenti(FileRecenti& f, const QString& P);

// The list after a recent-file command (voce 1..3) that loaded `caricato`, or that failed.
void recenteCaricato(FileRecenti& f, int voce, const QString& caricato);
void recenteFallito(FileRecenti& f, int voce);

// The menu item's text: "&1 " and the path with each "&" doubled; the item is visible when the
// entry holds a path.
QString testoVoce(const FileRecenti& f, int voce);
bool voceVisibile(const FileRecenti& f, int voce);

}  // namespace vornel
