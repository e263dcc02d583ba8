/*
 * Drives the main window's file commands (open, save, export, new collection, recent files, quit)
 * and checks what they leave on disk, in the title, in the recent list and in the menus. Each test
 * builds its own Banco, so nothing carries over from one test to the next. Replies to message
 * boxes and file choices are given to b.piattaforma before the command runs, in the order the
 * command will ask for them, because the questions come up inside the call. Afterwards the
 * recorded messages and fileRequests show what was asked, and the state and the bytes on disk show
 * what was done.
 */
#include "Banco.h"
#include "DialogoReale.h"
#include "Fifo.h"
#include "FileDiProva.h"
#include "LimiteFile.h"
#include "editor/PulsanteChiave.h"
#include "levels/FileLivelli.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QTest>

using namespace vornel;

namespace {

using A = Platform::Answer;

// Callers use this to make the collection count as changed, which is what leads to the
// save-changes question and, for an ordinary file, enables Save.
void modifica(Banco& b) {
    // An edit through the panel: the gravity box takes the undo point.
    b.finestra->chkGravita->click();
    // A QVERIFY that fails here returns from this helper only: the test is marked as failed, but
    // its caller goes on with the next line.
    QVERIFY(b.stato.raccolta.Modificato);
}

}  // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without the
// suffix, which Qt Test then runs once per row.
class TestComandiFile : public QObject {
    Q_OBJECT
private slots:
    // Opening another file keeps the level number that was shown. The bench starts at index 4, so
    // the new file must come up at index 4 too.
    void apriCaricaLoStessoLivello() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        auto altri = Banco::livelliDiProva();
        // The two files would otherwise hold equal levels. The changed first title byte of level 4
        // proves later that the level shown comes from the new file and was not left over from the
        // old one.
        altri[4].campo(offset::Titolo) = 'Z';
        const QString altro = b.scriviLivelli("levels.d07", altri);
        b.piattaforma.chooseFile(altro);
        bool premutoDuranteIlDialogo = false;
        // The callback runs while the file request is being served, the one moment at which the
        // button has to look pressed. A check after the call could only see it released again.
        b.piattaforma.onFileDialog = [&](const Platform::FileRequest&) {
            premutoDuranteIlDialogo = f->pulsanteComando("Apri")->premuto();
        };
        f->mnuApriItem_Click();
        QVERIFY(premutoDuranteIlDialogo);
        const Platform::FileRequest& r = b.piattaforma.fileRequests.at(0);
        QCOMPARE(r.title, QStringLiteral("Vornel - Apri un File di Livelli"));
        QCOMPARE(r.fileName, b.percorso("LEVELS.D05"));
        QCOMPARE(r.filter, QStringLiteral("Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??"));
        QCOMPARE(r.filterIndex, 2);
        // The chosen levels.d07 exists only in lower case: it is stored as chosen.
        QCOMPARE(b.stato.raccolta.FileLivelli, altro);
        QCOMPARE(f->windowTitle(), "Vornel - " + altro);
        QCOMPARE(f->cboLevel->currentIndex(), 4);
        QCOMPARE(b.stato.raccolta.corrente().campo(offset::Titolo), std::uint8_t('Z'));
        // The opened file goes to the front and the former first entry moves down to second place.
        QCOMPARE(b.stato.recenti.voci[0], altro);
        QCOMPARE(b.stato.recenti.voci[1], b.percorso("LEVELS.D05"));
        QVERIFY(!f->pulsanteComando("Apri")->premuto());
        QVERIFY(b.piattaforma.messages.isEmpty());
    }

    // With the option off, the request carries a single filter pair and index 1. Cancelling the
    // choice is enough, as only the request matters here.
    void apriConSPFixSpentoOffreUnSoloFiltro() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.stato.impostazioni.EstensioniSPFix = false;
        b.piattaforma.cancelFile();
        f->mnuApriItem_Click();
        QCOMPARE(b.piattaforma.fileRequests.at(0).filter, QStringLiteral("Livelli di Supaplex|LEVELS.DAT"));
        QCOMPARE(b.piattaforma.fileRequests.at(0).filterIndex, 1);
        // The narrowing holds for the request alone: after the dialog the form still reports both
        // pairs and index 2.
        QCOMPARE(f->filtroDialogo(),
                 QStringLiteral("Livelli di Supaplex|LEVELS.DAT|Livelli Aggiuntivi di SPFix|LEVELS.D??"));
        QCOMPARE(f->indiceFiltroDialogo(), 2);
    }

    void apriFallitoNonCambiaNulla_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("lunghezza");  // -1: no file, -2: a FIFO without a writer
        QTest::addColumn<QString>("inizioMessaggio");
        // 170495 and 170497 lie one byte either side of 170496, so a file that is short or long by
        // a single byte is already refused.
        QTest::newRow("corto") << "LEVELS.D01" << 170495 << "File ";
        QTest::newRow("lungo") << "LEVELS.D01" << 170497 << "File ";
        QTest::newRow("mancante") << "LEVELS.D02" << -1 << "Impossibile Aprire il File ";
        QTest::newRow("FIFO senza scrittore") << "LEVELS.D03" << -2 << "File ";
    }
    // Whatever makes the open fail, the collection in memory, its unsaved edit, the title and the
    // recent list must stay as they were, even though the user has already said No to saving.
    void apriFallitoNonCambiaNulla() {
        QFETCH(QString, nome);
        QFETCH(int, lunghezza);
        QFETCH(QString, inizioMessaggio);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        modifica(b);
        // A copy taken after the edit and before the command, so the comparison below also catches
        // a load that replaced only some of the levels.
        const auto prima = b.stato.raccolta.Livelli;
        // Row values from 0 up make a file of that many bytes. With -1 nothing is created, so the
        // path is missing, and -2 is handled by the FIFO line below.
        if (lunghezza >= 0) {
            QFile file(b.percorso(nome));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(lunghezza, 'x'));
        }
        if (lunghezza == -2) creaFifo(b.percorso(nome));
        b.piattaforma.answer(A::No);  // save-changes question
        b.piattaforma.chooseFile(b.percorso(nome));
        b.piattaforma.answer(A::Ok);  // the failure
        // A plain blocking open of a FIFO for reading waits until some writer opens it. The click
        // therefore goes through ritornaDaSola and its result is checked, so that a command that
        // hangs counts as a failure.
        QVERIFY(ritornaDaSola(b.percorso(nome), [f] { f->mnuApriItem_Click(); }));
        QVERIFY(b.piattaforma.messages.last().text.startsWith(inizioMessaggio + b.percorso(nome)));
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
        QVERIFY(b.stato.raccolta.Livelli == prima);
        QVERIFY(b.stato.raccolta.Modificato);
        QCOMPARE(f->windowTitle(), "Vornel - " + b.percorso("LEVELS.D05"));
        // Had the refused file entered the list, LEVELS.D05 would have been pushed down into this
        // second place.
        QCOMPARE(b.stato.recenti.voci[1], QString());
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
    }

    void nomeNonLecito() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.piattaforma.chooseFile(b.percorso("LEVELS.DXY"));
        b.piattaforma.answer(A::Ok);
        f->mnuApriItem_Click();
        QCOMPARE(b.piattaforma.texts(), QStringList{"Nome File NON Lecito."});
        QCOMPARE(b.piattaforma.fileRequests.size(), 1);
    }

    // A levels file in a folder whose name holds a line feed: "Vornel.ini" could not hold its
    // path, so open and export refuse it, and the close writes ten lines that a new start reads.
    void cartellaConAcapoRifiutata_data() {
        QTest::addColumn<QString>("tasti");
        QTest::newRow("apri") << "Ctrl+A";
        QTest::newRow("esporta") << "Ctrl+E";
    }
    void cartellaConAcapoRifiutata() {
        QFETCH(QString, tasti);
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        QVERIFY(QDir(b.cartella.path()).mkdir("a\nb"));
        const QString scelto = b.scriviLivelli("a\nb/LEVELS.D07", Banco::livelliDiProva());
        QVERIFY(QFileInfo(scelto).isFile());
        // Kept for the export row: the refusal has to come before a byte of the chosen file is
        // replaced. The missing list file further down shows the same for the second file an
        // export writes.
        const QByteArray contenuto = leggi(scelto);
        b.piattaforma.chooseFile(scelto);
        b.piattaforma.answer(A::Ok);
        QTest::keySequence(f, QKeySequence(tasti));
        QCOMPARE(b.piattaforma.fileRequests.size(), 1);
        QCOMPARE(b.piattaforma.messages,
                 (QList<ScriptedPlatform::Message>{{QStringLiteral("Nome File NON Lecito."), QStringLiteral("Attenzione!"),
                                                   Platform::Buttons::Ok, Platform::Icon::Critical, A::Ok}}));
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
        QCOMPARE(b.stato.recenti.voci, (std::array<QString, 3>{b.percorso("LEVELS.D05"), {}, {}}));
        QCOMPARE(leggi(scelto), contenuto);
        QVERIFY(!QFile::exists(percorsoFileLista(scelto)));

        b.piattaforma.answer(A::Ok);  // leave
        f->close();
        QVERIFY(b.programmaFinito);
        const QByteArray ini = leggi(b.percorso("Vornel.ini"));
        // Equal counts of line feeds and of CR LF pairs mean that each line feed ends a line. One
        // that came from a path would raise the first count only.
        QCOMPARE(ini.count('\n'), 10);
        QCOMPARE(ini.count("\r\n"), 10);
        // The second bench has its own folder and receives only the ini. The path inside still
        // leads to the levels file in b's folder, so b has to stay alive until this start has
        // loaded it.
        Banco nuovo;
        scrivi(nuovo.percorso("Vornel.ini"), ini);
        QVERIFY(nuovo.avvia());
        QVERIFY(nuovo.piattaforma.messages.isEmpty());
        QCOMPARE(nuovo.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
        QCOMPARE(nuovo.finestra->cboLevel->currentIndex(), 4);
    }

    // A save writes two files: the levels file, and beside it a list whose name follows the
    // extension, here LEVEL.L07 for LEVELS.D07.
    void salvaRiscriveIlFileELaLista() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli("LEVELS.D07");
        QVERIFY(f);
        const QByteArray originale = leggi(b.percorso("LEVELS.D07"));
        modifica(b);
        QVERIFY(f->pulsanteComando("Salva")->isEnabled());
        f->mnuSalvaItem_Click();
        const QByteArray scritto = leggi(b.percorso("LEVELS.D07"));
        QCOMPARE(scritto.size(), DimensioneFileLivelli);
        // Levels lie one after the other, so the byte belongs to index 4, the level shown. The
        // next check compares the four levels before it, which must be byte for byte the old ones.
        QCOMPARE(scritto.at(4 * DimensioneLivello + offset::GravitaIniziale), char(1));
        QCOMPARE(scritto.left(4 * DimensioneLivello), originale.left(4 * DimensioneLivello));
        QCOMPARE(leggi(b.percorso("LEVEL.L07")).size(), 3108);
        QVERIFY(!b.stato.raccolta.Modificato);
        QVERIFY(!f->voceMenu("mnuSalvaItem")->isEnabled());
        // Saving clears the modified mark but not the undo history: the edit can still be taken
        // back afterwards.
        QVERIFY(f->voceMenu("mnuAnnullaItem")->isEnabled());
    }

    void fileListaNonScrivibile() {
        Banco b;
        // A folder that bears the list's name makes it impossible to create the list there. Unlike
        // withdrawn write permission, this also holds when the tests run with administrator
        // rights.
        QVERIFY(QDir(b.cartella.path()).mkpath("giochi/LEVEL.LST"));
        frmVornel* f = b.avviaSuLivelli("giochi/LEVELS.DAT");
        QVERIFY(f);
        modifica(b);
        b.piattaforma.answer(A::Ok);
        f->mnuSalvaItem_Click();
        QVERIFY(b.piattaforma.messages.at(0).text.startsWith(
            "Errore nella Creazione del File " + b.percorso("giochi/LEVEL.LST") + ":\r\r"));
        QCOMPARE(b.piattaforma.messages.at(0).title, QStringLiteral("Errore!"));
        // The levels file is written before the list, so the edit has already reached the disk
        // when the list fails. The collection still counts as modified, which leaves Save enabled
        // for another try.
        QCOMPARE(leggi(b.percorso("giochi/LEVELS.DAT")).at(4 * DimensioneLivello + offset::GravitaIniziale), char(1));
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
    }

    // The file system refuses the last bytes of the levels file: the save, the export and the
    // save at the close fail with the message, and the old file and its list stay as they were.
    void livelliRifiutati_data() {
        QTest::addColumn<QString>("comando");
        QTest::newRow("salva") << "salva";
        QTest::newRow("esporta") << "esporta";
        QTest::newRow("esci, Sì") << "esci";
    }
    void livelliRifiutati() {
        QFETCH(QString, comando);
        Banco b;
        frmVornel* f = b.avviaSuLivelli("LEVELS.D06");
        QVERIFY(f);
        const QString corrente = b.percorso("LEVELS.D06");
        auto altri = Banco::livelliDiProva();
        // Gives the export target bytes of its own. If it equalled the current collection, a
        // target that had been overwritten could not be told from one left alone by the comparison
        // with vecchio.
        altri[0].campo(offset::Titolo) = 'Q';
        const QString destinazione = comando == "esporta" ? b.scriviLivelli("LEVELS.D08", altri) : corrente;
        const QString lista = percorsoFileLista(destinazione);
        scrivi(lista, "vecchia lista");
        const QByteArray vecchio = leggi(destinazione);
        const auto recenti = b.stato.recenti.voci;
        modifica(b);
        if (comando == "esporta") b.piattaforma.chooseFile(destinazione);
        // Quitting asks first whether to save, so its Yes must stand before the Ok that closes the
        // error message. Save and export meet only the error.
        if (comando == "esci") b.piattaforma.answer(A::Yes);  // save the changes
        b.piattaforma.answer(A::Ok);
        {
            // The limit is one byte below the full size, so the write gets nearly to its end
            // before it is refused. The block keeps the limit object to the command alone, apart
            // from the checks that follow.
            const LimiteFile rifiuta(DimensioneFileLivelli - 1);
            if (comando == "salva") f->mnuSalvaItem_Click();
            if (comando == "esporta") f->mnuEsportaItem_Click();
            if (comando == "esci") f->mnuEsciItem_Click();
        }
        const ScriptedPlatform::Message& m = b.piattaforma.messages.last();
        QCOMPARE(m.text, "Errore nella Creazione del File " + destinazione + ":\r\r" + testoFileTroppoGrande());
        QCOMPARE(m.icon, Platform::Icon::Critical);
        QCOMPARE(m.title, QStringLiteral("Errore!"));
        // Writing straight into the target would already have destroyed the old content by the
        // time the last byte was refused, so this fails for any save that truncates the file in
        // place.
        QCOMPARE(leggi(destinazione), vecchio);
        QCOMPARE(leggi(lista), QByteArray("vecchia lista"));
        // For the quit row: a save that was asked for and failed also stops the exit, since
        // leaving would lose the edits.
        QVERIFY(!b.programmaFinito);
        QVERIFY(f->isVisible());
        QVERIFY(b.stato.raccolta.Modificato);
        QVERIFY(f->voceMenu("mnuSalvaItem")->isEnabled());
        QCOMPARE(b.stato.raccolta.FileLivelli, corrente);
        QCOMPARE(f->windowTitle(), "Vornel - " + corrente);
        QCOMPARE(b.stato.recenti.voci, recenti);
    }

    // The save-changes question before opening, for the three kinds of collection.
    void domandaDiSalvataggio_data() {
        QTest::addColumn<QString>("collezione");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("apre");
        // Three collections by three replies make nine rows. No opens the other file and Cancel
        // does not. Yes opens it only if the save succeeds, which it cannot for the safety copy.
        for (const char* c : {"normale", "senza nome", "copia di sicurezza"}) {
            QTest::addRow("%s Sì", c) << QString(c) << int(A::Yes)
                                      << (QString(c) != QStringLiteral("copia di sicurezza"));
            QTest::addRow("%s No", c) << QString(c) << int(A::No) << true;
            QTest::addRow("%s Annulla", c) << QString(c) << int(A::Cancel) << false;
        }
    }
    void domandaDiSalvataggio() {
        QFETCH(QString, collezione);
        QFETCH(int, risposta);
        QFETCH(bool, apre);
        Banco b;
        // LEVELS.DAT directly in the program folder is the safety copy of the original levels. In
        // a subfolder the same name is an ordinary file that can be saved, as
        // fileListaNonScrivibile does.
        frmVornel* f = b.avviaSuLivelli(collezione == "copia di sicurezza" ? "LEVELS.DAT" : "LEVELS.D05");
        QVERIFY(f);
        const QByteArray originale = leggi(b.percorso(collezione == "copia di sicurezza" ? "LEVELS.DAT" : "LEVELS.D05"));
        const QString altro = b.scriviLivelli("LEVELS.D09", Banco::livelliDiProva());
        if (collezione == "senza nome") {
            b.piattaforma.answer(A::Ok);
            f->mnuNuovoTuttiItem_Click();
            // Drops the record of the question about clearing the levels, so that messages.at(0)
            // below is the save-changes question in all rows.
            b.piattaforma.messages.clear();
        }
        modifica(b);
        b.piattaforma.answer(A(risposta));
        if (risposta == int(A::Yes)) {
            if (collezione == "senza nome") {
                b.piattaforma.answer(A::Yes);  // the export's level check: the edited blank level
                // This choice serves the export that Yes starts on an untitled collection. It must
                // come before the choice of altro, which belongs to the open that follows;
                // swapped, the export would get altro.
                b.piattaforma.chooseFile(b.percorso("LEVELS.D42"));
            }
            if (collezione == "copia di sicurezza") b.piattaforma.answer(A::Ok);
        }
        if (apre) b.piattaforma.chooseFile(altro);
        f->mnuApriItem_Click();
        const ScriptedPlatform::Message& domanda = b.piattaforma.messages.at(0);
        QCOMPARE(domanda.text, QStringLiteral("Alcuni Livelli Sono Stati Modificati.\rSalvare le Modifiche?"));
        QCOMPARE(domanda.icon, Platform::Icon::Information);
        QCOMPARE(domanda.defaultButton, A::Yes);
        QCOMPARE(domanda.buttons, Platform::Buttons::YesNoCancel);
        // Comparing the paths also works for the untitled rows, because a new collection leaves
        // FileLivelli at the old LEVELS.D05.
        QCOMPARE(b.stato.raccolta.FileLivelli == altro, apre);
        if (collezione == "copia di sicurezza" && risposta == int(A::Yes))
            QCOMPARE(b.piattaforma.messages.at(1).text,
                     QStringLiteral("Impossibile Sovrascrivere la Copia di Sicurezza dei Livelli Originali."));
        const bool salvato = risposta == int(A::Yes) && collezione != "copia di sicurezza";
        // The edit changes a byte, so the file differs from its first content exactly when the
        // save took place.
        if (collezione == "normale")
            QCOMPARE(leggi(b.percorso("LEVELS.D05")) != originale, salvato);
        if (collezione == "senza nome") QCOMPARE(QFile::exists(b.percorso("LEVELS.D42")), salvato);
        if (collezione == "copia di sicurezza") QCOMPARE(leggi(b.percorso("LEVELS.DAT")), originale);
    }

    // A chosen name that does not exist yet is written in capitals: levels.d12 becomes LEVELS.D12.
    // An existing name is kept as chosen, as apriCaricaLoStessoLivello shows. After the export the
    // new file is the current one.
    void esportaEModificaIlTitolo() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.piattaforma.chooseFile(b.percorso("levels.d12"));
        f->mnuEsportaItem_Click();
        const Platform::FileRequest& r = b.piattaforma.fileRequests.at(0);
        QCOMPARE(r.title, QStringLiteral("Vornel - Esporta Tutti i Livelli"));
        QVERIFY(r.save);
        QVERIFY(r.confirmOverwrite);
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D12"));
        QCOMPARE(leggi(b.percorso("LEVELS.D12")), leggi(b.percorso("LEVELS.D05")));
        QCOMPARE(f->windowTitle(), "Vornel - " + b.percorso("LEVELS.D12"));
        QCOMPARE(b.stato.recenti.voci[0], b.percorso("LEVELS.D12"));
    }

    // Through the real dialog, in a game folder where letter case tells names apart: the export
    // replaces no file that no question named, and a chosen name that exists is the file written.
    void esportaSoloSuFileChiesti_data() {
        QTest::addColumn<QStringList>("esistenti");  // beside the current levels.d05, each its own bytes
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<int>("filtro");             // picked after typing, from 0; -1: none
        QTest::addColumn<bool>("domandaDelDialogo"); // Qt's own question, answered Sì
        QTest::addColumn<int>("risposta");           // to the program's question; -1: none asked
        QTest::addColumn<QString>("chiesto");        // the file that question names
        QTest::addColumn<QString>("scritto");        // empty: nothing written
        const QStringList soloDat{"LEVELS.DAT", "LEVEL.LST"};
        // Nothing is called levels.DAT in exactly that spelling, so Qt's dialog sees a new name
        // and asks nothing. The program finds LEVELS.DAT by ignoring case and has to ask about
        // that name itself.
        QTest::newRow("levels.DAT su LEVELS.DAT, No") << soloDat << "levels.DAT" << -1 << false << int(A::No) << "LEVELS.DAT" << "";
        QTest::newRow("levels.DAT su LEVELS.DAT, Sì")
            << soloDat << "levels.DAT" << -1 << false << int(A::Yes) << "LEVELS.DAT" << "LEVELS.DAT";
        QTest::newRow("levels.dat su LEVELS.DAT, No") << soloDat << "levels.dat" << -1 << false << int(A::No) << "LEVELS.DAT" << "";
        QTest::newRow("LEVELS.d44 su LEVELS.D44, Sì")
            << QStringList{"LEVELS.D44"} << "LEVELS.d44" << -1 << false << int(A::Yes) << "LEVELS.D44" << "LEVELS.D44";
        // The typed name is the current file's own, but picking filter 0 afterwards changes its
        // extension to DAT. The name that results collides with LEVELS.DAT, so the question must
        // be about the final name and not the typed one.
        QTest::newRow("il filtro fa di levels.d05 levels.DAT, No")
            << soloDat << "levels.d05" << 0 << false << int(A::No) << "LEVELS.DAT" << "";
        // Qt's dialog has already asked about this very file, so a second question from the
        // program would be one too many.
        QTest::newRow("nome esatto: una sola domanda")
            << soloDat << "LEVELS.DAT" << -1 << true << -1 << "" << "LEVELS.DAT";
        // When both spellings exist, the exact match wins and LEVELS.DAT must keep its bytes.
        QTest::newRow("levels.dat accanto a LEVELS.DAT")
            << QStringList{"LEVELS.DAT", "levels.dat"} << "levels.dat" << -1 << true << -1 << "" << "levels.dat";
        QTest::newRow("nome nuovo") << soloDat << "levels.d12" << -1 << false << -1 << "" << "LEVELS.D12";
    }
    void esportaSoloSuFileChiesti() {
        QFETCH(QStringList, esistenti);
        QFETCH(QString, digitato);
        QFETCH(int, filtro);
        QFETCH(bool, domandaDelDialogo);
        QFETCH(int, risposta);
        QFETCH(QString, chiesto);
        QFETCH(QString, scritto);
        Banco b;
        QVERIFY(QDir(b.cartella.path()).mkdir("gioco"));
        frmVornel* f = b.avviaSuLivelli("gioco/levels.d05");
        QVERIFY(f);
        const QDir gioco(b.percorso("gioco"));
        // Each file holds its own name as content, so a file that was overwritten or swapped with
        // another shows up in the comparison of the two snapshots.
        for (const QString& nome : esistenti) scrivi(gioco.filePath(nome), nome.toLatin1());
        const auto contenuti = [&gioco] {
            QMap<QString, QByteArray> c;
            for (const QString& nome : gioco.entryList(QDir::Files)) c[nome] = leggi(gioco.filePath(nome));
            return c;
        };
        const auto prima = contenuti();
        b.piattaforma.realDialogs = true;
        QString domanda;
        // The step has to be queued before Ctrl+E is sent, since the key event does not return
        // until the dialog has been dealt with. It stores the text of Qt's own question in
        // domanda, which stays empty if there was none.
        b.piattaforma.fileSteps.enqueue([&](QFileDialog& d) {
            // The dialog fills its listing some time after it opens, so this waits for the entries
            // before typing.
            QTRY_VERIFY(!elencati(d).isEmpty());
            if (filtro < 0) {
                domanda = scriviNome(d, digitato, domandaDelDialogo ? QMessageBox::Yes : QMessageBox::NoButton);
                return;
            }
            // The text goes in before the filter is picked, because the change of filter is what
            // rewrites the extension. scriviNome then gets an empty name instead of digitato, so
            // that the rewritten text is the one confirmed.
            casellaNome(d)->setText(digitato);
            scegliFiltro(d, filtro);
            domanda = scriviNome(d, {}, domandaDelDialogo ? QMessageBox::Yes : QMessageBox::NoButton);
        });
        if (risposta >= 0) b.piattaforma.answer(A(risposta));
        QTest::keySequence(f, QKeySequence("Ctrl+E"));

        QCOMPARE(domanda.isEmpty(), !domandaDelDialogo);
        if (risposta < 0) {
            QVERIFY(b.piattaforma.messages.isEmpty());
        } else {
            // The closing A::No is the default button and not the reply, so it is expected in the
            // rows answered Yes as well.
            QCOMPARE(b.piattaforma.messages,
                     (QList<ScriptedPlatform::Message>{{chiesto + " esiste già.\rVuoi sostituirlo?",
                                                        "Attenzione!", Platform::Buttons::YesNo,
                                                        Platform::Icon::Exclamation, A::No}}));
        }
        auto dopo = contenuti();
        // After a No the export has not taken place, so levels.d05 remains the current file.
        const QString corrente = gioco.filePath(scritto.isEmpty() ? "levels.d05" : scritto);
        QCOMPARE(b.stato.raccolta.FileLivelli, corrente);
        QCOMPARE(f->windowTitle(), "Vornel - " + corrente);
        if (!scritto.isEmpty()) {
            // take() removes the entry while it is compared. Once the written file and its list
            // are gone from dopo, only files that the export had no right to touch are left for
            // the last check.
            QCOMPARE(dopo.take(scritto), prima.value("levels.d05"));
            QVERIFY(!dopo.take(QFileInfo(percorsoFileLista(corrente)).fileName()).isEmpty());
        }
        // Example for levels.DAT answered Yes: LEVELS.DAT and LEVEL.LST are taken out of both
        // maps, and levels.d05 must be left unchanged in each. Answered No, nothing was written,
        // so LEVELS.DAT and LEVEL.LST stay in and must match too.
        auto restanti = prima;
        restanti.remove(scritto);
        restanti.remove(QFileInfo(percorsoFileLista(corrente)).fileName());
        QCOMPARE(dopo, restanti);
    }

    // Beside LEVELS.DAT, the chosen levels.dat is the file opened and kept.
    void apriIlGemelloScelto() {
        Banco b;
        QVERIFY(QDir(b.cartella.path()).mkdir("gioco"));
        frmVornel* f = b.avviaSuLivelli("gioco/LEVELS.DAT");
        QVERIFY(f);
        auto altri = Banco::livelliDiProva();
        // Marks the lower-case twin, so the title byte tells which of the two files was really
        // read.
        altri[4].campo(offset::Titolo) = 'Z';
        const QString scelto = b.scriviLivelli("gioco/levels.dat", altri);
        b.piattaforma.realDialogs = true;
        b.piattaforma.fileSteps.enqueue([](QFileDialog& d) {
            QTRY_VERIFY(!elencati(d).isEmpty());
            scriviNome(d, "levels.dat");
        });
        QTest::keySequence(f, QKeySequence("Ctrl+A"));
        QVERIFY(b.piattaforma.messages.isEmpty());
        QCOMPARE(b.stato.raccolta.FileLivelli, scelto);
        QCOMPARE(f->windowTitle(), "Vornel - " + scelto);
        QCOMPARE(b.stato.raccolta.corrente().campo(offset::Titolo), std::uint8_t('Z'));
        b.piattaforma.answer(A::Ok);  // leave
        f->close();
        QVERIFY(b.programmaFinito);
        // The recent entry must keep the chosen spelling, or the next start would load LEVELS.DAT
        // instead. The line breaks on both sides make sure that the whole line is matched.
        QVERIFY(leggi(b.percorso("Vornel.ini")).contains("\r\nLevels1=" + scelto.toLocal8Bit() + "\r\n"));
    }

    void esportaSullaCopiaDiSicurezzaRifiutato() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // The safety copy's name is recognised whatever its letter case, and even while no such
        // file exists in the program folder.
        b.piattaforma.chooseFile(b.percorso("Levels.Dat"));
        b.piattaforma.answer(A::Ok);
        f->mnuEsportaItem_Click();
        QCOMPARE(b.piattaforma.texts(), QStringList{"Nome File NON Lecito."});
        QVERIFY(!QFile::exists(b.percorso("LEVELS.DAT")));
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
    }

    void esportaChiedeDelLivelloIrregolare() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        // In the level at index 4 Murphy stands at column 5 of row 1; clearing that cell leaves
        // the level without one. The cell is written directly, so no command or undo point is
        // involved.
        b.stato.raccolta.corrente().scriviCella(indiceCella(1 + 4, 1), 0);  // no Murphy
        b.piattaforma.answer(A::No);
        f->mnuEsportaItem_Click();
        QCOMPARE(b.piattaforma.texts(),
                 QStringList{"Irregolarità Riscontrate nel Livello Corrente:\r\rNESSUN Murphy Presente."
                             "\r\r\rSi Desidera Ancora Esportare i Livelli?"});
        // The level check comes before the file dialog, so a No ends the export without any file
        // being asked for.
        QVERIFY(b.piattaforma.fileRequests.isEmpty());
    }

    // With no levels loaded there is nothing to lose, so the new collection is made without the
    // question that nuovaRaccoltaChiedeConferma expects.
    void nuovaRaccoltaSenzaFile() {
        Banco b;
        frmVornel* f = b.avvia();
        QVERIFY(f);
        f->mnuNuovoTuttiItem_Click();
        QVERIFY(b.piattaforma.messages.isEmpty());
        QCOMPARE(f->cboLevel->count(), 111);
        QCOMPARE(f->cboLevel->itemText(0), QStringLiteral("001 -----------------------"));
        QCOMPARE(f->cboLevel->currentIndex(), 0);
        QCOMPARE(f->windowTitle(), QStringLiteral("Vornel - Senza Nome"));
        QVERIFY(f->voceMenu("mnuSelezionaItem")->isEnabled());
        QVERIFY(f->voceMenu("mnuEsportaItem")->isEnabled());
        // Save on the untitled collection exports.
        b.piattaforma.cancelFile();
        // No reply is prepared for a level check, because this blank level is untouched. Once
        // edited, as in domandaDiSalvataggio, a blank level does bring up that question.
        f->mnuSalvaItem_Click();
        QCOMPARE(b.piattaforma.fileRequests.at(0).title, QStringLiteral("Vornel - Esporta Tutti i Livelli"));
        QCOMPARE(b.piattaforma.fileRequests.at(0).fileName, b.percorso("LEVELS.D??"));
    }

    void nuovaRaccoltaChiedeConferma() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.piattaforma.answer(A::Cancel);
        f->mnuNuovoTuttiItem_Click();
        QCOMPARE(b.piattaforma.messages.at(0).text, QStringLiteral("Svuotare TUTTI i Livelli?"));
        // Cancel is the default, so pressing Return by habit does not clear the levels.
        QCOMPARE(b.piattaforma.messages.at(0).defaultButton, A::Cancel);
        QVERIFY(f->windowTitle() != QStringLiteral("Vornel - Senza Nome"));
        b.piattaforma.answer(A::Ok);
        f->mnuNuovoTuttiItem_Click();
        QCOMPARE(f->windowTitle(), QStringLiteral("Vornel - Senza Nome"));
        QVERIFY(b.stato.raccolta.corrente() == LivelloVuoto());
        // The path of the old file survives although the title says Senza Nome, so FileLivelli
        // alone does not tell whether the collection has a file.
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
    }

    void livelliOriginali() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        // The failed open leaves LEVELS.D05 loaded. The same command is repeated below, once the
        // file has been created.
        f->mnuDefaultItem_Click();  // no LEVELS.DAT in the program folder
        QVERIFY(b.piattaforma.messages.at(0).text.startsWith("Impossibile Aprire il File " + b.percorso("LEVELS.DAT")));
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.D05"));
        b.scriviLivelli("LEVELS.DAT", Banco::livelliDiProva());
        f->mnuDefaultItem_Click();
        QCOMPARE(b.stato.raccolta.FileLivelli, b.percorso("LEVELS.DAT"));
        modifica(b);  // edits of the safety copy never enable Save
        // Here Save does not follow Modificato alone: modifica has just verified that the flag is
        // set, yet the item stays disabled.
        QVERIFY(!f->voceMenu("mnuSalvaItem")->isEnabled());
        QVERIFY(f->voceMenu("mnuAnnullaItem")->isEnabled());
    }

    // Yes at the save question exports an untitled collection and turns the list first: the
    // entry that was chosen is still the file loaded.
    void fileRecenteDopoEsportazione() {
        Banco b;
        const auto livelli = Banco::livelliDiProva();
        const QString a = b.scriviLivelli("LEVELS.D01", livelli);
        const QString c = b.scriviLivelli("LEVELS.D02", livelli);
        // The ini must be on disk before avvia(), which reads the recent entries from it.
        b.scriviIni({"[Vornel]", "Supaplex=", "Levels1=" + a, "Levels2=" + c, "Levels3=",
                     "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=001"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        b.piattaforma.answer(A::Ok);
        f->mnuNuovoTuttiItem_Click();
        f->chkGravita->click();
        b.piattaforma.answer(A::Yes);  // save the changes
        b.piattaforma.answer(A::Yes);  // the export's level check
        b.piattaforma.chooseFile(b.percorso("LEVELS.D09"));
        // The list starts as a, c. The export puts LEVELS.D09 in front, giving D09, a, c, and the
        // second entry is now a. The path must therefore be taken before the save question;
        // loading c then moves it to the front: c, D09, a.
        f->mnuPenultimoItem_Click();
        QCOMPARE(b.stato.raccolta.FileLivelli, c);
        QCOMPARE(b.stato.recenti.voci, (std::array<QString, 3>{c, b.percorso("LEVELS.D09"), a}));
        QCOMPARE(f->windowTitle(), "Vornel - " + c);
    }

    // An "&" of a path in a recent entry is shown as itself: the entry's "1" stays its only
    // shortcut, and the path kept is the path.
    void eCommercialeNelleVociRecenti() {
        Banco b;
        frmVornel* f = b.avviaSuLivelli();
        QVERIFY(f);
        QVERIFY(QDir(b.cartella.path()).mkdir("a&b"));
        const QString scelto = b.scriviLivelli("a&b/LEVELS.D52", Banco::livelliDiProva());
        b.piattaforma.chooseFile(scelto);
        QTest::keySequence(f, QKeySequence("Ctrl+A"));
        // The stored path has its single ampersand; the doubling belongs to the menu text only.
        QCOMPARE(b.stato.recenti.voci[0], scelto);
        const auto mostrato = [](const QString& testo) {
            // As a menu draws it: "&&" is an "&", "&" before another character marks a shortcut.
            QString visibile, scorciatoie;
            for (qsizetype i = 0; i < testo.size(); ++i) {
                // The ++i steps over the marker, so the character after it is the one shown. "&1
                // a&&b" gives the visible text "1 a&b" and the shortcut "1". A lone ampersand at
                // the very end has nothing to mark and is shown as it is.
                if (testo[i] == u'&' && i + 1 < testo.size() && testo[++i] != u'&') scorciatoie += testo[i];
                visibile += testo[i];
            }
            return std::pair{visibile, scorciatoie};
        };
        const auto [entrata1, scorciatoie1] = mostrato(f->voceMenu("mnuUltimoItem")->text());
        QCOMPARE(entrata1, "1 " + scelto);
        QCOMPARE(scorciatoie1, QStringLiteral("1"));
        const auto [entrata2, scorciatoie2] = mostrato(f->voceMenu("mnuPenultimoItem")->text());
        QCOMPARE(entrata2, "2 " + b.percorso("LEVELS.D05"));
        QCOMPARE(scorciatoie2, QStringLiteral("2"));
    }

    void fileRecenti() {
        Banco b;
        const auto livelli = Banco::livelliDiProva();
        const QString a = b.scriviLivelli("LEVELS.D01", livelli);
        const QString c = b.scriviLivelli("LEVELS.D02", livelli);
        const QString d = b.scriviLivelli("LEVELS.D03", livelli);
        b.scriviIni({"[Vornel]", "Supaplex=", "Levels1=" + a, "Levels2=" + c, "Levels3=" + d,
                     "Opzioni=SSSNNNNA00", "Pennello=001x01", "FormX=30", "FormY=405", "#=001"});
        frmVornel* f = b.avvia();
        QVERIFY(f);
        f->mnuTerzultimoItem_Click();
        // From a, c, d the third entry moves to the front and the other two keep their order.
        QCOMPARE(b.stato.recenti.voci, (std::array<QString, 3>{d, a, c}));
        QCOMPARE(b.stato.raccolta.FileLivelli, d);
        QCOMPARE(f->voceMenu("mnuUltimoItem")->text(), "&1 " + d);
        QFile::remove(a);
        b.piattaforma.answer(A::Ok);
        // The second entry is a, whose file has just been deleted. The failed open removes it and
        // c moves up, so the third place is empty and its menu item is hidden, while d stays
        // loaded.
        f->mnuPenultimoItem_Click();  // entry 2 is gone: it leaves the list
        QCOMPARE(b.stato.recenti.voci, (std::array<QString, 3>{d, c, QString()}));
        QCOMPARE(b.stato.raccolta.FileLivelli, d);
        QVERIFY(!f->voceMenu("mnuTerzultimoItem")->isVisible());
    }
};

// Supplies main() with the application object that the widgets need. The moc output is included
// after it because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestComandiFile)
#include "tst_comandifile.moc"
