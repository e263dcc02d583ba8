/*
 * Limits file size through the process's soft RLIMIT_FSIZE; the hard limit stays, so the
 * destructor can raise it again. SIGXFSZ is ignored first because its default action would end the
 * test before the write could report EFBIG.
 */
#include "LimiteFile.h"

#include <QTest>

#include <cerrno>
#include <cstring>

namespace vornel {

LimiteFile::LimiteFile(long long byte) {
    QVERIFY(getrlimit(RLIMIT_FSIZE, &limitePrima) == 0);
    struct sigaction ignora {};
    ignora.sa_handler = SIG_IGN;
    QVERIFY(sigaction(SIGXFSZ, &ignora, &segnalePrima) == 0);
    rlimit limite = limitePrima;
    limite.rlim_cur = rlim_t(byte);
    posto = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    QVERIFY(posto);
}

LimiteFile::~LimiteFile() {
    if (!posto) return;
    setrlimit(RLIMIT_FSIZE, &limitePrima);
    sigaction(SIGXFSZ, &segnalePrima, nullptr);
}

QString testoFileTroppoGrande() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

}  // namespace vornel
