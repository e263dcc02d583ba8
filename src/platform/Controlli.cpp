#include "platform/Controlli.h"

#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vornel {

void postoTwips(QWidget* controllo, int x, int y, int larghezza, int altezza) {
    controllo->setGeometry(twips(x), twips(y), twips(larghezza), twips(altezza));
}

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, int x, int y) {
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromLatin1(nome));
    l->move(twips(x), twips(y));
    l->adjustSize();
    return l;
}

QPushButton* pulsante(QWidget* genitore, const char* nome, const QString& testo, int x, int y,
                      int larghezza, int altezza) {
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(QString::fromLatin1(nome));
    postoTwips(p, x, y, larghezza, altezza);
    return p;
}

QGroupBox* cornice(QWidget* genitore, const char* nome, const QString& titolo, int x, int y,
                   int larghezza, int altezza) {
    auto* c = new QGroupBox(titolo, genitore);
    c->setObjectName(QString::fromLatin1(nome));
    postoTwips(c, x, y, larghezza, altezza);
    return c;
}

CasellaSelezionata::CasellaSelezionata(QWidget* genitore, const char* nome, int lunghezzaMassima)
    : QLineEdit(genitore) {
    setObjectName(QString::fromLatin1(nome));
    setMaxLength(lunghezzaMassima);
}

void CasellaSelezionata::riprendiFuoco() {
    setFocus();
    selectAll();
}

void CasellaSelezionata::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    selectAll();
    // Once more after the click that gave the focus has placed the text cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace vornel
