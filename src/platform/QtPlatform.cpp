/*
 * Carries out the program's requests to the desktop through Qt and translates both ways between
 * the platform's own enums and structs and Qt's. Message boxes and file dialogs take their parent
 * from one shared lookup, and run modally until the user answers. Programs are started detached,
 * by a route that depends on the kind of executable, and printing is passed on under a wait
 * cursor. The class holds no state of its own between calls.
 */
#include "platform/QtPlatform.h"

#include "platform/AvvioProgramma.h"
#include "platform/DialogoFile.h"
#include "platform/StampaCups.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTime>

namespace vornel {

namespace {

// "text|pattern|..." as Qt name filters "text (pattern pattern)": the patterns of one entry,
// separated by ";", become Qt's blank-separated ones.
QStringList qtFilters(const QString& filter) {
    // "Testi|*.txt;*.doc|Tutti|*.*" gives "Testi (*.txt *.doc)" and "Tutti (*.*)". A last text
    // without its pattern is dropped, and an empty filter gives an empty list.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") +
                   QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return out;
}

// The window a box or a file dialog belongs to: the program's modal dialog that is open, else the
// main window. The active window will not do: right after a modal box has closed there is none.
QWidget* finestraDiRiferimento() {
    if (QWidget* modale = QApplication::activeModalWidget()) return modale;
    const QWidgetList finestre = QApplication::topLevelWidgets();
    for (QWidget* w : finestre)
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    // With a null parent the box or dialog is a window of its own.
    return nullptr;
}

}  // namespace

QMessageBox::StandardButton QtPlatform::pulsante(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    // Reached only by a value outside the enum.
    return QMessageBox::Ok;
}

Platform::Answer QtPlatform::messageBox(const QString& text, const QString& title,
                                        Buttons buttons, Icon icon, Answer defaultButton) {
    QMessageBox box(finestraDiRiferimento());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);  // paths and record texts are shown as they are, never as markup
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (icon) {
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Must follow setStandardButtons: Qt ignores a default button that the box does not hold yet.
    box.setDefaultButton(pulsante(defaultButton));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    // Cancel lands here, as would any result not listed above. A Yes/No box has no Cancel to
    // report, so it answers No.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

Platform::FileResult QtPlatform::fileDialog(const FileRequest& request) {
    DialogoFile dialog(finestraDiRiferimento(), request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs and opening allows unless
    // mustExist is set.
    dialog.setFileMode(request.save || !request.mustExist ? QFileDialog::AnyFile
                                                          : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    const QStringList filters = qtFilters(request.filter);
    dialog.setNameFilters(filters);
    // The request counts entries from 1, the list from 0: index 2 selects filters[1]. An index out
    // of range leaves the dialog's own selection.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    // Comes after the filters because selecting a filter resets the listing, which would undo a
    // pattern given as the name.
    if (!request.fileName.isEmpty()) dialog.impostaNome(request.fileName);
    FileResult result;
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Read after a cancel as well, so the caller learns of a changed filter either way.
    result.filterIndex = dialog.filtroScelto();
    // Without filter entries the dialog reports 0; the caller then gets back the index it passed.
    if (result.filterIndex < 1) result.filterIndex = request.filterIndex;
    if (accepted) {
        result.cancelled = false;
        result.path = dialog.selectedFiles().first();
    }
    return result;
}

void QtPlatform::showModal(QDialog& dialog) { dialog.exec(); }

void QtPlatform::beep() { QApplication::beep(); }

double QtPlatform::secondsSinceMidnight() {
    // Has millisecond resolution: 01:00:00.250 gives 3600.25. The value drops back to 0 at
    // midnight, so a difference taken across it is negative.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// The current folder belongs to the whole process: relative paths used afterwards, in any thread,
// resolve against it.
bool QtPlatform::changeFolder(const QString& folder) { return QDir::setCurrent(folder); }

bool QtPlatform::startProgram(const QString& program, const QStringList& arguments,
                              const QString& folder) {
    switch (tipoProgramma(program)) {
    case TipoProgramma::Nativo:
        return QProcess::startDetached(program, arguments, folder);
    case TipoProgramma::Dos: {
        const QString dosbox = QStandardPaths::findExecutable(QStringLiteral("dosbox"));
        // A DOSBox that is not on the search path and an empty result of avvioDosbox both end as
        // false, with nothing started.
        const auto avvio = dosbox.isEmpty() ? std::nullopt : avvioDosbox(dosbox, program, arguments, folder);
        if (!avvio) return false;
        // An object is needed here because the static startDetached used above cannot redirect
        // output.
        QProcess processo;  // DOSBox's own messages do not belong on the editor's terminal
        processo.setProgram(avvio->programma);
        processo.setArguments(avvio->argomenti);
        processo.setWorkingDirectory(folder);  // the folder DOSBox mounts
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
        return processo.startDetached();
    }
    case TipoProgramma::Nessuno:
        break;
    }
    return false;
}

// The wait cursor stays while the print service is asked, at most its time limit.
bool QtPlatform::print(const QImage& image, const QString& title) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each one set needs one restore; the guard does it after the
    // result is known, and also if the print throws.
    const auto ripristina = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return stampaImmagine(image, title);
}

}  // namespace vornel
