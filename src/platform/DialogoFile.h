#pragma once

#include <QFileDialog>

class QComboBox;
class QFileSystemModel;
class QLineEdit;

namespace vornel {

// Qt's own file dialog (not the system's), whose file name may be a pattern: a name holding "*"
// or "?" (several separated by ";") stands in the file-name box and sets the listing until a
// filter is picked; accepting with a pattern in the box (Enter, or OK where Qt enables it) lists
// by it instead of choosing it.
// The filters show their text alone; Qt's dialog matches them in any letter case.
class DialogoFile final : public QFileDialog {
public:
    DialogoFile(QWidget* genitore, const QString& titolo);

    // Shows the folder of `nome` and its file name in the file-name box; call it after the
    // filters are set. A relative name lies in the folder shown.
    void impostaNome(const QString& nome);
    // The selected filter entry, from 1; 0 without entries.
    int filtroScelto() const;

    void accept() override;

private:
    QLineEdit* casellaNome;
    QFileSystemModel* elenco;
    QComboBox* tipiFile;
};

}  // namespace vornel
