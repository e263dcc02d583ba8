/*
 * Derives a folder from a file path: "/a/b.exe" gives "/a/", "b.exe" gives nothing.
 */
#include "app/Impostazioni.h"

namespace vornel {

QString cartellaDi(const QString& percorso) {
    const int ultimo = percorso.lastIndexOf(QLatin1Char('/'));
    return ultimo < 0 ? QString() : percorso.left(ultimo + 1);
}

}  // namespace vornel
