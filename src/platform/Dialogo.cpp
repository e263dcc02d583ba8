/*
 * Gives the program's dialogs a fixed size, a place relative to the main window and an activation
 * hook, and routes Esc to the cancel button.
 */
#include "platform/Dialogo.h"

#include "platform/Twips.h"

#include <QPushButton>
#include <QShowEvent>

namespace vornel {

Dialogo::Dialogo(QWidget* genitore, const QString& nome, const QString& titolo, int larghezzaTwips,
                 int altezzaTwips)
    : QDialog(genitore, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(nome);
    setWindowTitle(titolo);
    setFixedSize(twips(larghezzaTwips), twips(altezzaTwips));
}

void Dialogo::posiziona(const QWidget& principale, int dxTwips, int dyTwips) {
    move(principale.pos() + QPoint(twips(dxTwips), twips(dyTwips)));
}

void Dialogo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and do not count as activation.
    if (!e->spontaneous()) Form_Activate();
}

void Dialogo::reject() {
    // QDialog::reject() is not called, so closing is left to the button's click; without a button
    // Esc does nothing.
    if (annulla) annulla->click();
}

}  // namespace vornel
