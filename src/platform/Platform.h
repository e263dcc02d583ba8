#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QDialog;

namespace vornel {

// What the program needs of the platform below its windows. Texts use '\r' to join lines.
class Platform {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { Critical, Exclamation, Question, Information };
    enum class Answer { Ok, Cancel, Yes, No };

    struct FileRequest {
        bool save = false;
        QString title;
        QString fileName;    // initial file name or pattern
        QString filter;      // "text|pattern|text|pattern"
        int filterIndex = 1; // 1-based selected entry
        bool mustExist = false;         // open: the folder and the file must exist
        bool confirmOverwrite = false;  // save: ask before replacing a file
    };
    struct FileResult {
        bool cancelled = true;
        QString path;
        int filterIndex = 1;  // the entry selected when the dialog closed
    };

    virtual ~Platform() = default;

    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                              Answer defaultButton) = 0;
    virtual FileResult fileDialog(const FileRequest& request) = 0;
    // Shows one of the program's dialogs modally and returns when it is hidden again.
    virtual void showModal(QDialog& dialog) = 0;
    virtual void beep() = 0;
    virtual double secondsSinceMidnight() = 0;
    virtual bool changeFolder(const QString& folder) = 0;
    // Starts a program in a folder, not waited for.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& folder) = 0;
    // Prints the image on the default printer as one job titled `title`; false when there is
    // no printer ready or the job is refused.
    virtual bool print(const QImage& image, const QString& title) = 0;
};

}  // namespace vornel
