#include "platform/StampaCups.h"

#include "platform/LibreriaCups.h"
#include "platform/PdfImmagine.h"

#include <QMarginsF>
#include <QScopeGuard>
#include <QSizeF>

#include <chrono>
#include <future>
#include <mutex>

#include <sys/socket.h>

namespace vornel {

namespace {

using namespace std::chrono_literals;

constexpr auto AttesaMassima = 8s;  // for everything the print asks of the service
constexpr auto Ripresa = 100ms;      // between shutdowns of a connection libcups may open again

// The connection that the print is using, as the window's thread sees it: once the time is up it
// shuts the socket down, which ends a read that waits for a reply that never comes. (libcups' own
// time limit polls before every read, and a destination's description comes in some thousand
// pieces: it would make every print a third slower.)
struct Connessione {
    std::mutex guardia;
    http_t* http = nullptr;

    void interrompi(const LibreriaCups& c) {
        const std::lock_guard blocco(guardia);
        if (http) ::shutdown(c.httpGetFd(http), SHUT_RDWR);
    }
};

bool riuscita(ipp_status_t esito) { return esito < IPP_STATUS_REDIRECTION_OTHER_SITE; }

// The page of a paper with its printable area; a destination that names no paper gets A4.
QPageLayout pagina(const cups_size_t* carta) {
    if (!carta) return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    constexpr double Centesimi = 100.0;  // libcups measures in hundredths of a millimetre
    return QPageLayout(QPageSize(QSizeF(carta->width, carta->length) / Centesimi, QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(carta->left, carta->top, carta->right, carta->bottom) / Centesimi,
                       QPageLayout::Millimeter);
}

// The destination's default paper. A "media" option of the user's may name it the way printer
// drivers do ("A5", "Letter"), which libcups' own lookup does not read.
QPageLayout paginaPredefinita(const LibreriaCups& c, http_t* http, cups_dest_t* d, cups_dinfo_t* info) {
    cups_size_t carta{};
    if (const char* media = c.cupsGetOption("media", d->num_options, d->options))
        if (const pwg_media_t* nome = c.pwgMediaForPPD(media);
            nome && c.cupsGetDestMediaByName(http, d, info, nome->pwg, 0, &carta))
            return pagina(&carta);
    return pagina(c.cupsGetDestMediaDefault(http, d, info, 0, &carta) ? &carta : nullptr);
}

bool stampaSulServizio(const LibreriaCups& c, Connessione& connessione, const QString& titolo,
                       std::future<ImmaginePdf>& immagine) {
    http_t* http = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC, c.cupsEncryption(), 1,
                                  int(std::chrono::milliseconds(AttesaMassima).count()), nullptr);
    if (!http) return false;
    {
        const std::lock_guard blocco(connessione.guardia);
        connessione.http = http;
    }
    const auto chiudi = qScopeGuard([&] {
        {
            const std::lock_guard blocco(connessione.guardia);
            connessione.http = nullptr;
        }
        c.httpClose(http);
    });

    cups_dest_t* d = c.cupsGetNamedDest(http, nullptr, nullptr);
    if (!d) return false;
    const auto liberaDestinazione = qScopeGuard([&] { c.cupsFreeDests(1, d); });
    // A stopped destination still queues jobs: they would wait there unprinted.
    const char* stato = c.cupsGetOption("printer-state", d->num_options, d->options);
    if (stato && QByteArray(stato) == QByteArray::number(IPP_PSTATE_STOPPED)) return false;
    cups_dinfo_t* info = c.cupsCopyDestInfo(http, d);
    if (!info) return false;
    const auto liberaInformazioni = qScopeGuard([&] { c.cupsFreeDestInfo(info); });

    const QPageLayout pagina = paginaPredefinita(c, http, d, info);
    const QByteArray nome = titolo.toUtf8();
    int lavoro = 0;
    if (!riuscita(c.cupsCreateDestJob(http, d, info, &lavoro, nome.constData(), d->num_options, d->options)) ||
        lavoro <= 0)
        return false;
    const QByteArray pdf = pdfImmagine(immagine.get(), pagina, titolo);
    const bool inviato =
        !pdf.isEmpty() &&
        c.cupsStartDestDocument(http, d, info, lavoro, nome.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1) ==
            HTTP_STATUS_CONTINUE &&
        c.cupsWriteRequestData(http, pdf.constData(), std::size_t(pdf.size())) == HTTP_STATUS_CONTINUE &&
        riuscita(c.cupsFinishDestDocument(http, d, info));
    // A job without its document would wait in the queue until the service gives up on it.
    if (!inviato) c.cupsCancelDestJob(http, d, lavoro);
    return inviato;
}

}  // namespace

bool stampaImmagine(const QImage& immagine, const QString& titolo) {
    const LibreriaCups* cups = libreriaCups();
    if (!cups) return false;
    Connessione connessione;
    std::promise<ImmaginePdf> pixel;
    std::future<ImmaginePdf> pronti = pixel.get_future();
    // A thread of its own for each print: libcups reads its settings (the server, the home
    // folder) once per thread, so each print takes them as they are now. The image, which needs
    // no answer of the service, is made here meanwhile.
    std::future<bool> stampato = std::async(std::launch::async, [&] {
        return stampaSulServizio(*cups, connessione, titolo, pronti);
    });
    pixel.set_value(immaginePdf(immagine));
    if (stampato.wait_for(AttesaMassima) == std::future_status::timeout)
        do connessione.interrompi(*cups);
        while (stampato.wait_for(Ripresa) == std::future_status::timeout);
    return stampato.get();
}

}  // namespace vornel
