#include "editor/Risorse.h"

#include <QString>

namespace vornel::risorse {

namespace {

QImage carica(const char* nome, QImage::Format formato) {
    return QImage(QStringLiteral(":/assets/") + QLatin1String(nome)).convertToFormat(formato);
}

const QImage& palette() {
    static const QImage immagine = [] {
        QImage i = carica("palette.png", QImage::Format_ARGB32);
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (i.pixel(x, y) == ColoreMaschera) i.setPixel(x, y, qRgba(0, 0, 0, 0));
        return i;
    }();
    return immagine;
}

const QImage& puntatori() {
    static const QImage immagine = carica("puntatori.png", QImage::Format_ARGB32);
    return immagine;
}

const QImage& icone() {
    static const QImage immagine = carica("icone.png", QImage::Format_ARGB32);
    return immagine;
}

const QImage& riordina() {
    static const QImage immagine = carica("riordina.png", QImage::Format_ARGB32);
    return immagine;
}

const QImage& emblemi() {
    static const QImage immagine = carica("emblema.png", QImage::Format_ARGB32);
    return immagine;
}

const QImage& fotogrammi() {
    static const QImage immagine = carica("logo.png", QImage::Format_ARGB32);
    return immagine;
}

// Picture n (1-based) of a row of square pictures; none for an n outside 1..numero.
QPixmap parte(const QImage& fila, int n, int numero) {
    if (n < 1 || n > numero) return {};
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

QPixmap immaginePalette(int n) { return parte(palette(), n, NumeroImmaginiPalette); }

QCursor puntatore(int n) {
    const QPixmap icona = parte(puntatori(), n, NumeroPuntatori);
    if (icona.isNull()) return QCursor();
    return QCursor(icona, PuntoCaldo.x(), PuntoCaldo.y());
}

QPixmap iconaComando(int n) { return parte(icone(), n, NumeroIconeComando); }

QPixmap immagineRiordina(int n) { return parte(riordina(), n, NumeroImmaginiRiordina); }

QPixmap emblema(int n) { return parte(emblemi(), n, NumeroEmblemi); }

QPixmap logo(int n) { return parte(fotogrammi(), n, NumeroFotogrammiLogo); }

QPixmap splash() {
    static const QImage immagine = carica("splash.png", QImage::Format_RGB32);
    return QPixmap::fromImage(immagine);
}

QIcon iconaFinestra() {
    static const QImage immagine = carica("icona.png", QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(immagine));
}

}  // namespace vornel::risorse
