/*
 * Renders the listed artwork to PNG files in one folder, creating it if needed; exit code 2 means
 * wrong usage, 1 a folder or picture that could not be written.
 */
#include "Artwork.h"

#include <QDir>
#include <QTextStream>

// Writes every picture of the program into the folder given as the argument.
int main(int argc, char* argv[]) {
    QTextStream errori(stderr);
    if (argc != 2) {
        errori << "usage: vornel_artgen <output folder>\n";
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.exists() && !QDir().mkpath(cartella.path())) {
        errori << "cannot create " << cartella.path() << "\n";
        return 1;
    }
    for (const vornel::artwork::FileArtwork& file : vornel::artwork::fileArtwork()) {
        const QString percorso = cartella.filePath(file.nome);
        // The explicit format overrides any extension in the name. Pictures saved before a failure
        // stay on disk.
        if (!file.disegna().save(percorso, "PNG")) {
            errori << "cannot write " << percorso << "\n";
            return 1;
        }
    }
    return 0;
}
