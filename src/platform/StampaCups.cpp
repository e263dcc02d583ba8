#include "platform/StampaCups.h"

#include "platform/LibreriaCups.h"

#include <QDeadlineTimer>
#include <QMarginsF>
#include <QScopeGuard>
#include <QSizeF>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace vornel {

namespace {

using namespace std::chrono_literals;

constexpr auto AttesaMassima = 8s;  // for everything the print asks of the service
constexpr double Sorveglianza = 0.5;  // seconds of silence after which the time left is looked at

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

bool stampaSulServizio(const LibreriaCups& c, const QString& titolo, const DocumentoPdf& documento) {
    QDeadlineTimer scadenza(AttesaMassima);
    http_t* http = c.httpConnect2(c.cupsServer(), c.ippPort(), nullptr, AF_UNSPEC, c.cupsEncryption(), 1,
                                  int(scadenza.remainingTime()), nullptr);
    if (!http) return false;
    const auto chiudi = qScopeGuard([&] { c.httpClose(http); });
    c.httpSetTimeout(
        http, Sorveglianza,
        [](http_t*, void* s) { return int(!static_cast<const QDeadlineTimer*>(s)->hasExpired()); }, &scadenza);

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
    const QByteArray pdf = documento(pagina);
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

bool stampaPdf(const QString& titolo, const DocumentoPdf& documento) {
    const LibreriaCups* cups = libreriaCups();
    if (!cups) return false;
    // The paper of the last print is most often this one's too: the PDF is drawn on it while the
    // service is asked, and drawn again should the destination's paper turn out another.
    static std::optional<QPageLayout> ultimaPagina;
    const std::optional<QPageLayout> probabile = ultimaPagina;
    std::promise<QByteArray> anticipato;
    std::future<QByteArray> disegnato = anticipato.get_future();
    std::optional<QPageLayout> usata;
    bool stampato = false;
    // libcups reads its settings (the server, the home folder) once per thread: a thread for each
    // print takes them as they are now.
    std::thread servizio([&] {
        stampato = stampaSulServizio(*cups, titolo, [&](const QPageLayout& pagina) {
            usata = pagina;
            return probabile && pagina == *probabile ? disegnato.get() : documento(pagina);
        });
    });
    if (probabile) anticipato.set_value(documento(*probabile));
    servizio.join();
    if (usata) ultimaPagina = usata;
    return stampato;
}

}  // namespace vornel
