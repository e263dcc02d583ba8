/*
 * Opens the real file dialog and message box of QtPlatform on a temporary folder and checks what
 * they list, show and return. Both calls block until the dialog closes, so each test first queues
 * a zero timer whose callback runs in the dialog's own event loop, finds the open window among the
 * top-level widgets and works it from inside. The folder is filled once before the tests and
 * shared by them; the tests only list and choose names in it. The file dialog tests are driven by
 * tables whose rows give the request, the steps and the expected listing or result.
 */
#include "DialogoReale.h"
#include "FileDiProva.h"
#include "levels/Demo.h"
#include "game/Opzioni.h"
#include "levels/FileLivelli.h"
#include "platform/QtPlatform.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace vornel;

namespace {

// The game's files in assorted capitals, beside names that the patterns below must leave out.
const QStringList FileCartella = {"DEMO3.B05", "DEMO0.BIN", "DEMO1.D05", "demo2.d02", "DEMO12.D01", "x.sp",
                                  "DEMOS/X.SP", "LEVELS.DAT", "levels.dat", "Levels.D05", "levels.d05",
                                  "LEVELS.D7", "altro.dat", "SUPA.EXE", "spfix63.exe", "gioco.exe"};

// The default sort is case-sensitive and puts capitals first: LEVELS.DAT, Levels.D05, levels.d05,
// levels.dat. The expected lists pass through here, so the rows may name files in any order.
QStringList ordinati(QStringList nomi) {
    nomi.sort();
    return nomi;
}

QStringList didascalie(const QFileDialog& d) {
    QStringList testi;
    for (int i = 0; i < tipiFile(d)->count(); ++i) testi << tipiFile(d)->itemText(i);
    return testi;
}

// Shows the real file dialog for `richiesta` and runs `passi` inside it; the dialog is cancelled
// when the steps leave it open, also after a failed check.
Platform::FileResult conDialogo(const Platform::FileRequest& richiesta,
                                const std::function<void(QFileDialog&)>& passi) {
    // The callback holds this flag and the steps by reference; they stay alive while it runs, as
    // fileDialog returns only after the dialog has closed.
    bool mostrato = false;
    // Must be queued before fileDialog is called, since nothing after that call runs until the
    // dialog is closed.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d || !d->isVisible()) continue;
            mostrato = true;
            passi(*d);
            // A failed QVERIFY or QCOMPARE returns from the steps alone, not from here. Without
            // this reject the dialog would stay open and the test would hang.
            if (d->isVisible()) d->reject();
        }
    });
    const Platform::FileResult esito = QtPlatform().fileDialog(richiesta);
    // Called directly because the QFAIL macro ends in a plain return, which does not fit a
    // function that returns a value. The failure is recorded and the result is still handed back.
    if (!mostrato) QTest::qFail("no file dialog was shown", __FILE__, __LINE__);
    return esito;
}

Platform::FileRequest richiesta(bool salva, const QString& nome, const QString& filtro, int indice) {
    Platform::FileRequest r;
    r.save = salva;
    r.title = QStringLiteral("Vornel - Prova");
    r.fileName = nome;
    r.filter = filtro;
    // Counts from 1, whereas the combo box counts from 0: index 2 is the entry at position 1.
    r.filterIndex = indice;
    // A file to open has to exist, while one to save may be new, such as LEVELS.D07 in the export
    // row below.
    r.mustExist = !salva;
    return r;
}

}  // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

    QTemporaryDir cartella;

private slots:
    void initTestCase() {
        // The folder comes first because one of the names, DEMOS/X.SP, lies in it.
        QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("DEMOS")));
        // The files are empty, as only their names matter. LEVELS.DAT and levels.dat must be two
        // files, so the temporary folder needs a case-sensitive file system.
        for (const QString& nome : FileCartella) scrivi(cartella.filePath(nome), {});
    }

    // The program's own requests: what the dialog lists when it opens (an initial pattern before
    // the selected filter) and after each filter is picked, in any letter case, and the captions
    // of its filters.
    void elencoPerRichiesta_data() {
        QTest::addColumn<bool>("salva");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QStringList>("testiFiltri");   // the filters' captions
        QTest::addColumn<QString>("casella");           // the file-name box at first
        QTest::addColumn<QStringList>("allApertura");
        // One list for each filter, in the order of the combo box.
        QTest::addColumn<QList<QStringList>>("perFiltro");
        const QStringList livelli = {"LEVELS.DAT", "levels.dat"};
        const QStringList aggiuntivi = {"LEVELS.DAT", "levels.dat", "Levels.D05", "levels.d05"};
        // The opening list comes from the pattern in the name box, not from the filter: DEMO3.B05
        // shows at first and DEMO1.D05 only once the filter is picked. DEMO12.D01 appears in
        // neither.
        QTest::newRow("demo") << false << NomeFileDemo << FiltroDemo << 1 << QStringList{"Demo di SPFix"}
                              << NomeFileDemo
                              << QStringList{"DEMO3.B05", "DEMO0.BIN", "x.sp"}
                              << QList<QStringList>{{"DEMO1.D05", "demo2.d02", "x.sp"}};
        // LEVELS.D7 is missing from both lists because each question mark stands for exactly one
        // character.
        QTest::newRow("esporta") << true << NomeFileEsporta << FiltroLivelli << IndiceFiltroLivelli
                                 << QStringList{"Livelli di Supaplex", "Livelli Aggiuntivi di SPFix"} << "LEVELS.D??"
                                 << aggiuntivi << QList<QStringList>{livelli, aggiuntivi};
        // A plain name in the box does not narrow the list: all four files of the second filter
        // are shown, not just levels.d05.
        QTest::newRow("apri") << false << "levels.d05" << FiltroLivelli << IndiceFiltroLivelli
                              << QStringList{"Livelli di Supaplex", "Livelli Aggiuntivi di SPFix"} << "levels.d05"
                              << aggiuntivi << QList<QStringList>{livelli, aggiuntivi};
        QTest::newRow("apri senza estensioni")
            << false << "LEVELS.DAT" << FiltroLivelliOriginali << 1 << QStringList{"Livelli di Supaplex"}
            << "LEVELS.DAT" << livelli << QList<QStringList>{livelli};
        QTest::newRow("eseguibile") << false << "SUPA.EXE" << FiltroEseguibile << 1 << QStringList{"Supaplex"}
                                    << "SUPA.EXE" << QStringList{"SUPA.EXE", "spfix63.exe"}
                                    << QList<QStringList>{{"SUPA.EXE", "spfix63.exe"}};
    }
    void elencoPerRichiesta() {
        QFETCH(bool, salva);
        QFETCH(QString, nome);
        QFETCH(QString, filtro);
        QFETCH(int, indice);
        QFETCH(QStringList, testiFiltri);
        QFETCH(QString, casella);
        QFETCH(QStringList, allApertura);
        QFETCH(QList<QStringList>, perFiltro);
        conDialogo(richiesta(salva, cartella.filePath(nome), filtro, indice), [&](QFileDialog& d) {
            // The dialog reads the folder in the background, so the list is compared again and
            // again until it matches or the time runs out.
            QTRY_COMPARE(elencati(d), ordinati(allApertura));
            QCOMPARE(casellaNome(d)->text(), casella);
            QCOMPARE(didascalie(d), testiFiltri);
            QCOMPARE(tipiFile(d)->currentIndex(), indice - 1);
            // With a single filter this picks the entry that is already current, which must still
            // replace the initial pattern.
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
        // The pattern names a folder, so the dialog moves into DEMOS and the bare X.SP typed next
        // is looked up there.
        QTest::newRow("demo in una sottocartella") << false << NomeFileDemo << FiltroDemo << 1 << 1 << "DEMOS/*.sp"
                                                   << QStringList{"X.SP"} << "X.SP" << 1;
        // The returned index is that of the selected entry and is not worked out from the name: 1
        // was picked, so 1 comes back with LEVELS.D07.
        QTest::newRow("esporta") << true << NomeFileEsporta << FiltroLivelli << IndiceFiltroLivelli << 1 << "*.d05"
                                 << QStringList{"DEMO1.D05", "Levels.D05", "levels.d05"} << "LEVELS.D07" << 1;
        // No filter is picked here, so the request's own index, 2, comes back. The semicolon joins
        // two patterns.
        QTest::newRow("esporta col filtro dato")
            << true << NomeFileEsporta << FiltroLivelli << IndiceFiltroLivelli << 0 << "l*.d??;x.*"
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
                // Waits for the first listing, so that the steps do not act on a folder still
                // being read.
                QTRY_VERIFY(!elencati(d).isEmpty());
                if (filtroScelto > 0) scegliFiltro(d, filtroScelto - 1);
                scriviNome(d, modello);
                QTRY_COMPARE(elencati(d), ordinati(elencatiDopo));
                QVERIFY(d.isVisible());
                // This second entry should close the dialog as accepted. If it does not,
                // conDialogo cancels it and the check on cancelled fails.
                scriviNome(d, scelto);
            });
        QVERIFY(!esito.cancelled);
        QCOMPARE(esito.path, QFileInfo(QFileInfo(cartella.filePath(modello)).path(), scelto).absoluteFilePath());
        QCOMPARE(esito.filterIndex, indice);
    }

    // A message shows its text as it is: a path through a folder named like markup is not
    // taken for rich text.
    void messaggioInTestoSemplice_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("mostrato");
        QTest::newRow("grassetto") << "File /a/<b>x</b>/LEVELS.DAT Corrotto."
                                   << "File /a/<b>x</b>/LEVELS.DAT Corrotto.";
        // The entity must stay as typed, not turn into a bare ampersand, and each carriage return
        // becomes one line feed.
        QTest::newRow("entità e a capo") << "Impossibile Aprire il File /&amp;<i>y</i>/LEVELS.D01:\r\rNo"
                                         << "Impossibile Aprire il File /&amp;<i>y</i>/LEVELS.D01:\n\nNo";
    }
    void messaggioInTestoSemplice() {
        QFETCH(QString, testo);
        QFETCH(QString, mostrato);
        // Read while the box is open, compared once it has closed.
        bool trovato = false;
        // Both start as AutoText, so a box or label that is not found fails the PlainText checks
        // below.
        Qt::TextFormat formato = Qt::AutoText, formatoEtichetta = Qt::AutoText;
        QString testoEtichetta;
        // No check is made inside the callback: a failing one would return before the click on Ok
        // and leave messageBox waiting for ever.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                trovato = true;
                formato = box->textFormat();
                // This is the object name Qt itself gives the label that holds a message box's
                // text.
                if (auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    formatoEtichetta = etichetta->textFormat();
                    testoEtichetta = etichetta->text();
                }
                // Comes after the readings, because the click ends messageBox and the box may be
                // gone afterwards.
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
