/*
 * Brings up a private print service in a temporary folder and answers questions about the jobs
 * sent to it. avvia() writes the configuration, starts cupsd, polls its socket, and then points
 * the environment at it and creates the queue. From there two paths lead to the service: command
 * line tools run as child processes through esegui(), while lavori() and attendiStampa() open
 * their own connections to the socket. documento() asks nobody and reads the spool folder.
 * Failures in avvia() and esegui() leave their text in motivo.
 */
#include "ServerCups.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vornel {

namespace {

constexpr int AttesaMassimaMs = 60000;  // for the service to come up, a tool, the jobs
// Pause between two looks in the waiting loops: 60000 / 50 gives at most 1200 rounds. Time spent
// inside the calls is not counted, so a real wait can last longer than the bound.
constexpr int PassoMs = 50;

// The service's programs live in sbin, which a user's PATH may leave out.
QString eseguibile(const QString& nome) {
    // PATH wins over the sbin folders. The result is empty when neither has the program, and
    // callers test for that.
    const QString trovato = QStandardPaths::findExecutable(nome);
    return trovato.isEmpty()
               ? QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : trovato;
}

bool scriviTesto(const QString& percorso, const QString& testo) {
    QFile f(percorso);
    // Encoded first so that the length compared with write()'s result is in bytes: a path with
    // accented letters can take more bytes than characters.
    const QByteArray dati = testo.toLocal8Bit();
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// True when something listens on the local socket.
bool inAscolto(const QByteArray& percorso) {
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    // No terminator is copied: the zeroed structure supplies it, provided the path is shorter than
    // sun_path. avvia() checks that before it calls here.
    std::memcpy(indirizzo.sun_path, percorso.constData(), std::size_t(percorso.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    // A connection proves more than the socket's file being there, since the file can exist with
    // nobody listening.
    const bool connesso = ::connect(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    close(s);
    return connesso;
}

// A printer that takes PDF and hands it on as it came (gziptoany is the service's pass-through),
// on Letter paper unless told otherwise (not the PDF page Qt makes by default), with A4 and A5,
// each with margins of 18, 36, 9 and 27 points from the left, top, right and bottom edge.
const char* const Driver = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PROVA.PPD"
*Manufacturer: "Vornel"
*Product: "(Prova)"
*ModelName: "Prova PDF"
*ShortNickName: "Prova PDF"
*NickName: "Prova PDF"
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize A4: ""
*PageSize A5: ""
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea A4: "18 27 586 806"
*ImageableArea A5: "18 27 411 559"
*ImageableArea Letter: "18 27 603 756"
*DefaultPaperDimension: Letter
*PaperDimension A4: "595 842"
*PaperDimension A5: "420 595"
*PaperDimension Letter: "612 792"
)ppd";

}  // namespace

bool ServerCups::avvia() {
    if (!cartella.isValid()) {
        motivo = QStringLiteral("no temporary folder: ") + cartella.errorString();
        return false;
    }
    const QString programma = eseguibile(QStringLiteral("cupsd"));
    if (programma.isEmpty()) {
        motivo = QStringLiteral("cupsd is not installed (scripts/setup.sh installs it)");
        return false;
    }
    const QString presa = this->presa();
    const QByteArray presaLocale = QFile::encodeName(presa);
    // With >= one byte stays free for the terminating zero: Linux has 108 bytes here, so 107 is
    // the longest path accepted.
    if (std::size_t(presaLocale.size()) >= sizeof(sockaddr_un{}.sun_path)) {
        motivo = QStringLiteral("the socket's path is too long for a local socket: ") + presa;
        return false;
    }
    const QString c = cartella.path();
    for (const char* sotto : {"spool", "cache", "state"}) QDir(c).mkpath(QString::fromLatin1(sotto));
    // Whoever reaches the socket may do anything: the tests change the queue without a password.
    const bool scritti =
        scriviTesto(cartella.filePath(QStringLiteral("cupsd.conf")),
                    QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\nPreserveJobFiles Yes\n"
                                   "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                        .arg(presa)) &&
        scriviTesto(cartella.filePath(QStringLiteral("cups-files.conf")),
                    QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\n"
                                   "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/error_log\n"
                                   "AccessLog %1/access_log\nPageLog %1/page_log\nFileDevice Yes\n")
                        .arg(c)) &&
        scriviTesto(cartella.filePath(QStringLiteral("prova.ppd")), QString::fromLatin1(Driver));
    if (!scritti) {
        motivo = QStringLiteral("cannot write the service's files in ") + c;
        return false;
    }

    cupsd.setProgram(programma);
    // -f keeps cupsd in the foreground. Otherwise it would detach, and the QProcess would no
    // longer follow the process that serves, which the wait below and the destructor both depend
    // on.
    cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"),
                        cartella.filePath(QStringLiteral("cupsd.conf")), QStringLiteral("-s"),
                        cartella.filePath(QStringLiteral("cups-files.conf"))});
    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before cupsd is executed, and the setting survives that step. Linux ties
    // the signal to the thread that started the child, so that thread has to outlive the service.
    cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd.start();
    if (!cupsd.waitForStarted()) {
        motivo = QStringLiteral("cupsd did not start: ") + cupsd.errorString();
        return false;
    }
    bool pronto = false;
    for (int atteso = 0; atteso < AttesaMassimaMs && cupsd.state() == QProcess::Running && !pronto;
         atteso += PassoMs) {
        pronto = inAscolto(presaLocale);
        if (!pronto) cupsd.waitForFinished(PassoMs);  // a pause that ends early if cupsd gives up
    }
    // The reason may be in cupsd's output or in its log, so the message carries both. A cupsd
    // still running at this point is left to the destructor.
    if (!pronto) {
        QFile registro(cartella.filePath(QStringLiteral("error_log")));
        const QByteArray scritto = registro.open(QIODevice::ReadOnly) ? registro.readAll() : QByteArray();
        motivo = QStringLiteral("cupsd is not listening on %1: %2 %3")
                     .arg(presa, QString::fromLocal8Bit(cupsd.readAll()), QString::fromLocal8Bit(scritto));
        return false;
    }

    // Must come before the tools: lpadmin is given no server, so it finds this one through the
    // settings made here.
    cartellaCasa = stampaSoloSu(ambiente, presa, c);
    // -E has to follow -p, where it enables the queue and lets it accept jobs; ahead of -p it
    // would ask for encryption. The default is set second because the queue must exist by then.
    return esegui(QStringLiteral("lpadmin"),
                  {QStringLiteral("-p"), Coda, QStringLiteral("-E"), QStringLiteral("-v"),
                   QStringLiteral("file://") + uscita(), QStringLiteral("-P"),
                   cartella.filePath(QStringLiteral("prova.ppd"))}) &&
           esegui(QStringLiteral("lpadmin"), {QStringLiteral("-d"), Coda});
}

ServerCups::~ServerCups() {
    // This body runs before the members are destroyed, so cupsd ends while its folder still
    // exists.
    if (cupsd.state() != QProcess::NotRunning) {
        cupsd.terminate();
        if (!cupsd.waitForFinished(AttesaMassimaMs)) {
            cupsd.kill();
            cupsd.waitForFinished(AttesaMassimaMs);
        }
    }
}

bool ServerCups::esegui(const QString& programma, const QStringList& argomenti) {
    const QString percorso = eseguibile(programma);
    if (percorso.isEmpty()) {
        motivo = programma + QStringLiteral(" is not installed (scripts/setup.sh installs it)");
        return false;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(percorso, argomenti);
    // waitForFinished() is also false when the program could not start, hence the state check
    // before the kill. The message is built first, so that it tells of the timeout and not of the
    // kill.
    if (!p.waitForFinished(AttesaMassimaMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        motivo = QStringLiteral("%1 %2 failed: %3 %4")
                     .arg(programma, argomenti.join(QLatin1Char(' ')), p.errorString(),
                          QString::fromLocal8Bit(p.readAll()));
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return false;
    }
    return true;
}

QString ServerCups::documento() const {
    const QDir coda(cartella.filePath(QStringLiteral("spool")));
    // Job numbers in these names are padded with zeros, so name order is job order: d00009-001
    // comes before d00010-001.
    const QStringList documenti = coda.entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
    return documenti.isEmpty() ? QString() : coda.filePath(documenti.last());
}

bool ServerCups::suCoda(const QStringList& comando) {
    // {"lpadmin", "-x"} runs as "lpadmin -x prova". An empty command gives false and leaves motivo
    // as it was.
    return !comando.isEmpty() && esegui(comando.first(), comando.mid(1) << Coda);
}

std::unique_ptr<http_t, void (*)(http_t*)> ServerCups::connessione() const {
    return {httpConnect2(QFile::encodeName(presa()).constData(), 0, nullptr,
                         AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, AttesaMassimaMs, nullptr),
            httpClose};
}

QStringList ServerCups::lavori(const char* attributo) const {
    const auto http = connessione();
    // The text stands in for the list, so a failed comparison shows the cause.
    if (!http) return {QStringLiteral("(no connection to the service)")};
    ipp_t* richiesta = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    // The service shows a job's title only to its owner.
    ippAddString(richiesta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // job-id is requested as well because the sort below needs it.
    const char* const voci[] = {"job-id", attributo};
    ippAddStrings(richiesta, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, voci);
    // cupsDoRequest() frees the request, so only the answer is deleted here.
    ipp_t* risposta = cupsDoRequest(http.get(), richiesta, "/");
    // The jobs come one attribute group each, with a separator without name between groups.
    QList<std::pair<int, QString>> trovati;
    int id = 0;
    QString valore;
    // The loop makes one extra round with a null attribute, which stores the last job, as no
    // separator follows it. Job 2 "b", separator, job 1 "a", end gives (2, b), (1, a), sorted into
    // a, b.
    for (ipp_attribute_t* a = ippFirstAttribute(risposta);; a = ippNextAttribute(risposta)) {
        const char* nome = a ? ippGetName(a) : nullptr;
        if (!nome) {
            // An id of 0 marks a group that held no job. Clearing valore keeps a job without the
            // attribute from taking the previous job's value; it gets an empty string.
            if (id) trovati.append({id, valore});
            id = 0;
            valore.clear();
            if (!a) break;
        } else if (ippGetGroupTag(a) == IPP_TAG_JOB && std::strcmp(nome, "job-id") == 0) {
            id = ippGetInteger(a, 0);
        } else if (ippGetGroupTag(a) == IPP_TAG_JOB && std::strcmp(nome, attributo) == 0) {
            valore = QString::fromUtf8(ippGetString(a, 0, nullptr));
        }
    }
    ippDelete(risposta);
    std::sort(trovati.begin(), trovati.end());
    QStringList valori;
    for (const auto& [lavoro, v] : trovati) valori << v;
    return valori;
}

bool ServerCups::attendiStampa() {
    const auto http = connessione();
    for (int atteso = 0; http && atteso < AttesaMassimaMs; atteso += PassoMs) {
        cups_job_t* elenco = nullptr;
        const int n = cupsGetJobs2(http.get(), &elenco, nullptr, 0, CUPS_WHICHJOBS_ALL);
        // A negative count is a failed query and is tried again. With no jobs at all the answer is
        // true at once, so the print must be submitted before this is called.
        bool finiti = n >= 0, stampati = true;
        for (int i = 0; i < n; ++i) {
            // The final states are canceled, aborted and completed, numbered from canceled
            // upwards. One completed and one canceled job end the wait with false; one completed
            // and one still processing go round again.
            finiti = finiti && elenco[i].state >= IPP_JSTATE_CANCELED;
            stampati = stampati && elenco[i].state == IPP_JSTATE_COMPLETED;
        }
        cupsFreeJobs(n, elenco);
        if (finiti) return stampati;
        // Unlike a plain sleep, this keeps the test's events running.
        QTest::qWait(PassoMs);
    }
    return false;
}

}  // namespace vornel
