#include "ScriptedPlatform.h"

#include "platform/QtPlatform.h"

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
    if (onMessage) onMessage(messages.last());
    if (answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: ") + text), __FILE__,
                     __LINE__);
        return defaultButton;
    }
    return answers.dequeue();
}

Platform::FileResult ScriptedPlatform::fileDialog(const FileRequest& request) {
    fileRequests.append(request);
    if (onFileDialog) onFileDialog(request);
    if (fileResults.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: ") + request.title),
                     __FILE__, __LINE__);
        return FileResult{};
    }
    return fileResults.dequeue();
}

void ScriptedPlatform::showModal(QDialog& dialog) {
    if (modalActions.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: ") + dialog.objectName()),
                     __FILE__, __LINE__);
        return;
    }
    dialog.show();
    modalActions.dequeue()(dialog);
    dialog.hide();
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
