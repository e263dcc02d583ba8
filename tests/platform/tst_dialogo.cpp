/*
 * Runs the base dialog through a small subclass that can carry a cancel button and that counts
 * cancels and activations. Each test builds its own dialogs, so no count carries over to the next.
 */
#include "platform/Dialogo.h"

#include <QPushButton>
#include <QTest>

using namespace vornel;

namespace {

class Prova : public Dialogo {
public:
    // Sizes are in fifteenths of a pixel: 5985 / 15 = 399 wide, 1050 / 15 = 70 high.
    explicit Prova(bool conAnnulla) : Dialogo(nullptr, QStringLiteral("frmProva"), QStringLiteral("Prova"), 5985, 1050) {
        if (conAnnulla) {
            pulsante = new QPushButton(QStringLiteral("Annulla"), this);
            connect(pulsante, &QPushButton::clicked, this, [this] {
                ++annullati;
                hide();
            });
            // Without this call the dialog has no button for Esc to press.
            impostaAnnulla(pulsante);
        }
    }
    QPushButton* pulsante = nullptr;
    int annullati = 0, attivazioni = 0;

protected:
    void Form_Activate() override { ++attivazioni; }
};

}  // namespace

class TestDialogo : public QObject {
    Q_OBJECT
private slots:
    void aspettoEPosto() {
        Prova d(false);
        QCOMPARE(d.size(), QSize(399, 70));
        QVERIFY(d.windowFlags() & Qt::Tool);  // no task-bar entry
        QVERIFY(!(d.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QWidget principale;
        principale.move(100, 50);
        // The offset uses the same unit: 3420 / 15 = 228 and 6480 / 15 = 432, added to the other
        // window's position.
        d.posiziona(principale, 3420, 6480);
        QCOMPARE(d.pos(), QPoint(100 + 228, 50 + 432));
    }

    void escPremeAnnullaSoloSeCe() {
        Prova senza(false);
        senza.show();
        QTest::keyClick(&senza, Qt::Key_Escape);
        QVERIFY(senza.isVisible());  // no cancel button: Esc does nothing
        Prova con(true);
        con.show();
        QTest::keyClick(&con, Qt::Key_Escape);
        QCOMPARE(con.annullati, 1);
        QVERIFY(!con.isVisible());
    }

    void attivazioneAdOgniApertura() {
        Prova d(true);
        d.show();
        d.hide();
        d.show();
        // Counted per showing: a handler run only once per dialog would give 1.
        QCOMPARE(d.attivazioni, 2);
    }
};

QTEST_MAIN(TestDialogo)
#include "tst_dialogo.moc"
