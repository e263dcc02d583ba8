#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How the game is started on this system: a native executable directly, a DOS program in DOSBox.
namespace vornel {

enum class TipoProgramma { Nativo, Dos, Nessuno };

// A file with the run permission that is a native binary or a "#!" script is native; any other
// file whose name ends in ".EXE", ".COM" or ".BAT" (any case) is a DOS program; anything else
// (a folder, a missing file) is neither.
TipoProgramma tipoProgramma(const QString& percorso);

struct Avvio {
    QString programma;
    QStringList argomenti;
};

// The longest command tail DOS hands to a program, in bytes (DOSBox gets the local 8-bit text).
constexpr int CodaDosMassima = 126;

// DOSBox's arguments for a DOS program in `cartella`, to be started with `cartella` as its
// working folder: that folder mounted as drive C, C: made current, the program's full DOS name
// (C:\ and its path inside the folder; after "call" for a ".BAT") and the arguments joined by
// blanks as the DOS command, then DOSBox ends. The folder's own name never reaches a DOSBox
// command. The demo's path, in the argument beginning with ":" (the game's demo switch), gets "\"
// between its names; every other argument passes unchanged. Nothing when the program's path
// inside the folder, or the demo's, is not made of DOS 8.3 names, ends in a DOS device's name
// (CON, NUL, COM1, ... with any extension), or names the file by more than the 79 characters
// DOSBox opens (the program's full name, the demo's path); when the command holds a control
// character or one that the DOS shell would take as quoting or redirection (" < > |); or when the
// arguments do not fit a DOS command tail.
std::optional<Avvio> avvioDosbox(const QString& dosbox, const QString& programma,
                                 const QStringList& argomenti, const QString& cartella);

}  // namespace vornel
