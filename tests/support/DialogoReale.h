#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QFileDialog;
class QLineEdit;
class QWidget;

namespace vornel {

// Steps inside Qt's own file dialog and message boxes, as the user takes them.

QComboBox* tipiFile(const QFileDialog& d);
// The files the dialog lists in the folder it shows, sorted. The listing fills in after the
// dialog shows: a name typed before it has may be replaced by the file it selects.
QStringList elencati(const QFileDialog& d);
QLineEdit* casellaNome(const QFileDialog& d);

// Picks filter entry `indice` (from 0) with the mouse in the dropped-down list of file types.
void scegliFiltro(const QFileDialog& d, int indice);

// Types `nome` over the file-name box's text and presses Enter. A question the dialog asks then
// (Qt's own, before it replaces a file) is answered with `risposta` and its text returned; with
// QMessageBox::NoButton it is closed and fails the test.
QString scriviNome(const QFileDialog& d, const QString& nome,
                   QMessageBox::StandardButton risposta = QMessageBox::NoButton);

// Runs `azione` on the modal widget once the event loop that shows it runs; `azione` returns
// whether it took it. One it did not take is hidden and fails the test, so that nothing waits
// for an answer that never comes.
void nelModale(const std::function<bool(QWidget*)>& azione);

// The same for a modal widget that must be of class W.
template <class W> void nelModale(std::function<void(W&)> azione) {
    nelModale([azione](QWidget* w) {
        auto* modale = qobject_cast<W*>(w);
        if (modale) azione(*modale);
        return modale != nullptr;
    });
}

}  // namespace vornel
