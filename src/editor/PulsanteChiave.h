#pragma once

#include <QToolButton>

namespace vornel {

// A toolbar button with a key. Its pressed state is set by the program only: a click does
// not toggle it.
class PulsanteChiave : public QToolButton {
    Q_OBJECT
public:
    PulsanteChiave(const QString& chiave, QWidget* parent) : QToolButton(parent), chiave_(chiave) {
        setCheckable(true);
        setObjectName(chiave);
    }
    const QString& chiave() const { return chiave_; }
    void premi(bool premuto) { setChecked(premuto); }
    bool premuto() const { return isChecked(); }

protected:
    void nextCheckState() override {}

private:
    QString chiave_;
};

// Shows a toolbar button pressed for as long as it lives: a command's button while its dialog is open.
class PulsantePremuto {
public:
    explicit PulsantePremuto(PulsanteChiave* p) : pulsante(p) { pulsante->premi(true); }
    ~PulsantePremuto() { pulsante->premi(false); }
    PulsantePremuto(const PulsantePremuto&) = delete;
    PulsantePremuto& operator=(const PulsantePremuto&) = delete;

private:
    PulsanteChiave* pulsante;
};

}  // namespace vornel
