#pragma once

#include "platform/Twips.h"

#include <QColor>
#include <QFont>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <utility>

class QLabel;

// The controls of the program's windows, named and placed in twips inside their parent.
namespace vornel {

// A control made with its own arguments, named, and placed in twips inside its parent.
template <class C, class... Argomenti>
C* controllo(QWidget* genitore, const char* nome, int x, int y, int larghezza, int altezza,
             Argomenti&&... argomenti) {
    auto* c = new C(std::forward<Argomenti>(argomenti)..., genitore);
    c->setObjectName(QString::fromUtf8(nome));
    c->setGeometry(twips(x), twips(y), twips(larghezza), twips(altezza));
    return c;
}

// A label at (x, y), sized to its text unless a size is given. Its text is plain: a level title
// that looks like markup, or holds "&", shows as it stands.
QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, int x, int y,
                  int larghezza = 0, int altezza = 0);

// A font of the windows' design by its family and size; "Courier New" and "Times New Roman"
// resolve to the Liberation fonts.
QFont carattere(const QString& famiglia, double punti, bool grassetto = false);
// A control's own font, in bold.
void inGrassetto(QWidget* c);

// The background of the options dialog, the About box and the print sheet.
inline const QColor ColorePannello(140, 195, 189);
void coloraSfondo(QWidget* w, const QColor& colore = ColorePannello);

// Narrows a control's letters until its text fits its width: the windows' font is a little
// wider than the one the sizes were made for.
void adattaTesto(QWidget* c);

// A drop-down list: a window of up to 16 entries below the box, with a scroll bar.
class ElencoATendina : public QComboBox {
    Q_OBJECT
public:
    explicit ElencoATendina(QWidget* genitore);
};

// A push button whose caption goes onto two lines, at its last blank, where one line does not
// fit; its text stays the caption as it is.
class PulsanteACapo : public QPushButton {
    Q_OBJECT
public:
    PulsanteACapo(const QString& testo, QWidget* genitore) : QPushButton(testo, genitore) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A text box whose whole text is selected whenever it gets the focus.
class CasellaSelezionata : public QLineEdit {
    Q_OBJECT
public:
    explicit CasellaSelezionata(QWidget* genitore) : QLineEdit(genitore) {}
    CasellaSelezionata(int lunghezzaMassima, QWidget* genitore);
    void riprendiFuoco();  // the focus back into the box, its whole text selected

protected:
    void focusInEvent(QFocusEvent* e) override;
};

}  // namespace vornel
