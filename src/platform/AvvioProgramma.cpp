#include "platform/AvvioProgramma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vornel {

TipoProgramma tipoProgramma(const QString& percorso) {
    const QFileInfo info(percorso);
    if (!info.isFile()) return TipoProgramma::Nessuno;
    if (info.isExecutable()) {
        QFile file(percorso);
        const QByteArray inizio = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
        if (inizio == "\x7f" "ELF" || inizio.startsWith("#!")) return TipoProgramma::Nativo;
    }
    const QString estensione = info.suffix().toUpper();
    if (estensione == u"EXE" || estensione == u"COM" || estensione == u"BAT") return TipoProgramma::Dos;
    return TipoProgramma::Nessuno;
}

namespace {

bool lecitoPerDos(const QString& testo, const QString& vietati) {
    for (QChar c : vietati)
        if (testo.contains(c)) return false;
    return true;
}

QString argomentoDos(QString argomento) {
    for (qsizetype i = 1; i < argomento.size(); ++i)
        if (argomento[i] == u'/') argomento[i] = u'\\';
    return argomento;
}

}  // namespace

std::optional<Avvio> avvioDosbox(const QString& dosbox, const QString& programma,
                                 const QStringList& argomenti, const QString& cartella) {
    const QString base = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    const QString relativo = QDir(base).relativeFilePath(QFileInfo(programma).absoluteFilePath());
    if (relativo.startsWith(QStringLiteral("..")) || QFileInfo(relativo).isAbsolute()) return std::nullopt;
    QStringList comando{QString(relativo).replace(QLatin1Char('/'), QLatin1Char('\\'))};
    for (const QString& a : argomenti) comando << argomentoDos(a);
    const QString testo = comando.join(QLatin1Char(' '));
    if (!lecitoPerDos(base, QStringLiteral("\"")) || !lecitoPerDos(testo, QStringLiteral("\"<>|")))
        return std::nullopt;
    return Avvio{dosbox,
                 {QStringLiteral("-noconsole"), QStringLiteral("-c"),
                  QStringLiteral("mount c \"%1\"").arg(base), QStringLiteral("-c"), QStringLiteral("c:"),
                  QStringLiteral("-c"), testo, QStringLiteral("-c"), QStringLiteral("exit")}};
}

}  // namespace vornel
