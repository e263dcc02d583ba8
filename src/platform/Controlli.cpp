/*
 * Small helpers and control classes from which the program's windows are built. The free functions
 * create a label or change the font or background of a widget handed to them; each takes effect at
 * once and keeps no state. The classes adjust a single behaviour of a Qt control each: how a list
 * pops up, how a caption is painted, when a text is selected.
 */
#include "platform/Controlli.h"

#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

namespace vornel {

QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, int x, int y,
                  int larghezza, int altezza) {
    // The parent owns the label. Twips become whole pixels by division by 15: a width of 3915
    // gives 261. With no width the height is ignored too, and the label is fitted once to its
    // present text and font, so a later change of either needs another adjustSize().
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QString::fromUtf8(nome));
    l->setTextFormat(Qt::PlainText);
    l->move(twips(x), twips(y));
    if (larghezza > 0) l->resize(twips(larghezza), twips(altezza));
    else l->adjustSize();
    return l;
}

QFont carattere(const QString& famiglia, double punti, bool grassetto) {
    QFont f(famiglia);
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

void inGrassetto(QWidget* c) {
    QFont f = c->font();
    f.setBold(true);
    c->setFont(f);
}

void coloraSfondo(QWidget* w, const QColor& colore) {
    QPalette colori = w->palette();
    // The role is asked of the widget, since not every control paints its background with the same
    // one. Without the auto-fill below, a child widget would let its parent show through.
    colori.setColor(w->backgroundRole(), colore);
    w->setPalette(colori);
    w->setAutoFillBackground(true);
}

void adattaTesto(QWidget* c) {
    QFont carattere = c->font();
    // At most ten steps, from 98% to 80%, each measured again with the new font. The control must
    // already have its final width. Text that fits at once keeps its font; text still too wide at
    // 80% stays so.
    for (int percento = 98; percento >= 80 && c->sizeHint().width() > c->width(); percento -= 2) {
        carattere.setLetterSpacing(QFont::PercentageSpacing, percento);
        c->setFont(carattere);
    }
}

ElencoATendina::ElencoATendina(QWidget* genitore) : QComboBox(genitore) {
    // Before anything makes the list's window (a font change does), which takes its scroll bar
    // from this setting.
    setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    // Qt honours this limit only while the list is not shown as a menu-like popup, which the style
    // sheet above turns off.
    setMaxVisibleItems(16);
}

void PulsanteACapo::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionButton opzioni;
    initStyleOption(&opzioni);
    const QRect spazio = style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, this);
    // Only the style option's copy of the text is changed, so text() keeps its blank. "Salva con
    // nome" would break before "nome"; a caption without a blank, or with its only one in front,
    // stays on one line.
    const qsizetype blank = opzioni.text.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && fontMetrics().horizontalAdvance(opzioni.text) > spazio.width())
        opzioni.text[blank] = QLatin1Char('\n');
    pittore.drawControl(QStyle::CE_PushButton, opzioni);
}

CasellaSelezionata::CasellaSelezionata(int lunghezzaMassima, QWidget* genitore) : QLineEdit(genitore) {
    setMaxLength(lunghezzaMassima);
}

void CasellaSelezionata::riprendiFuoco() {
    setFocus();
    // Needed on its own: a box that already has the focus gets no focusInEvent() from setFocus().
    selectAll();
}

void CasellaSelezionata::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    selectAll();
    // Once more after the click that gave the focus has placed the text cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

}  // namespace vornel
