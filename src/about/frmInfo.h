#pragma once

#include "platform/Dialogo.h"

class QFrame;
class QGroupBox;
class QLabel;
class QTimer;

namespace vornel {

struct Stato;

// The About box: the animated logo, the program's name and version. A click anywhere on it
// closes it.
class frmInfo : public Dialogo {
    Q_OBJECT
public:
    frmInfo(Stato& stato, QWidget& principale);

    void tmrAnimazione_Timer();
    void Form_Click();  // of the box and of every element on it

    QLabel* picIcon = nullptr;
    QLabel* lblProgramName = nullptr;
    QGroupBox* fraProgram = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* fraDivide = nullptr;
    QTimer* tmrAnimazione = nullptr;

protected:
    void Form_Activate() override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    Stato& stato;
};

}  // namespace vornel
