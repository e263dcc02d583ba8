#include "app/Lingua.h"
#include "platform/Controlli.h"

#include <QApplication>
#include <QTest>

using namespace vornel;

namespace {

QImage aspetto(QPushButton& b) {
    b.resize(81, 33);  // the replace dialog's "Seleziona Tutto" button
    return b.grab().toImage();
}

}  // namespace

class TestControlli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { impostaLinguaECaratteri(*qApp); }

    // A caption too wide for one line is drawn on two, broken at its last blank; one that fits
    // stays on one line. The text itself never changes.
    void pulsanteACapo() {
        PulsanteACapo lungo(QStringLiteral("DE seleziona Tutto"), nullptr);
        QPushButton aCapo(QStringLiteral("DE seleziona\nTutto"));
        QPushButton suUnaRiga(QStringLiteral("DE seleziona Tutto"));
        QVERIFY(lungo.fontMetrics().horizontalAdvance(lungo.text()) > 81);
        QCOMPARE(aspetto(lungo), aspetto(aCapo));
        QVERIFY(aspetto(lungo) != aspetto(suUnaRiga));
        QCOMPARE(lungo.text(), QStringLiteral("DE seleziona Tutto"));

        PulsanteACapo corto(QStringLiteral("OK Tutto"), nullptr);
        QPushButton normale(QStringLiteral("OK Tutto"));
        QCOMPARE(aspetto(corto), aspetto(normale));
    }
};

QTEST_MAIN(TestControlli)
#include "tst_controlli.moc"
