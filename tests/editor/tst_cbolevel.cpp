/*
 * Starts the editor on level 050, opens the level combo box and measures the real popup window, so
 * it needs the widget application.
 */
#include "Banco.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>

using namespace vornel;

class TestCboLevel : public QObject {
    Q_OBJECT
private slots:
    // The level list drops down below its box as a window of 16 entries with a scroll bar.
    void tendinaDiSediciVoci() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "050");
        QVERIFY(f);
        QComboBox* c = f->cboLevel;
        c->showPopup();
        QAbstractItemView* vista = c->view();
        QWidget* tendina = vista->window();
        QVERIFY(tendina->isVisible());
        const QRect casella(c->mapToGlobal(QPoint(0, 0)), c->size());
        QVERIFY(tendina->y() >= casella.bottom());
        // Whole rows that fit in the view; integer division drops a leftover part of a row.
        QCOMPARE(vista->height() / vista->sizeHintForRow(0), 16);
        QVERIFY(vista->verticalScrollBar()->isVisible());
        // Rows count from 0, so level 050 is row 49.
        QCOMPARE(vista->currentIndex().row(), 49);
        c->hidePopup();
    }
};

QTEST_MAIN(TestCboLevel)
#include "tst_cbolevel.moc"
