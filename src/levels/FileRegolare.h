#pragma once

#include <QFile>
#include <QString>

namespace vornel {

// Opens a file the user named for reading, only when it is a regular file, and never waits: a
// FIFO without a writer or a device would block a plain open. False when the path cannot be
// opened, with the system's text in `errore` where one is asked for, or names something other
// than a regular file, with `errore` empty.
bool apriFileRegolare(QFile& file, const QString& percorso, QString* errore = nullptr);

}  // namespace vornel
