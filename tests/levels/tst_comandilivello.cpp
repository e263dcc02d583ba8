/*
 * Drives the editor window through a scripted platform to check two commands on the current level:
 * clearing it and importing it from a demo file. Each test builds its own Banco, queues the
 * answers and file choices the platform will give, then fires a key, button or menu item that
 * consumes them. Results are read back on both sides, from the collection in b.stato.raccolta and
 * from what the window shows. The undo slot and the Modificato flag are checked with the level,
 * because a refused or failed command has to leave them as they were.
 */
#include "Banco.h"
#include "Fifo.h"
#include "FileDiProva.h"
#include "editor/PulsanteChiave.h"
#include "editor/Risorse.h"
#include "levels/FileLivelli.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;

// A sound demo record titled "DEMO" with a gravity port in its table, its reserved bytes dirty;
// then `coda` bytes of recorded moves.
QByteArray fileDemo(int coda = 100) {
    Livello l = LivelloVuoto();
    l.scriviCella(indiceCella(3, 3), 3);
    l.scriviCella(indiceCella(4, 3), 13);
    l.scriviTitolo("-------- DEMO! --------");
    l.campo(offset::ContaPorte) = 1;
    // A port's position is twice its cell index, stored high byte first: index 184 would give 368,
    // so byte 0 holds 1 and byte 1 holds 112.
    l.vocePorta(0, 1) = 2 * indiceCella(4, 3) % 256;
    l.vocePorta(0, 0) = 2 * indiceCella(4, 3) / 256;
    // This byte and the one at 1441 are the dirt: importaUnDemo expects both to come out as 0,
    // which shows that the import cleans the record and does not merely copy it.
    l.vocePorta(0, 5) = 77;
    l.campo(1441) = 9;
    return l.comeBytes() + QByteArray(coda, char(0xEE));
}

// Takes a copy of the list's texts, so that a test can compare the whole list before and after a
// command and notice a change in any entry, not just in the current one.
QStringList testiLista(const frmVornel* f) {
    QStringList t;
    for (int i = 0; i < f->cboLevel->count(); ++i) t << f->cboLevel->itemText(i);
    return t;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name, which then runs once per row.
class TestComandiLivello : public QObject {
    Q_OBJECT
private slots:
    void svuotaConDomanda() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        const Livello prima = b.stato.raccolta.corrente();
        const QImage murphy = cellaMappa(*f, 5, 1);
        // Makes sure the cell is not blank to begin with; otherwise the later comparison with
        // tessera(0) would pass even if the map were not redrawn.
        QVERIFY(murphy != tessera(0));
        // The answer has to be queued before the key press, because the command asks its question
        // while the key event is still being handled.
        b.piattaforma.answer(A::Ok);
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Q")));
        // Comparing the whole message list also catches a second, unexpected message.
        QCOMPARE(b.piattaforma.messages,
                 (QList<ScriptedPlatform::Message>{{QStringLiteral("Svuotare il Livello Corrente?"),
                                                   QStringLiteral("Attenzione!"), Platform::Buttons::OkCancel,
                                                   Platform::Icon::Question, A::Cancel}}));
        QVERIFY(b.stato.raccolta.corrente() == LivelloVuoto());
        // List entries count from 0 and level numbers from 1, so entry 4 is level 005.
        QCOMPARE(f->cboLevel->itemText(4), QStringLiteral("005 -----------------------"));
        QCOMPARE(cellaMappa(*f, 5, 1), tessera(0));  // Murphy of level 5 gone from the map
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
        // One Annulla brings the level back, a second clears it again.
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(b.stato.raccolta.corrente() == prima);
        QCOMPARE(cellaMappa(*f, 5, 1), murphy);
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(b.stato.raccolta.corrente() == LivelloVuoto());
    }

    void svuotaAnnullatoOGiaVuoto() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // Copies the whole set of levels, so damage to a level other than the current one would
        // show as well.
        const auto prima = b.stato.raccolta.Livelli;
        b.piattaforma.answer(A::Cancel);
        QTest::mouseClick(f->pulsanteComando("Nuovo"), Qt::LeftButton);
        QCOMPARE(b.piattaforma.messages.size(), 1);
        QVERIFY(b.stato.raccolta.Livelli == prima);
        QVERIFY(!b.stato.raccolta.Modificato);
        QCOMPARE(b.stato.raccolta.LivelloAnnulla, NessunaCopiaAnnulla);
        // An already blank level: no question, no undo point.
        b.stato.raccolta.corrente() = LivelloVuoto();
        // The level was blanked by direct assignment, not by a command, so Modificato is still
        // false and the checks below measure this click alone. No answer is queued for it either,
        // and the message count has to stay at 1.
        QTest::mouseClick(f->pulsanteComando("Nuovo"), Qt::LeftButton);
        QCOMPARE(b.piattaforma.messages.size(), 1);
        QVERIFY(!b.stato.raccolta.Modificato);
        QCOMPARE(b.stato.raccolta.LivelloAnnulla, NessunaCopiaAnnulla);
        QVERIFY(!f->voceMenu("mnuAnnullaItem")->isEnabled());
    }

    void importaUnDemo_data() {
        QTest::addColumn<int>("coda");
        QTest::newRow("1536 byte") << 0;
        // With 5000 extra bytes the file is 6536 bytes long; only the first 1536 belong to the
        // level, and both rows expect the same result.
        QTest::newRow("più lungo") << 5000;
    }
    void importaUnDemo() {
        QFETCH(int, coda);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        const Livello prima = b.stato.raccolta.corrente();
        scrivi(b.percorso("DEMO3.D07"), fileDemo(coda));
        // An export that leaves the first filter selected: the import puts the standing one back.
        b.piattaforma.chooseFile(b.percorso("LEVELS.D06"), 1);
        f->mnuEsportaItem_Click();
        QCOMPARE(f->indiceFiltroDialogo(), 1);
        b.piattaforma.chooseFile(b.percorso("DEMO3.D07"));
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+L")));
        // Request 0 was the export above, so the import's request is number 1.
        const Platform::FileRequest& r = b.piattaforma.fileRequests.at(1);
        QVERIFY(!r.save);
        QCOMPARE(r.title, QStringLiteral("Vornel - Importa il Livello Corrente da un Demo"));
        QCOMPARE(r.fileName, QStringLiteral("DEMO?.B??;*.SP"));  // no game folder chosen
        QCOMPARE(r.filter, QStringLiteral("Demo di SPFix|DEMO?.D??;*.SP"));
        QCOMPARE(r.filterIndex, 1);
        QVERIFY(r.mustExist);
        QCOMPARE(f->filtroDialogo(), FiltroLivelli);
        QCOMPARE(f->indiceFiltroDialogo(), 2);
        QVERIFY(b.piattaforma.messages.isEmpty());
        // The expected level is the file's own record with its two dirty bytes cleared. Building
        // it from fileDemo(0) leaves the recorded moves out.
        QByteArray atteso = fileDemo(0);
        atteso[1441] = 0;
        atteso[offset::TabellaPorte + 5] = 0;
        QCOMPARE(b.stato.raccolta.corrente().comeBytes(), atteso);
        QCOMPARE(f->cboLevel->itemText(4), QStringLiteral("005 -------- DEMO! --------"));
        QCOMPARE(f->lblGPorte->text(), QStringLiteral(" 1"));
        // The file holds code 3 at this cell, and the map draws it with the active Murphy tile.
        QCOMPARE(cellaMappa(*f, 3, 3), tessera(risorse::TesseraMurphyAttivo));
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
        QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(b.stato.raccolta.corrente() == prima);
        // Undo has to bring back the list entry too, because the import replaced its title.
        QCOMPARE(f->cboLevel->itemText(4), QString::fromLatin1(VoceLivello(prima, 4)));
    }

    void importaNellaCartellaDelGioco() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // The folder is joined to the file pattern as it stands, so it needs its closing slash.
        b.stato.CartellaSupaplex = b.percorso("sp/");
        b.piattaforma.cancelFile();
        f->mnuImportaItem_Click();
        QCOMPARE(b.piattaforma.fileRequests.at(0).fileName, b.percorso("sp/DEMO?.B??;*.SP"));
        QVERIFY(b.piattaforma.messages.isEmpty());
        QVERIFY(!b.stato.raccolta.Modificato);
        // A cancelled dialog must put the standing filter back, just as a completed import does.
        QCOMPARE(f->indiceFiltroDialogo(), 2);
    }

    // Every failure: one message, and the collection, the undo slot, the flag and the list as before.
    void importaFallito_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("tipo");  // "file", "mancante", "cartella" or "fifo"
        QTest::newRow("mancante") << QByteArray() << "mancante";
        QTest::newRow("cartella") << QByteArray() << "cartella";
        QTest::newRow("FIFO senza scrittore") << QByteArray() << "fifo";
        QTest::newRow("vuoto") << QByteArray() << "file";
        // One byte short of a full record, the nearest length that has to fail.
        QTest::newRow("1535 byte") << fileDemo(0).left(1535) << "file";
        QByteArray porte = fileDemo(0);
        porte[offset::ContaPorte] = 11;
        QTest::newRow("11 porte") << porte << "file";
        QByteArray minuscolo = fileDemo(0);
        // Offset 10 is the E of "DEMO!": eight dashes, a blank and the D come before it. One
        // lower-case letter is enough to refuse the file.
        minuscolo[offset::Titolo + 10] = 'd';
        QTest::newRow("titolo minuscolo") << minuscolo << "file";
        QByteArray alta = fileDemo(0);
        // This is the high byte of the first port's position, so 0x80 makes the position at least
        // 128 * 256 = 32768, far beyond the last cell.
        alta[offset::TabellaPorte] = char(0x80);
        QTest::newRow("posizione 32768") << alta << "file";
    }
    void importaFallito() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, tipo);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.finestra->chkGravita->click();  // an edit of level 5: the undo slot holds it
        // The copy is taken after the click, so it holds a filled undo slot; with an empty one the
        // test could not tell whether a failed import had overwritten it.
        const RaccoltaLivelli prima = b.stato.raccolta;
        const QStringList lista = testiLista(f);
        // The click marked the collection as changed. Lowering the flag here lets the last checks
        // see whether the failed import raises it.
        b.stato.raccolta.Modificato = false;
        const QString percorso = b.percorso("DEMO1.D00");
        if (tipo == "file") scrivi(percorso, contenuto);
        if (tipo == "cartella") QVERIFY(QDir(b.cartella.path()).mkdir("DEMO1.D00"));
        if (tipo == "fifo") creaFifo(percorso);
        b.piattaforma.chooseFile(percorso);
        b.piattaforma.answer(A::Ok);
        // Opening a FIFO for reading can block until a writer appears, so the import runs under
        // ritornaDaSola, which has to see it return unaided.
        QVERIFY(ritornaDaSola(percorso, [f] {
            QTest::keySequence(f, QKeySequence(QStringLiteral("Ctrl+L")));
        }));
        QCOMPARE(b.piattaforma.messages,
                 (QList<ScriptedPlatform::Message>{{QStringLiteral("File Demo Corrotto."), QStringLiteral("Attenzione!"),
                                                   Platform::Buttons::Ok, Platform::Icon::Critical, A::Ok}}));
        QVERIFY(b.stato.raccolta.Livelli == prima.Livelli);
        QVERIFY(b.stato.raccolta.CopiaAnnulla == prima.CopiaAnnulla);
        QCOMPARE(b.stato.raccolta.LivelloAnnulla, prima.LivelloAnnulla);
        QVERIFY(!b.stato.raccolta.Modificato);
        QCOMPARE(testiLista(f), lista);
        QCOMPARE(f->indiceFiltroDialogo(), 2);
    }

    // A record of any byte values: codes above 40, 255 ports, any title bytes. Each showing of
    // it reports its broken port table.
    void recordQualsiasi() {
        Banco b;
        auto livelli = Banco::livelliDiProva();
        // Index 4 is level 005, the one opened below, so the broken record is on show from the
        // start.
        for (std::uint8_t& c : livelli[4].byte) c = 0xFF;
        // The number of reports is not known in advance, so more answers than needed are queued;
        // the rest are dropped once the reports have been counted.
        for (int i = 0; i <= 2 * MassimoPorte; ++i) b.piattaforma.answer(A::Ok);
        frmVornel* f = b.avviaSuLivelli("LEVELS.D05", "005", livelli);
        QVERIFY(f);
        const int segnalazioni = int(b.piattaforma.messages.size());
        QVERIFY(segnalazioni > 0);
        b.piattaforma.answers.clear();
        scrivi(b.percorso("DEMO0.D00"), fileDemo());
        b.piattaforma.chooseFile(b.percorso("DEMO0.D00"));
        f->mnuImportaItem_Click();
        QCOMPARE(f->cboLevel->itemText(4), QStringLiteral("005 -------- DEMO! --------"));
        // Undo shows the broken level again and so needs as many answers as the first showing did.
        for (int i = 0; i < segnalazioni; ++i) b.piattaforma.answer(A::Ok);
        f->mnuAnnullaItem_Click();
        QCOMPARE(b.stato.raccolta.corrente().cella(0), std::uint8_t(0xFF));
        b.piattaforma.answer(A::Ok);
        f->mnuNuovoSingoloItem_Click();
        QVERIFY(b.stato.raccolta.corrente() == LivelloVuoto());
        // If one showing gives 3 reports, the total is 3 at opening, 3 at undo and 1 question
        // before clearing, which makes 7. The import adds none, because its record is sound.
        QCOMPARE(b.piattaforma.messages.size(), 2 * segnalazioni + 1);
        QVERIFY(b.piattaforma.answers.isEmpty());
    }
};

// These tests need real widgets, hence QTEST_MAIN and not the guiless variant. The moc file is
// included below because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestComandiLivello)
#include "tst_comandilivello.moc"
