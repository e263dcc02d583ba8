#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vornel;

class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    // The filters find the game's files in any letter case. The dialog splits an entry's patterns
    // at blanks, as the matching below does.
    void filtriInOgniMaiuscola_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QList<QStringList>>("trovati");  // per entry
        QTest::newRow("livelli") << "Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??"
                                 << QList<QStringList>{{"LEVELS.DAT", "levels.dat"},
                                                       {"LEVELS.DAT", "Levels.D05", "levels.dat"}};
        QTest::newRow("demo") << "Demo di SPFix|DEMO?.D??;*.SP"
                              << QList<QStringList>{{"DEMO1.D01", "X.SP", "demo2.d02"}};
    }
    void filtriInOgniMaiuscola() {
        QFETCH(QString, filtro);
        QFETCH(QList<QStringList>, trovati);
        const QStringList filtri = QtPlatform::qtFilters(filtro);
        QCOMPARE(filtri.size(), trovati.size());
        QVERIFY(filtri[0].startsWith(filtro.section(QLatin1Char('|'), 0, 0) + QStringLiteral(" (")));
        QTemporaryDir cartella;
        for (const char* nome : {"LEVELS.DAT", "levels.dat", "Levels.D05", "LEVELS.D7", "altro.dat", "DEMO1.D01",
                                 "demo2.d02", "X.SP", "DEMO12.D01"}) {
            QFile f(cartella.filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (int i = 0; i < filtri.size(); ++i) {
            const QString modelli = filtri[i].section(QLatin1Char('('), 1).chopped(1);
            QDir d(cartella.path());
            d.setNameFilters(modelli.split(QLatin1Char(' '), Qt::SkipEmptyParts));
            d.setFilter(QDir::Files | QDir::CaseSensitive);
            QStringList l = d.entryList();
            l.sort();
            QCOMPARE(l, trovati[i]);
        }
    }

    // A message shows its text as it is: a path through a folder named like markup is not
    // taken for rich text.
    void messaggioInTestoSemplice_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("mostrato");
        QTest::newRow("grassetto") << "File /a/<b>x</b>/LEVELS.DAT Corrotto."
                                   << "File /a/<b>x</b>/LEVELS.DAT Corrotto.";
        QTest::newRow("entità e a capo") << "Impossibile Aprire il File /&amp;<i>y</i>/LEVELS.D01:\r\rNo"
                                         << "Impossibile Aprire il File /&amp;<i>y</i>/LEVELS.D01:\n\nNo";
    }
    void messaggioInTestoSemplice() {
        QFETCH(QString, testo);
        QFETCH(QString, mostrato);
        // Read while the box is open, compared once it has closed.
        bool trovato = false;
        Qt::TextFormat formato = Qt::AutoText, formatoEtichetta = Qt::AutoText;
        QString testoEtichetta;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                trovato = true;
                formato = box->textFormat();
                if (auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    formatoEtichetta = etichetta->textFormat();
                    testoEtichetta = etichetta->text();
                }
                box->button(QMessageBox::Ok)->click();
            }
        });
        QtPlatform piattaforma;
        QCOMPARE(piattaforma.messageBox(testo, QStringLiteral("Errore!"), Platform::Buttons::Ok,
                                        Platform::Icon::Exclamation, Platform::Answer::Ok),
                 Platform::Answer::Ok);
        QVERIFY(trovato);
        QCOMPARE(formato, Qt::PlainText);
        QCOMPARE(formatoEtichetta, Qt::PlainText);  // the label paints the text
        QCOMPARE(testoEtichetta, mostrato);
    }
};

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
