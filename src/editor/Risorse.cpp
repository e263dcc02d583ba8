/*
 * Decodes each embedded picture on first use and keeps it in a static QImage for the rest of the
 * run. Numbered requests take a row of pictures from fila or palette and cut one square out of it
 * with parte. The symbol strip and the unknown-object picture are returned by reference instead,
 * and CopiaTessere holds raw pointers into their pixels.
 */
#include "editor/Risorse.h"

#include <QString>

#include <map>
#include <string>

namespace vornel::risorse {

namespace {

QImage carica(const char* nome, QImage::Format formato) {
    return QImage(QStringLiteral(":/assets/") + QLatin1String(nome)).convertToFormat(formato);
}

const QImage& palette() {
    static const QImage immagine = [] {
        QImage i = carica("palette.png", QImage::Format_ARGB32);
        // The match is exact and includes alpha: qRgb gives alpha 255, so a pixel already
        // translucent keeps its colour.
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (i.pixel(x, y) == ColoreMaschera) i.setPixel(x, y, qRgba(0, 0, 0, 0));
        return i;
    }();
    return immagine;
}

// A picture file loaded once, in a format with alpha.
const QImage& fila(const char* nome) {
    // Inserting into a std::map moves no existing element, so references returned earlier stay
    // valid when another file is loaded.
    static std::map<std::string, QImage> caricate;
    auto [posto, nuova] = caricate.try_emplace(nome);
    // A picture that fails to load stays in the map as a null image and is not tried again.
    if (nuova) posto->second = carica(nome, QImage::Format_ARGB32);
    return posto->second;
}

// Picture n (1-based) of a row of square pictures; none for an n outside 1..numero.
QPixmap parte(const QImage& fila, int n, int numero) {
    if (n < 1 || n > numero) return {};
    // The row's height is the side of a square: in a row 16 high, n = 3 copies columns 32 to 47.
    const int lato = fila.height();
    return QPixmap::fromImage(fila.copy((n - 1) * lato, 0, lato, lato));
}

}  // namespace

const QImage& striscia() {
    static const QImage immagine = carica("simboli.png", QImage::Format_ARGB32_Premultiplied);
    return immagine;
}

const QImage& tesseraSconosciuta() {
    static const QImage immagine = carica("sconosciuto.png", QImage::Format_ARGB32_Premultiplied);
    return immagine;
}

// bits() first gives a shared image its own pixels. The stored pointer follows no later
// reallocation, so make a new copier after the image is reassigned or detached.
CopiaTessere::CopiaTessere(QImage& destinazione)
    : primaRiga(destinazione.bits()),
      passo(destinazione.bytesPerLine()),
      striscia(vornel::risorse::striscia().constBits()),
      sconosciuta(tesseraSconosciuta().constBits()),
      passoStriscia(vornel::risorse::striscia().bytesPerLine()),
      passoSconosciuta(tesseraSconosciuta().bytesPerLine()) {}

// The empty cell is the first square, so 0..45 becomes 1..46 for parte.
QPixmap immaginePalette(int n) { return parte(palette(), n + 1, NumeroImmaginiPalette + 1); }

QCursor puntatore(int n) {
    const QPixmap icona = parte(fila("puntatori.png"), n, NumeroPuntatori);
    // An n outside the row, or a missing picture, gives the standard arrow.
    if (icona.isNull()) return QCursor();
    return QCursor(icona, PuntoCaldo.x(), PuntoCaldo.y());
}

QPixmap iconaComando(int n) { return parte(fila("icone.png"), n, NumeroIconeComando); }

QPixmap immagineRiordina(int n) { return parte(fila("riordina.png"), n, NumeroImmaginiRiordina); }

QPixmap emblema(int n) { return parte(fila("emblema.png"), n, NumeroEmblemi); }

QPixmap logo(int n) { return parte(fila("logo.png"), n, NumeroFotogrammiLogo); }

QPixmap splash() {
    static const QImage immagine = carica("splash.png", QImage::Format_RGB32);
    return QPixmap::fromImage(immagine);
}

QIcon iconaFinestra() { return QIcon(QPixmap::fromImage(fila("icona.png"))); }

}  // namespace vornel::risorse
