#pragma once

#include <QDialog>

class QPushButton;

namespace vornel {

// What every dialog of the program shares: a fixed tool window with its caption, no close,
// minimise or maximise button and no task-bar entry, its client area sized in twips. It closes
// only through its own buttons: Esc presses the cancel button, where the dialog has one.
class Dialogo : public QDialog {
    Q_OBJECT
public:
    Dialogo(QWidget* genitore, const QString& nome, const QString& titolo, int larghezzaTwips,
            int altezzaTwips);

    // Puts the dialog's top-left corner at an offset in twips from the main window's.
    void posiziona(const QWidget& principale, int dxTwips, int dyTwips);

protected:
    // Runs each time the dialog is shown (the dialog's Activate).
    virtual void Form_Activate() {}
    void impostaAnnulla(QPushButton* pulsante) { annulla = pulsante; }

    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QPushButton* annulla = nullptr;
};

}  // namespace vornel
