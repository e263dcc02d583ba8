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

// DOSBox runs its -c commands as lines of a batch file: a line break or another control
// character would start a command of its own, and a quote or a redirection would change this one.
bool lecitoPerDos(const QString& testo) {
    for (QChar c : testo)
        if (c.unicode() < 0x20 || QStringView(u"\"<>|").contains(c)) return false;
    return true;
}

// A batch line expands %...%: a "%" of the text is written twice.
QString senzaEspansioni(QString testo) { return testo.replace(QLatin1Char('%'), QStringLiteral("%%")); }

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
    if (!lecitoPerDos(testo) || testo.size() - comando.first().size() > CodaDosMassima)
        return std::nullopt;
    // -noautoexec: the user's own DOSBox settings may mount a drive C of their own.
    return Avvio{dosbox,
                 {QStringLiteral("-noconsole"), QStringLiteral("-noautoexec"), QStringLiteral("-c"),
                  QStringLiteral("mount c ."), QStringLiteral("-c"), QStringLiteral("c:"), QStringLiteral("-c"),
                  senzaEspansioni(testo), QStringLiteral("-c"), QStringLiteral("exit")}};
}

}  // namespace vornel
