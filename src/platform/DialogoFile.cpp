/*
 * Treats a name with wildcards as a listing filter and a plain one as a file to select. The same
 * step serves the caller's initial name and what the user types, since accepting with a pattern
 * goes back through it and leaves the dialog open.
 */
#include "platform/DialogoFile.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QLineEdit>

namespace vornel {

namespace {

bool eModello(const QString& nome) {
    return nome.contains(QLatin1Char('*')) || nome.contains(QLatin1Char('?'));
}

}  // namespace

DialogoFile::DialogoFile(QWidget* genitore, const QString& titolo) : QFileDialog(genitore, titolo) {
    // The lookups below need Qt's own child widgets, which a native dialog would not supply.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    // Qt's dialog offers no call for a listing apart from its filters: reach its own parts.
    casellaNome = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    elenco = findChild<QFileSystemModel*>();
    tipiFile = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    Q_ASSERT(casellaNome && elenco && tipiFile);
}

void DialogoFile::impostaNome(const QString& nome) {
    const QFileInfo file(directory(), nome);
    setDirectory(file.absolutePath());
    if (!eModello(file.fileName())) {
        selectFile(file.fileName());
        return;
    }
    casellaNome->setText(file.fileName());
    // "*.txt;*.dat" becomes two filters; empty pieces, as after a trailing ";", are dropped.
    elenco->setNameFilters(file.fileName().split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

int DialogoFile::filtroScelto() const { return tipiFile->currentIndex() + 1; }

void DialogoFile::accept() {
    const QString testo = casellaNome->text();
    if (eModello(QFileInfo(testo).fileName())) impostaNome(testo);
    else QFileDialog::accept();
}

}  // namespace vornel
