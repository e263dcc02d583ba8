#include "Affiancate.h"
#include "MainBenchmark.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <array>

namespace {

// The CPU time (in clock ticks) and the resident memory (in kB) of a running process.
std::pair<long long, long long> consumi(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!stat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly)) return {-1, -1};
    const QByteArray s = stat.readAll();
    // After the name in brackets: the state is field 3, user and system time fields 14 and 15.
    const QList<QByteArray> campi = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const long long cpu = campi.size() > 12 ? campi[11].toLongLong() + campi[12].toLongLong() : -1;
    long long rss = -1;
    for (const QByteArray& riga : status.readAll().split('\n'))
        if (riga.startsWith("VmRSS:")) rss = riga.mid(6).trimmed().split(' ').first().toLongLong();
    return {cpu, rss};
}

// Starts `programma` in `cartella` and returns its resident memory, in kB, once it has started:
// when for a second it has used no CPU time and its memory has stayed as it was. -1 when it could
// not be measured.
long long memoriaDopoAvvio(const QString& programma, const QString& cartella) {
    QProcess p;
    p.setWorkingDirectory(cartella);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(programma, {});
    if (!p.waitForStarted()) return -1;
    constexpr int PassoMs = 50, Quieti = 20, MassimoMs = 60000;
    std::pair<long long, long long> prima{-2, -2};
    int quieti = 0;
    QElapsedTimer t;
    t.start();
    while (quieti < Quieti && t.elapsed() < MassimoMs && p.state() == QProcess::Running) {
        QThread::msleep(PassoMs);
        const auto ora = consumi(p.processId());
        quieti = ora == prima ? quieti + 1 : 0;
        prima = ora;
    }
    const long long rss = quieti == Quieti ? prima.second : -1;
    p.kill();
    p.waitForFinished();
    return rss;
}

}  // namespace

// The editor's resident memory once started, beside a bare Qt window program's on the same
// machine, in the same run, on the same platform plugin.
class BenchAvvio : public QObject {
    Q_OBJECT
private slots:
    void memoriaDopoAvvio() {
        QTemporaryDir cartella;  // the editor's program folder, where its Vornel.ini goes
        const QString editor = cartella.filePath(QStringLiteral("vornel"));
        QVERIFY(QFile::copy(QStringLiteral(VORNEL_EDITOR), editor));
        std::array<long long, 9> editorKb{}, nudaKb{};
        for (std::size_t i = 0; i < editorKb.size(); ++i) {
            editorKb[i] = ::memoriaDopoAvvio(editor, cartella.path());
            nudaKb[i] = ::memoriaDopoAvvio(QStringLiteral(VORNEL_FINESTRA_NUDA), cartella.path());
            QVERIFY(editorKb[i] > 0 && nudaKb[i] > 0);
        }
        const long long a = vornel::mediana(editorKb), b = vornel::mediana(nudaKb);
        qInfo("memoria dopo l'avvio: editor %.1f MB contro %.1f MB di una finestra Qt nuda, rapporto %.2f",
              a / 1024.0, b / 1024.0, double(a) / double(b));
    }
};

VORNEL_BENCHMARK_MAIN(BenchAvvio)
#include "bench_avvio.moc"
