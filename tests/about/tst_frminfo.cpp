/*
 * Drives the about box through the main window that Banco starts, and checks its contents, its
 * logo animation and the ways of closing it. The checks that need the box open run in a callback,
 * handed over before the box opens or together with the shortcut that opens it. The callback steps
 * the timer handler by hand and clicks to close; the caller then checks that the toolbar button is
 * released.
 */
#include "Banco.h"
#include "about/frmInfo.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace vornel;

class TestFrmInfo : public QObject {
    Q_OBJECT
private slots:
    // Shift+F1, the animation, and a click on one of its parts, through the window system.
    void clicChiude_data() {
        QTest::addColumn<QString>("parte");  // empty: the box's own background
        QTest::newRow("sfondo") << "";
        QTest::newRow("icona") << "picIcon";
        QTest::newRow("nome") << "lblProgramName";
        QTest::newRow("riquadro") << "fraProgram";
        QTest::newRow("versione") << "lblVersion";
        QTest::newRow("riga") << "fraDivide";
    }
    void clicChiude() {
        QFETCH(QString, parte);
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        b.conDialogo<frmInfo>(QKeySequence(Qt::SHIFT | Qt::Key_F1), [&](frmInfo& d) {
            QCOMPARE(d.objectName(), QStringLiteral("frmInfo"));
            QCOMPARE(d.windowTitle(), QStringLiteral("Informazioni su Vornel"));
            QCOMPARE(d.pos(), f->pos() + QPoint(449, 167));
            QCOMPARE(d.lblVersion->text(), QStringLiteral("Versione 0.6 per Sistemi Linux"));
            QVERIFY(f->pulsanteComando("Info")->premuto());
            QVERIFY(d.tmrAnimazione->isActive());
            QCOMPARE(d.tmrAnimazione->interval(), 56);
            QVERIFY(mostraLogo(d.picIcon, 1));
            QList<bool> immagini;
            // Image 1 is already showing, so seven ticks must give 2, 3, 4, 3, 2, 1, 2: the logo
            // runs up to 4, back down to 1 and turns again.
            for (int n : {2, 3, 4, 3, 2, 1, 2}) {
                d.tmrAnimazione_Timer();
                immagini << mostraLogo(d.picIcon, n);
            }
            QCOMPARE(immagini, QList<bool>(7, true));
            QWidget* w = parte.isEmpty() ? &d : d.findChild<QWidget*>(parte);
            QVERIFY(w);
            const QPoint punto = parte.isEmpty() ? QPoint(d.width() - 4, 4) : w->mapTo(&d, w->rect().center());
            // With no part named, the point must lie outside the child widgets, where childAt()
            // gives null; otherwise the click would not test the background.
            QVERIFY(d.childAt(punto) == (parte.isEmpty() ? nullptr : w));
            QTest::mouseClick(d.windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
            QVERIFY(!d.isVisible());
            QVERIFY(!d.tmrAnimazione->isActive());
        });
        QVERIFY(!f->pulsanteComando("Info")->premuto());
    }

    // Opened twice from the toolbar, the box starts at image 1 both times.
    void riapreDallImmagine1() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        QList<int> contatori;
        for (int volta = 0; volta < 2; ++volta) {
            // Queued first, because the click below opens the box.
            b.piattaforma.inDialog<frmInfo>([&](frmInfo& d) {
                QVERIFY(f->pulsanteComando("Info")->premuto());
                QVERIFY(mostraLogo(d.picIcon, 1));
                contatori << b.stato.FotogrammaAnimazione;
                d.tmrAnimazione_Timer();
                d.tmrAnimazione_Timer();
                QVERIFY(mostraLogo(d.picIcon, 3));
                QTest::mouseClick(d.picIcon, Qt::LeftButton);
                QVERIFY(!d.isVisible());
            });
            QTest::mouseClick(f->pulsanteComando("Info"), Qt::LeftButton);
            QVERIFY(!f->pulsanteComando("Info")->premuto());
        }
        QCOMPARE(contatori, (QList<int>{0, 0}));
        // Two ticks leave the counter at 2 after the second closing, so the 0 read at both
        // openings must come from a reset on opening, not on closing.
        QCOMPARE(b.stato.FotogrammaAnimazione, 2);
        QVERIFY(b.piattaforma.modalActions.isEmpty());
    }
};

QTEST_MAIN(TestFrmInfo)
#include "tst_frminfo.moc"
