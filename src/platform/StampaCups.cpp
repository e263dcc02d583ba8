#include "platform/StampaCups.h"

#include <QByteArray>
#include <QFile>

#include <cups/cups.h>

#include <memory>

namespace vornel {

bool stampaPdf(const QString& pdf, const QString& titolo) {
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> destinazione(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
    if (!destinazione) return false;
    // A stopped destination still queues jobs: they would wait there unprinted.
    const char* stato = cupsGetOption("printer-state", destinazione->num_options, destinazione->options);
    if (stato && QByteArray(stato) == QByteArray::number(IPP_PSTATE_STOPPED)) return false;
    const int lavoro =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, destinazione->name, QFile::encodeName(pdf).constData(),
                       titolo.toUtf8().constData(), destinazione->num_options, destinazione->options);
    return lavoro != 0 && cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

}  // namespace vornel
