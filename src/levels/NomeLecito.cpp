#include "levels/NomeLecito.h"

#include "app/CaratteriControllo.h"

#include <QFileInfo>

namespace vornel {

namespace {

constexpr int LunghezzaNome = 10;

bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

Nome NomeLecito(const QString& percorso) {
    Nome nome;
    // "Vornel.ini" keeps the path on one line.
    if (percorso.size() < LunghezzaNome || contieneControlli(percorso)) return nome;
    const QString t = percorso.right(LunghezzaNome).toUpper();
    // Upper-casing can lengthen a character (as "ß"); such a name is not a levels file.
    if (t.size() != LunghezzaNome) return nome;
    nome.lecito = t.startsWith(QStringLiteral("LEVELS.D")) &&
                  (t.endsWith(QStringLiteral("AT")) || (cifra(t[8]) && cifra(t[9])));
    // Where letter case tells names apart, the file chosen is the file used.
    nome.percorso = QFileInfo::exists(percorso) ? percorso : percorso.left(percorso.size() - LunghezzaNome) + t;
    return nome;
}

bool sostituisceNonChiesto(const QString& scelto, const QString& daScrivere) {
    return daScrivere != scelto && QFileInfo::exists(daScrivere);
}

QString testoSostituzione(const QString& percorso) {
    return QFileInfo(percorso).fileName() + QStringLiteral(" esiste già.\rVuoi sostituirlo?");
}

}  // namespace vornel
