/*
 * Each call is recorded first, then answered from a queue or a preset result, or passed on to
 * QtPlatform when the matching real flag is set. Message boxes, file dialogs and modal dialogs
 * need an entry queued beforehand; an empty queue fails the test and returns at once instead of
 * blocking. For real dialogs the scripted step is scheduled before the call that blocks.
 */
#include "ScriptedPlatform.h"

#include "DialogoReale.h"
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include <QTest>

namespace vornel {

QStringList ScriptedPlatform::texts() const {
    QStringList out;
    for (const Message& m : messages) out << m.text;
    return out;
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, const QString& title,
                                              Buttons buttons, Icon icon, Answer defaultButton) {
    messages.append(Message{text, title, buttons, icon, defaultButton});
    // Runs before the queue is checked, so the callback can still add the answer for this very
    // box.
    if (onMessage) onMessage(messages.last());
    if (answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__,
                     __LINE__);
        return defaultButton;
    }
    const Answer risposta = answers.dequeue();
    if (!realDialogs) return risposta;
    // Must be queued ahead of the QtPlatform call below, which does not return until the box is
    // answered.
    nelModale<QMessageBox>([this, risposta](QMessageBox& box) {
        parents << box.parentWidget();
        box.button(QtPlatform::pulsante(risposta))->click();
    });
    return QtPlatform().messageBox(text, title, buttons, icon, defaultButton);
}

Platform::FileResult ScriptedPlatform::fileDialog(const FileRequest& request) {
    fileRequests.append(request);
    if (onFileDialog) onFileDialog(request);
    // The two modes use separate queues: with realDialogs set, entries in `fileResults` do not
    // count and an empty `fileSteps` fails the test.
    if (realDialogs ? fileSteps.isEmpty() : fileResults.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: ") + request.title),
                     __FILE__, __LINE__);
        return FileResult{};
    }
    if (!realDialogs) return fileResults.dequeue();
    nelModale<QFileDialog>([this, passi = fileSteps.dequeue()](QFileDialog& d) {
        parents << d.parentWidget();
        passi(d);
        // A step that already accepted or cancelled the dialog leaves it hidden, and its result
        // stands.
        if (d.isVisible()) d.reject();
    });
    return QtPlatform().fileDialog(request);
}

void ScriptedPlatform::showModal(QDialog& dialog) {
    if (modalActions.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + dialog.objectName()),
                     __FILE__, __LINE__);
        return;
    }
    auto azione = modalActions.dequeue();
    if (!realDialogs) {
        // show() does not block, so the action runs directly here, with no nested event loop.
        dialog.show();
        azione(dialog);
        dialog.hide();
        return;
    }
    // With the dialog as context, the timer is dropped if the dialog is destroyed first; hide()
    // then ends the modal loop.
    QTimer::singleShot(0, &dialog, [&dialog, azione] {
        azione(dialog);
        dialog.hide();
    });
    QtPlatform().showModal(dialog);
}

bool ScriptedPlatform::changeFolder(const QString& folder) {
    folders << folder;
    return realStart ? QtPlatform().changeFolder(folder) : changeFolderResult;
}

bool ScriptedPlatform::startProgram(const QString& program, const QStringList& arguments,
                                    const QString& folder) {
    starts.append(Start{program, arguments, folder});
    return realStart ? QtPlatform().startProgram(program, arguments, folder) : startResult;
}

bool ScriptedPlatform::print(const QImage& image, const QString& title) {
    printed.append(image);
    printTitles.append(title);
    return realPrint ? QtPlatform().print(image, title) : printResult;
}

}  // namespace vornel
