/*
 * Turns typed text into a centred 23-character title and strips that centring again.
 */
#include "levels/Nome.h"

#include "levels/Livello.h"

namespace vornel {

std::optional<QByteArray> nomeMaiuscolo(const QString& testo) {
    QByteArray nome;
    nome.reserve(testo.size());
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // Converted before the range test, since lower-case codes 97 to 122 would fail it.
        const char16_t maiuscolo = u >= u'a' && u <= u'z' ? u - (u'a' - u'A') : u;
        if (maiuscolo < 32 || maiuscolo > 96) return std::nullopt;
        nome += static_cast<char>(maiuscolo);
    }
    return nome;
}

QByteArray centraNome(const QByteArray& nome) {
    QByteArray t = nome.left(offset::LunghezzaTitolo);
    // An odd length lets both sides be padded equally: "ABCD" becomes "ABCD!", then " ABCD! " with
    // 7 characters, then gets 8 dashes on each side.
    if (t.size() % 2 == 0) t += '!';
    if (t.size() < offset::LunghezzaTitolo - 1) t = ' ' + t + ' ';
    if (t.size() < offset::LunghezzaTitolo) {
        const QByteArray trattini((offset::LunghezzaTitolo - t.size()) / 2, '-');
        t = trattini + t + trattini;
    }
    return t;
}

QByteArray togliCentratura(const QByteArray& titolo) {
    QByteArray t = titolo;
    const auto tra = [&t](char c) { return t.size() >= 2 && t.front() == c && t.back() == c; };
    // Eleven pairs reduce a title of 23 dashes to the lone "-" cleared next.
    for (int i = 0; i < 11 && tra('-'); ++i) t = t.mid(1, t.size() - 2);
    if (t == "-") t.clear();
    if (tra(' ')) t = t.mid(1, t.size() - 2);
    return t;
}

}  // namespace vornel
