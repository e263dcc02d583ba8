#include "platform/AvvioProgramma.h"

#include "app/CaratteriControllo.h"
#include "levels/FileRegolare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vornel {

TipoProgramma tipoProgramma(const QString& percorso) {
    const QFileInfo info(percorso);
    if (!info.isFile()) return TipoProgramma::Nessuno;
    if (info.isExecutable()) {
        QFile file;
        const QByteArray inizio = apriFileRegolare(file, percorso) ? file.read(4) : QByteArray();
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
        if (carattereDiControllo(c.unicode()) || QStringView(u"\"<>|").contains(c)) return false;
    return true;
}

// 1 to 8 characters, optionally "." and 1 to 3 more, of those DOS allows in file names. Letters
// of either case: DOS upper-cases them, and DOSBox finds the host file in any case.
bool nomeDos(QStringView nome) {
    const auto lecito = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"!#$%&'()-@^_`{}~").contains(c);
    };
    const qsizetype punto = nome.indexOf(u'.');
    const QStringView base = punto < 0 ? nome : nome.first(punto);
    const QStringView estensione = punto < 0 ? QStringView() : nome.sliced(punto + 1);
    return !base.isEmpty() && base.size() <= 8 && (punto < 0 || !estensione.isEmpty()) && estensione.size() <= 3 &&
           std::all_of(base.begin(), base.end(), lecito) && std::all_of(estensione.begin(), estensione.end(), lecito);
}

// DOS takes a name whose part before the dot is one of its devices for that device, whatever the
// extension; EMMXXXX0 is DOSBox's memory manager.
bool dispositivoDos(QStringView nome) {
    static const QStringList dispositivi{"CON",  "PRN",  "AUX",  "NUL",  "CLOCK$", "COM1",    "COM2",
                                         "COM3", "COM4", "LPT1", "LPT2", "LPT3",   "EMMXXXX0"};
    return dispositivi.contains(nome.left(nome.indexOf(u'.')), Qt::CaseInsensitive);
}

// The longest name DOSBox opens a file by: a path from the root, or "C:\" and one.
constexpr int NomeDosboxMassimo = 79;

// `radice` followed by the DOS form ("\" between the names) of a path made of DOS names whose
// last is no device, when DOSBox can open that name; nothing for any other path (one that leaves
// the folder has a ".." part).
std::optional<QString> nomeDosbox(const QString& radice, const QString& percorso) {
    const QStringList parti = percorso.split(QLatin1Char('/'));
    if (!std::all_of(parti.begin(), parti.end(), [](const QString& p) { return nomeDos(p); }) ||
        dispositivoDos(parti.last()))
        return std::nullopt;
    const QString nome = radice + parti.join(QLatin1Char('\\'));
    if (nome.size() > NomeDosboxMassimo) return std::nullopt;
    return nome;
}

// A batch line expands %...%: a "%" of the text is written twice.
QString senzaEspansioni(QString testo) { return testo.replace(QLatin1Char('%'), QStringLiteral("%%")); }

}  // namespace

std::optional<Avvio> avvioDosbox(const QString& dosbox, const QString& programma,
                                 const QStringList& argomenti, const QString& cartella) {
    const QString relativo =
        QDir(QFileInfo(cartella).absoluteFilePath()).relativeFilePath(QFileInfo(programma).absoluteFilePath());
    // By its full name, which DOSBox's shell never takes for one of its commands (DIR, CD, ...)
    // nor strips of a leading "@".
    const auto eseguibile = nomeDosbox(QStringLiteral("C:\\"), relativo);
    if (!eseguibile) return std::nullopt;
    QString coda;
    for (const QString& a : argomenti) {
        if (!a.startsWith(u':')) {
            coda += u' ' + a;
            continue;
        }
        const auto demo = nomeDosbox(QString(), a.mid(1));  // opened from the root, C:'s current folder
        if (!demo) return std::nullopt;
        coda += QStringLiteral(" :") + *demo;
    }
    if (!lecitoPerDos(coda) || coda.toLocal8Bit().size() > CodaDosMassima) return std::nullopt;
    // A batch file through "call", so that the "exit" after it runs.
    const bool batch = QFileInfo(programma).suffix().toUpper() == u"BAT";
    const QString comando = (batch ? QStringLiteral("call ") : QString()) + *eseguibile + coda;
    // -noautoexec: the user's own DOSBox settings may mount a drive C of their own.
    return Avvio{dosbox,
                 {QStringLiteral("-noconsole"), QStringLiteral("-noautoexec"), QStringLiteral("-c"),
                  QStringLiteral("mount c ."), QStringLiteral("-c"), QStringLiteral("c:"), QStringLiteral("-c"),
                  senzaEspansioni(comando), QStringLiteral("-c"), QStringLiteral("exit")}};
}

}  // namespace vornel
