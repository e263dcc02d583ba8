#include "FileDiProva.h"
#include "levels/Demo.h"
#include "levels/FileLivelli.h"
#include "platform/QtPlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace vornel;

namespace {

// The game's files in assorted capitals, beside names that the patterns below must leave out.
const QStringList FileCartella = {"DEMO3.B05", "DEMO0.BIN", "DEMO1.D05", "DEMO12.D01", "x.sp", "DEMOS/X.SP",
                                  "LEVELS.DAT", "levels.dat", "Levels.D05", "levels.d05", "LEVELS.D7",
                                  "altro.dat", "SUPA.EXE", "spfix63.exe", "gioco.exe"};

QStringList ordinati(QStringList nomi) {
    nomi.sort();
    return nomi;
}

// The files the dialog lists in the folder it shows.
QStringList elencati(const QFileDialog& d) {
    const auto* vista = d.findChild<QListView*>(QStringLiteral("listView"));
    const auto* modello = qobject_cast<const QFileSystemModel*>(vista->model());
    QStringList nomi;
    for (int i = 0; i < modello->rowCount(vista->rootIndex()); ++i) {
        const QModelIndex voce = modello->index(i, 0, vista->rootIndex());
        if (!modello->isDir(voce)) nomi << modello->fileName(voce);
    }
    return ordinati(nomi);
}

QComboBox* tipiFile(const QFileDialog& d) { return d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
QLineEdit* casellaNome(const QFileDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Picks filter entry `indice` (from 0) with the mouse in the dropped-down list of file types.
void scegliFiltro(const QFileDialog& d, int indice) {
    QComboBox* tipi = tipiFile(d);
    tipi->showPopup();
    QAbstractItemView* lista = tipi->view();
    QTRY_VERIFY(lista->isVisible());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(indice, 0)).center());
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(tipi->currentIndex(), indice);
}

// Types `nome` over the file-name box's text and presses Enter. A message box that this shows is
// closed and fails the test.
void scriviNome(const QFileDialog& d, const QString& nome) {
    QLineEdit* casella = casellaNome(d);
    casella->setFocus();
    casella->selectAll();
    QTest::keyClicks(casella, nome);
    QObject attesa;
    QString avviso;
    QTimer::singleShot(0, &attesa, [&avviso] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            avviso = m->text();
            m->reject();
        }
    });
    QTest::keyClick(casella, Qt::Key_Return);
    QVERIFY2(avviso.isEmpty(), qPrintable(avviso));
}

// Shows the real file dialog for `richiesta` and runs `passi` inside it; the dialog is cancelled
// when the steps leave it open, also after a failed check.
Platform::FileResult conDialogo(const Platform::FileRequest& richiesta, const std::function<void(QFileDialog&)>& passi) {
    bool mostrato = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            mostrato = true;
            passi(*d);
            if (d->isVisible()) d->reject();
        }
    });
    const Platform::FileResult esito = QtPlatform().fileDialog(richiesta);
    if (!mostrato) QTest::qFail("no file dialog was shown", __FILE__, __LINE__);
    return esito;
}

Platform::FileRequest richiesta(bool salva, const QString& nome, const QString& filtro, int indice) {
    Platform::FileRequest r;
    r.save = salva;
    r.title = QStringLiteral("Vornel - Prova");
    r.fileName = nome;
    r.filter = filtro;
    r.filterIndex = indice;
    r.mustExist = !salva;
    return r;
}

}  // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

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

    void initTestCase() {
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("DEMOS")));
        for (const QString& nome : FileCartella) scrivi(cartella.filePath(nome), {});
    }

    // The program's own requests: what the dialog lists when it opens (an initial pattern before
    // the selected filter) and after each filter is picked, in any letter case.
    void elencoPerRichiesta_data() {
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("casella");  // the file-name box at first
        QTest::addColumn<QStringList>("allApertura");
        QTest::addColumn<QList<QStringList>>("perFiltro");
        const QStringList livelli = {"LEVELS.DAT", "levels.dat"};
        const QStringList aggiuntivi = {"LEVELS.DAT", "levels.dat", "Levels.D05", "levels.d05"};
        QTest::newRow("demo") << false << NomeFileDemo << FiltroDemo << 1 << NomeFileDemo
                              << QStringList{"DEMO3.B05", "DEMO0.BIN", "x.sp"}
                              << QList<QStringList>{{"DEMO1.D05", "x.sp"}};
        QTest::newRow("esporta") << true << "LEVELS.D??" << FiltroLivelli << IndiceFiltroLivelli
                                 << "LEVELS.D??" << aggiuntivi << QList<QStringList>{livelli, aggiuntivi};
        QTest::newRow("apri") << false << "levels.d05" << FiltroLivelli << IndiceFiltroLivelli
                              << "levels.d05" << aggiuntivi << QList<QStringList>{livelli, aggiuntivi};
        QTest::newRow("apri senza estensioni") << false << "LEVELS.DAT" << FiltroLivelliOriginali << 1 << "LEVELS.DAT"
                                               << livelli << QList<QStringList>{livelli};
        QTest::newRow("eseguibile") << false << "SUPA.EXE" << "Supaplex|S*.EXE" << 1 << "SUPA.EXE"
                                    << QStringList{"SUPA.EXE", "spfix63.exe"}
                                    << QList<QStringList>{{"SUPA.EXE", "spfix63.exe"}};
    }
    void elencoPerRichiesta() {
        QFETCH(bool, salva);
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(int, indice);
        QFETCH(QString, casella);
        QFETCH(QStringList, allApertura);
        QFETCH(QList<QStringList>, perFiltro);
        conDialogo(richiesta(salva, cartella.filePath(nome), filtro, indice), [&](QFileDialog& d) {
            QTRY_COMPARE(elencati(d), ordinati(allApertura));
            QCOMPARE(casellaNome(d)->text(), casella);
            QCOMPARE(tipiFile(d)->currentIndex(), indice - 1);
            for (int i = 0; i < perFiltro.size(); ++i) {
                scegliFiltro(d, i);
                QTRY_COMPARE(elencati(d), ordinati(perFiltro[i]));
            }
        });
    }

    // Enter with a pattern in the file-name box lists by it and keeps the dialog open; a name
    // typed after it is chosen, with the filter entry selected then.
    void sceltaDopoIlModello_data() {
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("indiceDato");
        QTest::addColumn<int>("filtroScelto");  // picked before the pattern is typed; 0: none
        QTest::addColumn<QString>("modello");
        QTest::addColumn<QStringList>("elencatiDopo");
        QTest::addColumn<QString>("scelto");
        QTest::addColumn<int>("indice");
        QTest::newRow("demo") << false << NomeFileDemo << FiltroDemo << 1 << 0 << "demo?.b??"
                              << QStringList{"DEMO0.BIN", "DEMO3.B05"} << "DEMO0.BIN" << 1;
        QTest::newRow("demo in una sottocartella") << false << NomeFileDemo << FiltroDemo << 1 << 1 << "DEMOS/*.sp"
                                                   << QStringList{"X.SP"} << "X.SP" << 1;
        QTest::newRow("esporta") << true << "LEVELS.D??" << FiltroLivelli << IndiceFiltroLivelli << 1 << "*.d05"
                                 << QStringList{"DEMO1.D05", "Levels.D05", "levels.d05"} << "LEVELS.D07" << 1;
        QTest::newRow("esporta col filtro dato")
            << true << "LEVELS.D??" << FiltroLivelli << IndiceFiltroLivelli << 0 << "l*.d??;x.*"
            << QStringList{"LEVELS.DAT", "levels.dat", "Levels.D05", "levels.d05", "x.sp"} << "LEVELS.D06" << 2;
    }
    void sceltaDopoIlModello() {
        QFETCH(bool, salva);
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(int, indiceDato);
        QFETCH(int, filtroScelto);
        QFETCH(QString, modello);
        QFETCH(QStringList, elencatiDopo);
        QFETCH(QString, scelto);
        QFETCH(int, indice);
        const Platform::FileResult esito =
            conDialogo(richiesta(salva, cartella.filePath(nome), filtro, indiceDato), [&](QFileDialog& d) {
                QTRY_VERIFY(!elencati(d).isEmpty());
                if (filtroScelto > 0) scegliFiltro(d, filtroScelto - 1);
                scriviNome(d, modello);
                QTRY_COMPARE(elencati(d), ordinati(elencatiDopo));
                QVERIFY(d.isVisible());
                scriviNome(d, scelto);
            });
        QVERIFY(!esito.cancelled);
        QCOMPARE(esito.path, QFileInfo(QFileInfo(cartella.filePath(modello)).path(), scelto).absoluteFilePath());
        QCOMPARE(esito.filterIndex, indice);
    }
};

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
