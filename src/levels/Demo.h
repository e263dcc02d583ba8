#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The level record at the head of a demo file of the game.
namespace vornel {

inline const QString MessaggioDemoCorrotto = QStringLiteral("File Demo Corrotto.");
// The file dialog's initial name pattern and filter for demo files.
inline const QString NomeFileDemo = QStringLiteral("DEMO?.B??;*.SP");
inline const QString FiltroDemo = QStringLiteral("Demo di SPFix|DEMO?.D??;*.SP");

// True when the record is corrupt. Normalises the record in place whatever the result: the
// reserved bytes, the separator, a port count above 10, the unused port bytes. A text of another
// length than 1536 is corrupt and left as it is.
bool DemoCorrotto(QByteArray& DemoSP);

// The first 1536 bytes of a demo file of any size; nothing when it is not a regular file (a
// folder, a FIFO, a device), cannot be opened or read, or holds fewer bytes.
std::optional<QByteArray> leggiRecordDemo(const QString& percorso);

}  // namespace vornel
