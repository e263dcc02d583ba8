/*
 * Drives Qt's file dialog and message boxes through their child widgets, with mouse and key
 * events. The first three functions read the dialog; scegliFiltro and scriviNome act on it. Both
 * scriviNome and nelModale queue a zero-delay timer before a blocking call, so the callback runs
 * inside the nested event loop which that call starts.
 */
#include "DialogoReale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>

namespace vornel {

QComboBox* tipiFile(const QFileDialog& d) { return d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
QLineEdit* casellaNome(const QFileDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

QStringList elencati(const QFileDialog& d) {
    const auto* vista = d.findChild<QListView*>(QStringLiteral("listView"));
    const auto* modello = qobject_cast<const QFileSystemModel*>(vista->model());
    QStringList nomi;
    for (int i = 0; i < modello->rowCount(vista->rootIndex()); ++i) {
        const QModelIndex voce = modello->index(i, 0, vista->rootIndex());
        if (!modello->isDir(voce)) nomi << modello->fileName(voce);
    }
    nomi.sort();
    return nomi;
}

void scegliFiltro(const QFileDialog& d, int indice) {
    QComboBox* tipi = tipiFile(d);
    tipi->showPopup();
    QAbstractItemView* lista = tipi->view();
    // The popup must be on screen before the row's rectangle is asked for and clicked; QTRY_VERIFY
    // leaves the function on a timeout.
    QTRY_VERIFY(lista->isVisible());
    const QRect voce = lista->visualRect(lista->model()->index(indice, 0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, voce.center());
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(tipi->currentIndex(), indice);
}

QString scriviNome(const QFileDialog& d, const QString& nome, QMessageBox::StandardButton risposta) {
    QLineEdit* casella = casellaNome(d);
    // The name typed counts only while the box has the focus, as it has for the user.
    QWidget* finestra = casella->window();
    finestra->activateWindow();
    if (!QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; })) {
        QTest::qFail("the file dialog is not active", __FILE__, __LINE__);
        return {};
    }
    casella->setFocus();
    casella->selectAll();
    QTest::keyClicks(casella, nome);
    // Context object for the timer: when no question appears, its destruction on return cancels a
    // callback still pending, which would otherwise write to a dead `domanda`.
    QObject attesa;
    QString domanda;
    QTimer::singleShot(0, &attesa, [&domanda, risposta] {
        // Without a question the active modal widget may be the file dialog itself; the cast then
        // fails and `domanda` stays empty.
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            domanda = m->text();
            if (risposta == QMessageBox::NoButton) m->reject();
            else m->button(risposta)->click();
        }
    });
    QTest::keyClick(casella, Qt::Key_Return);
    if (risposta == QMessageBox::NoButton && !domanda.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + domanda), __FILE__, __LINE__);
    return domanda;
}

void nelModale(const std::function<bool(QWidget*)>& azione) {
    // `azione` is captured by copy because this function returns before the timer fires. It may
    // receive null when nothing modal is open.
    QTimer::singleShot(0, [azione] {
        QWidget* modale = QApplication::activeModalWidget();
        if (azione(modale)) return;
        QTest::qFail(qPrintable(QStringLiteral("unexpected window: ") +
                                (modale ? modale->metaObject()->className() : "none")),
                     __FILE__, __LINE__);
        if (modale) modale->hide();  // ends its exec(), whatever its buttons
    });
}

}  // namespace vornel
