#pragma once

#include <QPixmap>
#include <QToolButton>

namespace vornel {

// A toolbar button with a key. Its pressed state is set by the program only: a click does
// not toggle it. It lies flat on its toolbar, raised under the mouse, and sunken on a darker
// face, its picture one pixel down and right, while pressed or held down.
class PulsanteChiave : public QToolButton {
    Q_OBJECT
public:
    PulsanteChiave(const QString& chiave, QWidget* parent) : QToolButton(parent), chiave_(chiave) {
        setCheckable(true);
        setObjectName(chiave);
        setAttribute(Qt::WA_Hover);
    }
    // A picture button of a toolbar at its place, with its tooltip; it never takes the focus.
    PulsanteChiave(const QString& chiave, QWidget* barra, const QRect& posto, const QPixmap& immagine,
                   const QString& suggerimento)
        : PulsanteChiave(chiave, barra) {
        setGeometry(posto);
        setIcon(immagine);
        setIconSize(immagine.size());
        setToolTip(suggerimento);
        setFocusPolicy(Qt::NoFocus);
    }
    const QString& chiave() const { return chiave_; }
    void premi(bool premuto) { setChecked(premuto); }
    bool premuto() const { return isChecked(); }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* e) override;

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
