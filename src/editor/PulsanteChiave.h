#pragma once

#include <QToolButton>

namespace vornel {

// A toolbar button with a key. Its pressed state is set by the program only: a click does
// not toggle it.
class PulsanteChiave : public QToolButton {
    Q_OBJECT
public:
    PulsanteChiave(const QString& chiave, int immagine, QWidget* parent)
        : QToolButton(parent), chiave_(chiave), immagine_(immagine) {
        setCheckable(true);
        setObjectName(chiave);
    }
    const QString& chiave() const { return chiave_; }
    int immagine() const { return immagine_; }
    void premi(bool premuto) { setChecked(premuto); }
    bool premuto() const { return isChecked(); }

protected:
    void nextCheckState() override {}

private:
    QString chiave_;
    int immagine_;
};

}  // namespace vornel
