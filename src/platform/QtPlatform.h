#pragma once

#include "platform/Platform.h"

#include <QMessageBox>


namespace vornel {

// The platform on Qt: message boxes, file dialogs, the clock, processes, the printer.
class QtPlatform final : public Platform {
public:
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override;
    FileResult fileDialog(const FileRequest& request) override;
    void showModal(QDialog& dialog) override;
    void beep() override;
    double secondsSinceMidnight() override;
    bool changeFolder(const QString& folder) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& folder) override;
    bool print(const QImage& image, const QString& title) override;

    // The box's button for an answer.
    static QMessageBox::StandardButton pulsante(Answer a);
};

}  // namespace vornel
