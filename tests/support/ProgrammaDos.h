#pragma once

#include <QByteArray>
#include <QString>

namespace vornel {

// Writes a tiny DOS program (a .COM image, whatever its name) that writes its command tail,
// as DOS hands it over, into the file CODA.TXT of its current folder, then ends. When the tail
// holds a demo switch ":", the program opens the file named after it, and "|aperto" follows the
// tail when that file opened.
void scriviProgrammaCoda(const QString& percorso);

// Writes a native game: a shell script with the run permission that writes its arguments, each
// followed by "|", into argomenti.txt and its working folder into cartella.txt.
void scriviGiocoNativo(const QString& percorso);

bool dosboxInstallato();

// The game folders the real DOSBox runs in, as a column "cartella" of the running test's data:
// one with a blank, and one of 267 characters that holds a blank (nested folders, each name well
// under the 255 bytes a name may have). Each is relative to a test's folder, with its trailing "/".
void cartelleDiGiocoDos();

// Runs DOSBox headless for the tests: no window, no sound, a temporary home for its settings.
void preparaDosboxSenzaSchermo(const QString& casa);

// While it lives, the program start finds on PATH a script that runs DOSBox and records when it
// has ended, so a test can wait for the end with a limit. A DOSBox still running when it goes is
// ended.
class DosboxSorvegliato {
public:
    explicit DosboxSorvegliato(const QString& cartella);  // for the script and its records
    ~DosboxSorvegliato();
    DosboxSorvegliato(const DosboxSorvegliato&) = delete;
    DosboxSorvegliato& operator=(const DosboxSorvegliato&) = delete;
    bool finito() const;  // the DOSBox last started has ended

private:
    QString cartella;
    QByteArray pathPrima;
};

}  // namespace vornel
