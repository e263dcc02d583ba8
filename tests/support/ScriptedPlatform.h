#pragma once

#include "platform/Platform.h"

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QQueue>
#include <QTest>

#include <functional>

namespace vornel {

// A platform for tests: answers message boxes and file dialogs from queues the test fills,
// records every call, and fails the running test on a call nobody expected.
class ScriptedPlatform final : public Platform {
public:
    struct Message {
        QString text, title;
        Buttons buttons;
        Icon icon;
        Answer defaultButton;
        bool operator==(const Message&) const = default;
    };
    struct Start {
        QString program;
        QStringList arguments;
        QString folder;
    };

    QList<Message> messages;
    QQueue<Answer> answers;
    std::function<void(const Message&)> onMessage;  // runs while a message box is open
    QList<FileRequest> fileRequests;
    QQueue<FileResult> fileResults;
    std::function<void(const FileRequest&)> onFileDialog;  // runs while a file dialog is open
    QQueue<std::function<void(QDialog&)>> modalActions;  // each acts inside a dialog and hides it
    int beeps = 0;
    double clock = 0.0;
    QStringList folders;
    bool changeFolderResult = true;
    QList<Start> starts;
    bool startResult = true;
    bool realStart = false;  // also change the folder and start the program for real
    QList<QImage> printed;
    QStringList printTitles;  // the job title of each print
    bool printResult = true;
    bool realPrint = false;  // print through QtPlatform on the system's default printer instead
    // Qt's own message boxes, file dialogs and modal dialogs instead, through QtPlatform: each
    // box is answered from `answers` with its button, each file dialog runs the next of
    // `fileSteps` (and is cancelled when they leave it open), each modal dialog the next of
    // `modalActions` inside its exec().
    bool realDialogs = false;
    QQueue<std::function<void(QFileDialog&)>> fileSteps;
    QList<QWidget*> parents;  // with realDialogs: the parent of each box and file dialog, in order

    void answer(Answer a) { answers.enqueue(a); }
    void chooseFile(const QString& path, int filterIndex = 1) {
        fileResults.enqueue(FileResult{false, path, filterIndex});
    }
    void cancelFile(int filterIndex = 1) { fileResults.enqueue(FileResult{true, {}, filterIndex}); }
    // Queues an action for the next dialog shown, which must be of class D.
    template <class D> void inDialog(const std::function<void(D&)>& action) {
        modalActions.enqueue([action](QDialog& d) {
            auto* dialog = qobject_cast<D*>(&d);
            QVERIFY2(dialog, qPrintable(QStringLiteral("unexpected dialog: ") + d.objectName()));
            action(*dialog);
        });
    }
    // The texts of the message boxes shown so far.
    QStringList texts() const;

    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override;
    FileResult fileDialog(const FileRequest& request) override;
    void showModal(QDialog& dialog) override;
    void beep() override { ++beeps; }
    double secondsSinceMidnight() override { return clock; }
    bool changeFolder(const QString& folder) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& folder) override;
    bool print(const QImage& image, const QString& title) override;
};

}  // namespace vornel
