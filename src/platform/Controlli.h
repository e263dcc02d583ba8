#pragma once

#include <QLineEdit>

class QGroupBox;
class QLabel;
class QPushButton;

// The controls of the program's dialogs, placed in twips inside their parent.
namespace vornel {

void postoTwips(QWidget* controllo, int x, int y, int larghezza, int altezza);
// A label sized to its text.
QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, int x, int y);
QPushButton* pulsante(QWidget* genitore, const char* nome, const QString& testo, int x, int y,
                      int larghezza, int altezza);
QGroupBox* cornice(QWidget* genitore, const char* nome, const QString& titolo, int x, int y,
                   int larghezza, int altezza);

// A text box whose whole text is selected whenever it gets the focus.
class CasellaSelezionata : public QLineEdit {
    Q_OBJECT
public:
    CasellaSelezionata(QWidget* genitore, const char* nome, int lunghezzaMassima);
    void riprendiFuoco();  // the focus back into the box, its whole text selected

protected:
    void focusInEvent(QFocusEvent* e) override;
};

}  // namespace vornel
