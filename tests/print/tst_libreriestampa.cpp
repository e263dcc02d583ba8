#include "Ambiente.h"
#include "Banco.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace vornel;

namespace {

// The print libraries among the files this process has mapped.
QStringList librerieDiStampa() {
    QFile mappe(QStringLiteral("/proc/self/maps"));
    if (!mappe.open(QIODevice::ReadOnly)) return {QStringLiteral("(/proc/self/maps unreadable)")};
    QStringList trovate;
    for (const QByteArray& riga : mappe.readAll().split('\n')) {
        const QString nome = QFileInfo(QString::fromLocal8Bit(riga.mid(riga.indexOf('/')))).fileName();
        if (riga.contains('/') && (nome.startsWith(QStringLiteral("libcups.so")) ||
                                   nome.startsWith(QStringLiteral("libQt6PrintSupport.so"))) &&
            !trovate.contains(nome))
            trovate << nome;
    }
    return trovate;
}

}  // namespace

class TestLibrerieStampa : public QObject {
    Q_OBJECT
private slots:
    // The started editor has no print library in memory: libcups comes with the first print, and
    // Qt's print support never.
    void soloAllaPrimaStampa() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        QCOMPARE(librerieDiStampa(), QStringList{});
        Ambiente ambiente;
        ambiente.imposta("CUPS_SERVER", "/nonexistent/vornel-cups.sock");  // no printer: the print fails
        b.piattaforma.realPrint = true;
        b.piattaforma.answer(Platform::Answer::Ok);
        b.piattaforma.answer(Platform::Answer::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(b.piattaforma.printed.size(), 1);
        QCOMPARE(librerieDiStampa(), QStringList{QStringLiteral("libcups.so.2")});
    }
};

QTEST_MAIN(TestLibrerieStampa)
#include "tst_libreriestampa.moc"
