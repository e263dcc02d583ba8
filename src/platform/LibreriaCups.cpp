/*
 * Fills a table of libcups functions at run time, all or nothing: one name that does not resolve
 * discards the whole table. Callers get a pointer into a static, so they must not free it.
 */
#include "platform/LibreriaCups.h"

#include <QLibrary>

#include <optional>

namespace vornel {

namespace {

template <typename F> bool risolvi(QLibrary& libreria, const char* nome, F& funzione) {
    funzione = reinterpret_cast<F>(libreria.resolve(nome));
    return funzione != nullptr;
}

std::optional<LibreriaCups> carica() {
    // The 2 is the library's major version: on Linux this asks for libcups.so.2.
    QLibrary libreria(QStringLiteral("cups"), 2);  // the object goes, the library stays loaded
    if (!libreria.load()) return std::nullopt;
    LibreriaCups c{};
#define VORNEL_RISOLVI(nome) risolvi(libreria, #nome, c.nome)
    // The chain stops at the first name that fails, leaving the later fields null.
    const bool tutte =
        VORNEL_RISOLVI(cupsServer) && VORNEL_RISOLVI(ippPort) && VORNEL_RISOLVI(cupsEncryption) &&
        VORNEL_RISOLVI(httpConnect2) && VORNEL_RISOLVI(httpGetFd) && VORNEL_RISOLVI(httpClose) &&
        VORNEL_RISOLVI(cupsGetNamedDest) && VORNEL_RISOLVI(cupsFreeDests) && VORNEL_RISOLVI(cupsGetOption) &&
        VORNEL_RISOLVI(cupsCopyDestInfo) && VORNEL_RISOLVI(cupsFreeDestInfo) &&
        VORNEL_RISOLVI(pwgMediaForPPD) && VORNEL_RISOLVI(cupsGetDestMediaByName) &&
        VORNEL_RISOLVI(cupsGetDestMediaDefault) && VORNEL_RISOLVI(cupsCreateDestJob) &&
        VORNEL_RISOLVI(cupsStartDestDocument) && VORNEL_RISOLVI(cupsWriteRequestData) &&
        VORNEL_RISOLVI(cupsFinishDestDocument) && VORNEL_RISOLVI(cupsCancelDestJob);
#undef VORNEL_RISOLVI
    if (!tutte) return std::nullopt;
    return c;
}

}  // namespace

const LibreriaCups* libreriaCups() {
    // Initialised once even if threads arrive together; a failure is kept too and not tried again.
    static const std::optional<LibreriaCups> libreria = carica();
    return libreria ? &*libreria : nullptr;
}

}  // namespace vornel
