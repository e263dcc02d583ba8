#include "platform/QtPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vornel;

class TestQtPlatform : public QObject {
    Q_OBJECT
private slots:
    // The filters find the game's files in any letter case.
    void filtriInOgniMaiuscola() {
        const QStringList filtri =
            QtPlatform::qtFilters(QStringLiteral("Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??"));
        QCOMPARE(filtri.size(), 2);
        QVERIFY(filtri[0].startsWith(QStringLiteral("Livelli di Supaplex (")));
        QTemporaryDir cartella;
        for (const char* nome : {"LEVELS.DAT", "levels.dat", "Levels.D05", "LEVELS.D7", "altro.dat"}) {
            QFile f(cartella.filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto trovati = [&](const QString& filtro) {
            const QString modello = filtro.section(QLatin1Char('('), 1).chopped(1);
            QDir d(cartella.path(), modello, QDir::Name, QDir::Files | QDir::CaseSensitive);
            QStringList l = d.entryList();
            l.sort();
            return l;
        };
        QCOMPARE(trovati(filtri[0]), (QStringList{"LEVELS.DAT", "levels.dat"}));
        QCOMPARE(trovati(filtri[1]), (QStringList{"LEVELS.DAT", "Levels.D05", "levels.dat"}));
    }
};

QTEST_GUILESS_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
